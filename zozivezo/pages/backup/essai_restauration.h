#pragma once
// The restore's trial load, before any file is replaced: the parameter files as the restore
// would leave them (the backup's, else those in place) are copied into a scratch folder of the
// program's work folder and loaded from there as the start loads them, with the integrity run
// counting what it would repair; the tables are then put back as they were, and the scratch
// folder goes.
#include <string>
#include <vector>

#include "libs/store/chargement/etat_chargement.h"
#include "zozivezo/pages/backup/fichiers_configuration.h"

// True when every parameter file the restore of `fichiers` would leave loads; `reparations` then
// holds what the load would repair. False when one does not (the load's "Initialisation" box
// has named them; `erreur` stays empty), or when the trial could not be made (`erreur` says
// why). Nothing on disk or in the tables changes.
bool RestaurationChargeable(const std::vector<FichierBackup>& fichiers, std::string& erreur,
                            ValeursChargement& reparations);
