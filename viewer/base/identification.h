#pragma once
// Finding the user who logs on in "utilisateurs_v1.dat": by login and password through the
// dialog, or automatically at start (the word LOGIN: or the "LOGIN AUTOMATIQUE" byte). Each
// record is read into a work record; the caller's record changes only on a match, and the work
// record's password is wiped before it goes.
#include <filesystem>
#include <string>
#include <string_view>

#include "libs/store/enregistrements/parametres_utilisateur.h"

inline constexpr const char* FichierUtilisateurs = "utilisateurs_v1.dat";
inline constexpr const char* FichierLogin = "login.ini";
inline constexpr std::size_t LargeurLogin = 30;

// 1: `fiche` holds the record whose login equals `nom` exactly and whose password is
// `motDePasse`, with its password in clear; 0: no such record; minus the system error number
// when the file cannot be read. `fiche` is untouched unless 1.
int VerifieIdentification(const std::filesystem::path& fichier, std::string_view nom, std::string_view motDePasse,
                          ParametresUtilisateur& fiche);
// The record logged on without a password: the first with "LOGIN AUTOMATIQUE" set, with
// `connexionAuto` the first of those whose login equals `nomAuto` exactly. Only that byte, set
// by an administrator, lets a user in without a password: a name on the command line alone never
// does. Its password stays as stored.
bool TrouveLogonAutomatique(const std::filesystem::path& fichier, bool connexionAuto, std::string_view nomAuto,
                            ParametresUtilisateur& fiche);
// True when the file exists and is not empty.
bool UtilisateursDefinis(const std::filesystem::path& fichier);

// The last name typed in the dialog (at most 30 characters); empty when the file is missing.
std::string LitLogin(const std::filesystem::path& donnees);
// Rewrites it, without a line end; a failure is ignored.
void EcritLogin(const std::filesystem::path& donnees, std::string_view nom);
