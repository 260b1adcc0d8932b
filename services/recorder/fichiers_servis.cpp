/*
 * Decides whether a recorder path may be served, and finds its local file. The path is checked as
 * text first, for ".." parts and then against the storage roots; only a path that passes is mapped
 * under the drives and looked up on disk. The order of the tests also decides which reason is
 * logged.
 */
#include "services/recorder/fichiers_servis.h"

#include <algorithm>

#include "platform/casefold.h"
#include "platform/recorder_path.h"
#include "platform/windows_path.h"
#include "libs/recordings/fichier_minute.h"
#include "libs/store/dossiers_enregistreur.h"

namespace fs = std::filesystem;

namespace {

bool sousUneRacine(std::string_view chemin, const std::vector<std::string>& racines)
{
    return std::any_of(racines.begin(), racines.end(), [&](const std::string& racine) {
        // A root that is not admitted is skipped, and the other roots can still match.
        return DossierActionAdmis(racine) && DossierEnglobe(racine, chemin);
    });
}

bool remonte(std::string_view chemin)
{
    const std::vector<std::string_view> parties = zr8::windowsPathParts(chemin);
    // Only a whole part equal to ".." counts, so a name such as "a..b" passes.
    return std::find(parties.begin(), parties.end(), "..") != parties.end();
}

} // namespace

bool SousUneRacineServie(std::string_view chemin, const std::vector<std::string>& racines)
{
    // A text can begin with a root and still climb out of it through "..", so both tests are
    // needed.
    return !remonte(chemin) && sousUneRacine(chemin, racines);
}

FichierServi TrouveFichierServi(std::string_view chemin, const std::vector<std::string>& racines,
                                const fs::path& disques)
{
    if (remonte(chemin))
        return {std::nullopt, "refused: a \"..\" part"};
    if (!sousUneRacine(chemin, racines))
        return {std::nullopt, "refused: outside the cameras' storage roots"};
    const std::optional<fs::path> local = zr8::localPathOfRecorderPath(chemin, disques);
    if (!local)
        return {std::nullopt, "refused: not a recorder path"};
    std::error_code erreur;
    if (!fs::is_regular_file(*local, erreur))
        return {std::nullopt, "no such file"};
    return {local, {}};
}

bool EstFichierMinute(const fs::path& fichier)
{
    const std::string extension = fichier.extension().string();
    // Each codec is tried in its full and reduced forms, since the two may have different
    // extensions.
    for (CodecEnregistre codec : {CodecEnregistre::Mpeg4, CodecEnregistre::Mjpeg, CodecEnregistre::H264})
        for (bool reduit : {false, true})
            if (zr8::equalsNoCase(extension, ExtensionMinute(codec, reduit)))
                return true;
    return false;
}
