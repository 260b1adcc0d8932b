#pragma once
// The deferred folder actions a restore leaves for the recorder: every restored camera's folder
// ends as the restored configuration names it.
//
// The recorder reads the committed file after the reload that follows each save, so the camera
// file in place (saved, and so sent) names the folder the recorder holds for each camera, every
// committed rename included; the renames not yet saved are only in the working copy, which the
// restore's reload rebuilds from the committed file (they are dropped there). The committed file
// the restore puts in place (the backup's, or the one already there when the backup holds none):
// - loses every rename from or to a restored camera's folder, so that no rename sent before
//   takes the folder away again at a later reload;
// - ends with one rename per restored camera whose folder in place differs (letter case
//   included) from the restored one, which undoes the renames the recorder carried out; those
//   take effect together, in an order the recorder can carry out (renommages_simultanes.h);
// - goes through the same filter as every copy of that file, against the restored cameras: a
//   removal of a folder one of them uses never reaches the recorder.
#include <string>
#include <vector>

#include "libs/store/renommages_simultanes.h"
#include "zozivezo/pages/backup/fichiers_configuration.h"

// A camera of a configuration: its id and its storage folder.
struct DossierCamera {
    int32_t id = 0;
    std::string dossier;
};

// The committed actions after a restore, from `actions` (the committed file's content before
// the filter), the cameras the restore leaves and the cameras in place before it.
std::string ActionsApresRestauration(const std::string& actions, const std::vector<DossierCamera>& restaurees,
                                     const std::vector<DossierCamera>& enPlace);

// Sets the committed actions among `fichiers` as above; when the backup holds none, the file in
// place joins `fichiers` with its new content, when that differs. The folder changes it asks of
// the recorder, one per restored camera whose folder differs (before their ordering).
std::vector<RenommageDossier> FiltreActionsRestaurees(std::vector<FichierBackup>& fichiers);
