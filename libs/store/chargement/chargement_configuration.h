#pragma once
// The whole start-up load of the settings program: every parameter file into its table, a fresh
// backup of the cameras' pictures, the integrity run, the three start-up values of the recorder
// record and the working copy of the deferred folder actions.
//
// The load-time checks of the records are those installed in ControlesChargement() (the program
// entry calls InstalleCorrections before this load).
#include <filesystem>

#include "libs/store/chargement/etat_chargement.h"

// The whole start-up load; false when a file or the picture backup failed (the "Initialisation"
// box has listed them): the program then ends.
bool ChargeEtVerifieParametres();

// What the program takes from its configuration files once the program INI is read, as the
// start does it: the whole load above, then the history's folder and cap from the recorder file
// on disk and the skin. False when the load failed.
bool ChargeConfigurationProgramme();

// After a restore has replaced the files: everything the start reads from them, in its order
// (LitIniEtMotsDePasse, then ChargeConfigurationProgramme), except that a failed picture backup
// is only reported: the program has to go on with the restored files. False when a file failed
// to load (the "Initialisation" box has said which).
bool RelitConfigurationProgramme();

// Loads the 16 parameter files of `repDonnees` into the tables, as the start loads them, and
// counts into `reparations` what the integrity run would repair (nothing when a file failed),
// then puts the tables and the load's values back as they were: nothing in memory changes and
// nothing is journalled. True when every file loaded; otherwise the "Initialisation" box has
// listed those that did not.
bool EssaieChargementParametres(const std::filesystem::path& repDonnees, ValeursChargement& reparations);

// Loads the 16 files then takes the picture backup, each step whatever the others gave; every
// failing step adds its line to one "Initialisation" box. True when all succeeded.
bool ChargeTousParametres();
