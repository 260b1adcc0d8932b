/*
 * Treats a reference picture and its backup as a pair on disk: the current picture is set aside
 * first, then either put back or given up for the new one. No state is kept in memory; the backup
 * file's existence alone tells that an exchange is still open.
 */
#include "zozivezo/pages/analyse/reference_objet.h"

#include <string>
#include <system_error>

#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"

namespace fs = std::filesystem;

namespace {
constexpr std::size_t LongueurNomReference = 20;
}

std::optional<FichiersReferenceObjet> FichiersReferenceDe(const fs::path& repDonnees, std::string_view libelle)
{
    const std::string_view nom = libelle.substr(0, LongueurNomReference);
    const auto reference = zr8::fileNameFromLabel(nom, ".ref");
    const auto sauvegarde = zr8::fileNameFromLabel(nom, ".bak");
    if (!reference || !sauvegarde)
        return std::nullopt;
    return FichiersReferenceObjet{zr8::entryOnDisk(repDonnees, *reference), zr8::entryOnDisk(repDonnees, *sauvegarde)};
}

void SauvegardeReference(const FichiersReferenceObjet& f)
{
    std::error_code e;
    // An existing backup is never overwritten, so after two new pictures in a row a cancel still
    // returns to the one kept before the first.
    if (!fs::exists(f.Sauvegarde, e) && fs::exists(f.Reference, e))
        fs::copy_file(f.Reference, f.Sauvegarde, fs::copy_options::overwrite_existing);
    fs::remove(f.Reference, e);
}

bool RestaureReference(const FichiersReferenceObjet& f)
{
    std::error_code e;
    if (!fs::exists(f.Sauvegarde, e))
        return false;
    if (!fs::copy_file(f.Sauvegarde, f.Reference, fs::copy_options::overwrite_existing, e))
        return false;
    // The backup goes only after a successful copy. A failed removal is ignored, as the reference
    // is already back in place.
    fs::remove(f.Sauvegarde, e);
    return true;
}

void OublieSauvegarde(const FichiersReferenceObjet& f)
{
    std::error_code e;
    fs::remove(f.Sauvegarde, e);
}
