#pragma once
// Rebuild of the general multi-site file after the parameter files were saved: the lines of the
// other recorders are kept whole and in order, the header is written when the file held no
// line, and this recorder's lines are made again from the camera file just saved. The file's
// path is the recorder's text (CheminFichierGeneralCsv), opened through the recorder path
// mapping. Every recorder of the installation rewrites it: the rebuild holds the lock file
// beside it, and the new content replaces the old file in one rename, so a failure leaves the
// old file whole.
#include <filesystem>

#include "libs/store/remplace_par_renommage.h"
#include "libs/store/tables/tables_parametres.h"

// True when the file was replaced. False, with a journal line, when its path cannot be mapped,
// its lock or its old content cannot be had (the file is then left as it is, other recorders'
// lines included) or the replacement failed. `renomme` is the rename step (tests).
bool ReconstruitFichierGeneral(
    const std::filesystem::path& repDonnees = RepertoireParametres(), const Renommage& renomme = {});
