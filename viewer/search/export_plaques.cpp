/*
 * Collects the plates of all result lines in memory, then replaces the export file in a single
 * call.
 */
#include "viewer/search/export_plaques.h"

#include "libs/store/fichier_atomique.h"

namespace {

constexpr std::size_t LargeurLigne = 400;

} // namespace

ResultatExportPlaques ExportePlaques(const std::vector<std::string>& lignes, const std::filesystem::path& dossier)
{
    ResultatExportPlaques r;
    if (lignes.empty())
        return r;
    std::string contenu;
    for (const std::string& ligne : lignes) {
        // The cut comes before the search for the arrow, so an arrow beyond 400 characters is not
        // seen and a plate crossing that limit is shortened.
        const std::string texte = ligne.substr(0, LargeurLigne);
        const std::size_t fleche = texte.find("->");
        if (fleche != std::string::npos)
            contenu += texte.substr(fleche + 2) + "\r\n";
    }
    r.fichier = dossier / NomExportPlaques;
    r.etat = RemplaceFichier(r.fichier, contenu) ? ResultatExportPlaques::Etat::Ecrit : ResultatExportPlaques::Etat::Echec;
    return r;
}
