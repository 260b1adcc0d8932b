/*
 * Maps a viewer's ".\" path to a file under the root folder, telling a refused text from an
 * allowed file that is missing.
 */
#include "services/recorder/fichiers_racine.h"

#include <system_error>

#include "platform/casefold.h"
#include "platform/recorder_path.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Prefixe = ".\\";

} // namespace

bool CheminRelatifRacine(std::string_view chemin)
{
    return chemin.substr(0, Prefixe.size()) == Prefixe;
}

FichierRacine FichierSousRacine(std::string_view chemin, const fs::path& racine)
{
    if (!CheminRelatifRacine(chemin) || racine.empty())
        return {std::nullopt, true};
    const std::string_view reste = chemin.substr(Prefixe.size());
    // ".\DONNEES\PLANS\a" leaves "DONNEES\PLANS\a", whose first part is compared without case;
    // ".\a" has no separator and names a file of the root itself.
    const std::size_t separateur = reste.find('\\');
    // A file of the root itself, or anything below DONNEES.
    if (separateur != std::string_view::npos && !zr8::equalsNoCase(reste.substr(0, separateur), "DONNEES"))
        return {std::nullopt, true};
    const std::optional<fs::path> local = zr8::localPathUnder(racine, reste);
    if (!local)
        return {std::nullopt, true};
    std::error_code erreur;
    // The error_code form does not throw: a file that cannot be examined counts as missing, not
    // refused.
    if (!fs::is_regular_file(*local, erreur))
        return {};
    return {local, false};
}
