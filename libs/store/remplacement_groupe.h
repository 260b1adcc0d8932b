#pragma once
// Replacing several files as one step: every file gets its new content, or none changes. Each
// new content and each old file's copy go to temporary files beside their target first; only
// then are the new files renamed into place, in order. When a rename fails, the files already
// replaced get their old content back (a target that did not exist is removed again), and the
// copies are deleted once every rename succeeded.
#include <filesystem>
#include <string>
#include <vector>

#include "libs/store/remplace_par_renommage.h"

struct RemplacementFichier {
    std::filesystem::path cible;
    std::string octets;
};

// False on any failure, with errno set and the file that failed in `echec`; every target then
// holds what it held before and no temporary file remains. `renomme` is the step that puts a new
// file in place (std::rename when empty; tests give one that fails); putting an old file back
// always uses std::rename.
bool RemplaceTousParRenommage(const std::vector<RemplacementFichier>& fichiers, std::filesystem::path& echec,
                              const Renommage& renomme = {});
