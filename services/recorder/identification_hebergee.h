#pragma once
// The log-on a hosted camera's download carries: a login and a password that must match a user
// of the users file of the stand-in's data folder. Neither is ever written to the log.
#include <filesystem>
#include <string>

// True when a user record has exactly this login (with regard to case) and exactly this
// password, compared with the stored field as the settings program stores it (scrambled, or in
// clear in records older files left unconverted). False when the file cannot be read.
bool IdentificationHebergeeValide(const std::filesystem::path& donnees, const std::string& login,
                                  const std::string& motDePasse);
