#pragma once
// The deferred folder actions of a pushed "filemanager.txt", carried out as the recorder does
// once it takes the pushed configuration:
//   "RenameDir" TAB old folder TAB new folder
//   "RemoveDir" TAB folder
// (the command word in any case, Windows-1252 recorder paths). The lines run strictly in the
// file's order, each checked on its own, so that a swap written through a temporary name
// (A -> tmp, B -> A, tmp -> B) ends as written. Every folder must lie below the drives root:
// a path the recorder must not touch (relative, a drive or share itself, a ".."), a link on the
// way or a folder that maps outside the root is refused. A rename never lands on an existing
// folder, so nothing is merged; a removal never takes a folder that holds a pushed camera's
// storage root. A line that cannot be carried out is written to the journal and left; once read,
// the file is removed, so that a later push's end does not carry its lines out twice.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "services/recorder/journal_enregistreur.h"

// Renames or removes a folder of this machine; false with the reason in `erreur`.
using RenommageDossier =
    std::function<bool(const std::filesystem::path& de, const std::filesystem::path& vers, std::string& erreur)>;
using RetraitDossier = std::function<bool(const std::filesystem::path& dossier, std::string& erreur)>;

struct ActionsDossiers {
    std::filesystem::path disques;              // the drives root: nothing is done outside it
    std::vector<std::string> dossiersCameras;   // the pushed cameras' storage roots (recorder paths)
    JournalEnregistreur& journal;
    // How a folder is renamed or removed: the plain ones below unless the recording, whose open
    // minutes live in those folders, does it.
    RenommageDossier renomme;
    RetraitDossier retire;
};

// The file's name in the folder of pushed files.
inline constexpr const char* FichierActionsDossiers = "filemanager.txt";

// Carries out the lines of `fichier` (a missing file: nothing to do) and removes it. The count of
// lines carried out.
int ExecuteActionsDossiers(const std::filesystem::path& fichier, const ActionsDossiers& a);

// The plain operations: a rename creates the new folder's parents; a removal takes the folder
// with all it holds.
bool RenommeDossierLocal(const std::filesystem::path& de, const std::filesystem::path& vers, std::string& erreur);
bool RetireDossierLocal(const std::filesystem::path& dossier, std::string& erreur);

// `chemin` itself or a path below it, compared part by part.
bool CheminSous(const std::filesystem::path& chemin, const std::filesystem::path& dossier);
