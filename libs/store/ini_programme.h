#pragma once
// The settings program's own INI file ("<program>.INI" in the program's folder).
#include <filesystem>

#include "libs/store/ini/fichier_ini.h"
#include "libs/store/valeurs_programme.h"

// The INI of the program.
std::filesystem::path FichierIniProgramme();

// Takes the program's values from an INI (bounds and defaults applied); the window values
// already in `reglages` are the defaults of their keys. `look` gives the look file's picture.
void LitValeursIni(const FichierIni& ini, const DossiersProgramme& dossiers, const ValeursLook& look,
                   ReglagesProgramme& reglages);
// Puts back the values that the program keeps across runs.
void EcritValeursIni(FichierIni& ini, const ReglagesProgramme& reglages);

// Reads the look file, then the program INI, into the program state. False when the INI
// could not be read (a box has said so; the values read before stay).
bool LitIniProgramme();
// Writes the kept values into the program INI; false when it could not be written.
bool EcritIniProgramme();
