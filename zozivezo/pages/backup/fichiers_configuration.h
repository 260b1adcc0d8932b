#pragma once
// The files a configuration backup holds, on this machine: each file the settings save writes
// (the sixteen parameter files, the deferred folder actions, the general multi-site file), the
// viewer's look file and the program INI (with its skin). A file is named relative to its
// folder: the data folder, the program folder, or, for the general multi-site file, the
// recorder's own text of its path (mapped under the recorder's drives root, which it can never
// leave). The known plates and the general file have other writers: they are read and written
// under the lock file beside them, as those writers do.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "libs/store/remplacement_groupe.h"

enum class DossierBackup { Donnees, Programme, Enregistreur };

struct FichierBackup {
    DossierBackup dossier = DossierBackup::Donnees;
    std::string nom;    // Windows-1252
    std::string octets; // the file's bytes
};

// The entry of `fichiers` for the data folder's file `nom`; null when there is none.
template <class Fichiers> auto* FichierDonnees(Fichiers& fichiers, const std::string& nom)
{
    const auto f = std::find_if(fichiers.begin(), fichiers.end(), [&nom](const FichierBackup& f) {
        return f.dossier == DossierBackup::Donnees && f.nom == nom;
    });
    return f == fichiers.end() ? nullptr : &*f;
}

// Where a named file lives on this machine; nothing for a name a backup never holds.
std::optional<std::filesystem::path> EmplacementBackup(DossierBackup dossier, const std::string& nom);

// The files of the configuration as they are on disk now; a file that does not exist is left
// out. False with a text in `erreur` when one exists but cannot be read.
bool LitFichiersConfiguration(std::vector<FichierBackup>& fichiers, std::string& erreur);

// The names of the configuration files on disk now that `fichiers` does not hold: a restore of
// `fichiers` leaves them as they are.
std::vector<std::string> FichiersLaissesTelsQuels(const std::vector<FichierBackup>& fichiers);

// Puts the files back, all or none, under the lock files: each new content and each old file's
// copy are written beside their file first, then the new files are renamed into place; when one
// fails, those already replaced get their old content back. False with the text of what failed,
// every file then as it was, except those the text names as not put back. `renomme` puts one new
// file in place (tests give one that fails).
bool RestaureFichiers(const std::vector<FichierBackup>& fichiers, std::string& erreur,
                      const Renommage& renomme = {});
