#pragma once
// The start-up check of the program's folders, and the PC's own address.
#include <filesystem>

#include "libs/store/valeurs_programme.h"

// The folder names under a program folder.
DossiersProgramme DossiersDe(const std::filesystem::path& repProgramme);

// Sets the start values, makes the data folders that are missing and, when the DEVICES folder
// exists, reads the program INI and the look file. Without DEVICES it shows the fatal box and
// returns false, having read no file.
bool VerifieRepertoires();

// What the start reads from the program INI, and a restore again: the password scrambling table
// (and, with it, the conversion of a users file of an older version), then the look file and
// the INI's values.
void LitIniEtMotsDePasse();

// The PC's own IPv4 address into the program state (empty when it has none).
void LitAdresseIpLocale();
