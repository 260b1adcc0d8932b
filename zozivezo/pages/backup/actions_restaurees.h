#pragma once
// The deferred folder actions a restore leaves for the recorder. The committed file a restore
// puts in place (the backup's, or the one already there when the backup holds none) goes through
// the same filter as every copy of that file, against the cameras the restore leaves (the
// backup's camera file, or the one already there): a removal of a folder that one of those
// cameras uses never reaches the recorder.
#include <vector>

#include "zozivezo/pages/backup/fichiers_configuration.h"

// Filters the committed actions among `fichiers`; when the backup holds none and the file in
// place loses lines, its filtered content joins `fichiers`.
void FiltreActionsRestaurees(std::vector<FichierBackup>& fichiers);
