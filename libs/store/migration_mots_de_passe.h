#pragma once
// One-time conversion of users files written by older versions, which kept passwords in clear.
#include <filesystem>

#include "libs/store/remplace_par_renommage.h"
#include "libs/store/mots_de_passe.h"

// Scrambles the password of every user record of "utilisateurs_v1.dat" in `dossierDonnees`
// whose scrambled marker is 0 and sets the marker. The file is created empty when missing and
// left untouched when no record needs converting. A converted file replaces the old one by
// rename, so a failure leaves the old file whole; an incomplete last record is dropped with the
// conversion, as the loader would ignore it anyway, and a journal line tells so.
// Returns the number of records converted, or -1 when the file could not be read or replaced
// (a journal line then tells why; no password is ever written there).
int MigreMotsDePasse(const std::filesystem::path& dossierDonnees, const TableBrouillage& table,
                     const Renommage& renomme = {});
int MigreMotsDePasse(const std::filesystem::path& dossierDonnees);
