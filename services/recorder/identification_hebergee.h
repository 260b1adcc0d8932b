#pragma once
// The log-on a hosted client's download carries: a login and a password that must match a user
// of the users file of the stand-in's data folder, and what such a client may receive: its own
// record and the cameras it may see, nothing more. Neither the login's password nor any stored
// one is ever written to the log.
#include <filesystem>
#include <optional>
#include <string>

#include "libs/store/enregistrements/parametres_utilisateur.h"

// The first user record with exactly this login (with regard to case) and this password, the
// stored field unscrambled (or read in clear in records older files left unconverted) and
// compared in constant time. Nothing when none matches or the file cannot be read.
std::optional<ParametresUtilisateur> FicheHebergee(const std::filesystem::path& donnees, const std::string& login,
                                                   const std::string& motDePasse);

// True when the first of the user's camera-rights rows naming `idCamera` grants live or
// playback viewing.
bool CameraAccordee(const ParametresUtilisateur& fiche, int32_t idCamera);

// What a hosted client logged on as `fiche` receives of `fichier`, a file of the data folder:
// of the users file its own record as stored, of the camera file the records of the cameras it
// may see (possibly none); nothing (a refusal) for any other file or a file that cannot be read.
std::optional<std::string> OctetsHeberges(const std::filesystem::path& fichier, const ParametresUtilisateur& fiche);

// The users and camera files: a client that is not hosted may not fetch them whole when the
// recorder forbids such clients.
bool FichierReserveHeberges(const std::filesystem::path& fichier);
// True when the first recorder record of the data folder forbids clients that are not hosted.
bool NonHebergesInterdits(const std::filesystem::path& donnees);
