/*
 * Carries out a list of folder renames and removals on the local disk, one text line at a time.
 * ExecuteActionsDossiers reads the whole file and gives each line to execute, which picks renomme
 * or retire by the command word; these turn recorder paths into local ones with dossierLocal, make
 * their checks, then call the caller's function or the plain one. A refusal comes back as false
 * with its reason for the journal, and the next line still runs. The checks see the disk as
 * earlier lines left it, so the order of lines matters.
 */
#include "services/recorder/actions_dossiers.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "libs/store/dossiers_enregistreur.h"
#include "libs/store/textes.h"
#include "platform/casefold.h"
#include "platform/lines.h"
#include "platform/recorder_path.h"

namespace fs = std::filesystem;

namespace {

// The local folder of a recorder path: below the drives root, with no link between the root and
// it (a link could lead anywhere). Nothing, with the reason, otherwise.
std::optional<fs::path> dossierLocal(const std::string& texte, const fs::path& disques, std::string& erreur)
{
    std::optional<fs::path> local =
        DossierActionAdmis(texte) ? zr8::localPathOfRecorderPath(texte, disques) : std::nullopt;
    const fs::path relatif = local ? local->lexically_relative(disques) : fs::path();
    // A relative path that starts with ".." leads out of the drives root: /x/b seen from /x/a is
    // "../b".
    if (!local || relatif.empty() || *relatif.begin() == "..") {
        erreur = texte + " is not a folder of the recorder's drives";
        return std::nullopt;
    }
    fs::path etape = disques;
    for (const fs::path& partie : relatif) {
        etape /= partie;
        std::error_code ec;
        // symlink_status looks at the link itself, where status would follow it and hide it. For
        // a/b under the root, a is looked at first, then a/b.
        const fs::file_status s = fs::symlink_status(etape, ec);
        if (fs::is_symlink(s)) {
            erreur = texte + " goes through a link";
            return std::nullopt;
        }
        // Nothing can exist below a missing part, so there is no link left to find; the new name
        // of a rename normally ends here.
        if (!fs::exists(s))
            break;
    }
    return local;
}

bool dossierPresent(const fs::path& dossier)
{
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(dossier, ec));
}

bool renomme(const std::string& ligne, const ActionsDossiers& a, std::string& erreur)
{
    const std::string ancien = ExtraitChamp(ligne, "\t", 2), nouveau = ExtraitChamp(ligne, "\t", 3);
    const std::optional<fs::path> de = dossierLocal(ancien, a.disques, erreur);
    const std::optional<fs::path> vers = de ? dossierLocal(nouveau, a.disques, erreur) : std::nullopt;
    if (!vers)
        return false;
    if (!dossierPresent(*de)) {
        erreur = "no folder " + ancien;
        return false;
    }
    std::error_code ec;
    if (fs::exists(fs::symlink_status(*vers, ec))) {
        // Another spelling of the same folder: the recorder's names ignore case.
        if (fs::equivalent(*de, *vers, ec))
            return true;
        erreur = nouveau + " already exists";
        return false;
    }
    // Refused before the rename, which creates the parents first: moving A to A/B/C would leave a
    // new A/B behind and then fail.
    if (CheminSous(*vers, *de)) {
        erreur = nouveau + " lies in " + ancien;
        return false;
    }
    return a.renomme ? a.renomme(*de, *vers, erreur) : RenommeDossierLocal(*de, *vers, erreur);
}

bool retire(const std::string& ligne, const ActionsDossiers& a, std::string& erreur)
{
    const std::string texte = ExtraitChamp(ligne, "\t", 2);
    const std::optional<fs::path> dossier = dossierLocal(texte, a.disques, erreur);
    if (!dossier)
        return false;
    if (!dossierPresent(*dossier)) {
        erreur = "no folder " + texte;
        return false;
    }
    for (const std::string& camera : a.dossiersCameras) {
        const std::optional<fs::path> racine = zr8::localPathOfRecorderPath(camera, a.disques);
        // Refuses the storage root itself and a folder above it; a folder below the root may go. A
        // camera path that maps to no local path is judged by its text instead.
        if (racine ? CheminSous(*racine, *dossier) : DossierEnglobe(texte, camera)) {
            erreur = texte + " holds the recordings of a camera (" + camera + ")";
            return false;
        }
    }
    return a.retire ? a.retire(*dossier, erreur) : RetireDossierLocal(*dossier, erreur);
}

bool execute(const std::string& ligne, const ActionsDossiers& a, std::string& erreur)
{
    const std::string mot = zr8::foldCase(ExtraitChamp(ligne, "\t", 1));
    if (mot == "renamedir")
        return renomme(ligne, a, erreur);
    if (mot == "removedir")
        return retire(ligne, a, erreur);
    erreur = "unknown action";
    return false;
}

} // namespace

bool CheminSous(const fs::path& chemin, const fs::path& dossier)
{
    auto c = chemin.begin();
    // Whole parts are compared, so /d/cam10 is not under /d/cam1, as a plain text prefix would
    // have it. Equal paths give true.
    for (auto d = dossier.begin(); d != dossier.end(); ++d, ++c)
        if (c == chemin.end() || *c != *d)
            return false;
    return true;
}

bool RenommeDossierLocal(const fs::path& de, const fs::path& vers, std::string& erreur)
{
    std::error_code ec;
    // ec is not looked at: if the parents could not be made, the rename fails and gives the
    // reason.
    fs::create_directories(vers.parent_path(), ec);
    // Never onto an existing folder, even one made since it was looked at: nothing is merged.
    if (::renameat2(AT_FDCWD, de.c_str(), AT_FDCWD, vers.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    erreur = "cannot rename " + de.string() + ": " + std::strerror(errno);
    return false;
}

bool RetireDossierLocal(const fs::path& dossier, std::string& erreur)
{
    std::error_code ec;
    // A folder already gone sets no error and counts as removed; links inside are removed, not
    // followed.
    fs::remove_all(dossier, ec);
    if (ec)
        erreur = "cannot remove " + dossier.string() + ": " + ec.message();
    return !ec;
}

int ExecuteActionsDossiers(const fs::path& fichier, const ActionsDossiers& a)
{
    const std::optional<std::vector<zr8::TextLine>> lignes = zr8::readTextLines(fichier);
    if (!lignes)
        return 0;
    int faites = 0, numero = 0;
    for (const zr8::TextLine& ligne : *lignes) {
        if (ligne.text.empty())
            continue;
        std::string erreur;
        // For the journal alone; execute needs the tabs to find the fields.
        const std::string texte = RemplaceCaracteres(ligne.text, "\t", " ");
        if (execute(ligne.text, a, erreur)) {
            ++faites;
            a.journal.Ecrit("folder action " + std::to_string(++numero) + " done: " + texte);
        } else {
            a.journal.Ecrit("folder action " + std::to_string(++numero) + " left: " + texte + ": " + erreur);
        }
    }
    std::error_code ec;
    if (!fs::remove(fichier, ec) && ec)
        a.journal.Ecrit("cannot remove " + fichier.string() + ": " + ec.message());
    return faites;
}
