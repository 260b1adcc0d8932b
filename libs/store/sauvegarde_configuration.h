#pragma once
// Saving the whole working configuration: the 16 parameter files, the deferred folder actions
// and, when the recorder names one, the general multi-site file.
// Nothing is written while no user is logged on (true). Every saver runs whatever the others
// gave; the failures are listed in one box titled "Initialisation" and give false. The files of
// the data folder are replaced as one set (ensemble_fichiers.h), all or none: when a saver
// fails, a file cannot be written or the set cannot be put in place, no file changes (the
// general file and the known plates included), and the box names each file that failed and why.
// A stop during the save leaves the previous set or, once the next load completes it, the new
// one. The known plates, which other programs write under their own lock, are written once the
// set is in place. A general file that cannot be rebuilt is listed too but alone never makes the
// save fail nor shows a box.
// `renomme` is the set's rename step (std::rename when empty; tests stop in it).
#include "libs/store/remplace_par_renommage.h"

bool SauveTousParametres(const Renommage& renomme = {});
