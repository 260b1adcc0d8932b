#pragma once
// Replacing several files as one step: every file gets its new content, or none changes. Each
// new content and each old file's copy go to temporary files beside their target first; only
// then are the new files renamed into place, in order. When a rename fails, the files already
// replaced get their old content back (a target that did not exist is removed again); once every
// rename succeeded the copies are deleted and the folders synced. A target whose old content
// cannot be put back is named in the failure, and the copy of its old content stays beside it.
#include <filesystem>
#include <string>
#include <vector>

#include "libs/store/remplace_par_renommage.h"

struct RemplacementFichier {
    std::filesystem::path cible;
    std::string octets;
};

// A target left with its new content by a failed replacement: its old content is in `copie`
// (empty: the target did not exist before and could not be removed again).
struct CibleNonRemise {
    std::filesystem::path cible;
    std::filesystem::path copie;
};

struct EchecRemplacement {
    std::filesystem::path fichier;      // the file whose replacement failed
    std::vector<CibleNonRemise> nonRemises; // in the order of the files; empty when all were put back
};

// False on any failure, with errno set and what failed in `echec`; every target then holds what
// it held before, except those of echec.nonRemises, and no other temporary file remains.
// `renomme` is the step that puts a new file in place (std::rename when empty; tests give one
// that fails); putting an old file back always uses std::rename.
bool RemplaceTousParRenommage(const std::vector<RemplacementFichier>& fichiers, EchecRemplacement& echec,
                              const Renommage& renomme = {});
