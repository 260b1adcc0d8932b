#pragma once
// Deferred folder actions. Renaming a camera's storage folder or deleting a camera concerns the
// recorder's folders, which this program never touches itself: it writes the actions as lines
// into a working copy "~filemanager.txt" while it runs, and a save commits them into
// "filemanager.txt" in the data folder, which the recorder service carries out after the reload.
//
// Lines, Windows-1252, CR LF, fields separated by TAB:
//   "RenameDir" TAB old folder TAB new folder
//   "RemoveDir" TAB folder
// Whenever lines are copied from one file to the other, a removal of a folder that a camera of
// the table uses (or that holds such a folder) is dropped; the recorder's folders ignore case,
// and so does the comparison. Removals and renames of folders the recorder must not touch
// (a relative path, a drive or share root, a "..") are never written.
#include <filesystem>
#include <string>
#include <vector>

// Appends the line to the working copy (created when missing). False, with a line on the
// standard error stream, when the file cannot be written; false too, with nothing written,
// for a line that holds a line end or an action on a folder the recorder must not touch.
bool AjouteActionDifferee(const std::string& ligne);
// Deletes the working copy; a missing file is no error. Always true.
bool SupprimeActionsDifferees();
// Rebuilds the working copy from the committed file, filtered.
bool ChargeActionsDifferees();
// Commits the working copy (filtered) into "filemanager.txt", replaced atomically, then deletes
// the working copy (within a set of files, once the set is in place); without a working copy
// nothing is done. False when either file failed.
bool SauveActionsDifferees();

// The lines of the two actions.
std::string LigneRenommageDossier(const std::string& ancien, const std::string& nouveau);
std::string LigneSuppressionDossier(const std::string& dossier);

// True when the line may be written: no line end, and the folders of a rename or a removal
// admitted (see dossiers_enregistreur.h).
bool ActionDiffereeAdmise(const std::string& ligne);
// True when a copy keeps the line: admitted, and not a removal of a folder that one of the
// given camera folders lies in.
bool ActionDiffereeConservee(const std::string& ligne, const std::vector<std::string>& dossiersCameras);
// The lines of a file's content that a copy keeps, each ended by CR LF.
std::string FiltreActionsDifferees(const std::string& contenu, const std::vector<std::string>& dossiersCameras);

// The same operations on a given data folder and camera folders (the ones above use the
// program's data folder and the camera table).
namespace actions_differees {
std::filesystem::path FichierTravail(const std::filesystem::path& repDonnees);
std::filesystem::path FichierValide(const std::filesystem::path& repDonnees);
bool Ajoute(const std::filesystem::path& repDonnees, const std::string& ligne);
bool Supprime(const std::filesystem::path& repDonnees);
bool Charge(const std::filesystem::path& repDonnees, const std::vector<std::string>& dossiersCameras);
bool Sauve(const std::filesystem::path& repDonnees, const std::vector<std::string>& dossiersCameras);
} // namespace actions_differees
