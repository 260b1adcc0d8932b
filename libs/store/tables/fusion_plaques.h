#pragma once
// The settings program's plate table measured against the plates it loaded, and its changes
// carried into "plaques_v1.dat" as the file is now: the plates editor and the viewer write the
// same file meanwhile, and what they wrote must survive the settings program's save. Plates are
// matched by id (every writer gives a new plate an id no other record holds).
#include <span>
#include <vector>

#include "libs/store/enregistrements/parametres_plaque.h"

// True when `table` holds an addition, a change or a deletion against `chargees`.
bool PlaquesChangees(const std::vector<ParametresPlaque>& chargees, std::span<const ParametresPlaque> table);

// Applies to `fichier` the changes that take `chargees` to `table`: a deleted plate leaves the
// file, a changed one replaces the file's record of its id (or is added when another program
// deleted it), an added one goes to the end of the file; an added plate whose id the file
// already holds takes the next free id, in the table too. Records of the file that the table
// never held (another program's, or those past the table's capacity) stay as they are.
void AppliqueChangementsPlaques(const std::vector<ParametresPlaque>& chargees, std::span<ParametresPlaque> table,
                                std::vector<ParametresPlaque>& fichier);
