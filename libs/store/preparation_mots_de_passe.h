#pragma once
// Start-up of the stored passwords in the settings program: the scrambling table from the
// program INI, then the one-time conversion of the users file with that table.
#include <filesystem>

#include "libs/store/ini/fichier_ini.h"

// Section and key of the program INI that hold the scrambling table: 21 decimal numbers from 0
// to 255 separated by commas. Every program and the recorder service must use the same table.
constexpr const char* SectionTableBrouillage = "Passwords";
constexpr const char* CleTableBrouillage = "ScrambleTable";

// Takes the table from `ini` (the default table when the key is missing; a wrong value gives
// the default and a journal line), then converts the users file of `repDonnees`.
void PrepareMotsDePasse(const FichierIni& ini, const std::filesystem::path& repDonnees);

// Takes the table from the settings program's INI "zozivezo.INI" in `dossierProgramme` (the
// default when the key is missing); false when the key holds no table (the default is used).
bool ChoisitTableBrouillageProgramme(const std::filesystem::path& dossierProgramme);
