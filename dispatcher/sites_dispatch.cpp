#include "dispatcher/sites_dispatch.h"

#include "platform/lines.h"
#include "platform/numbers.h"

namespace {

constexpr std::size_t LargeurTexteSite = 20;
constexpr std::size_t LigneNombreSites = 3; // from 0
constexpr std::size_t LignesParSite = 3;

} // namespace

std::vector<SiteDispatch> LitSitesDispatch(const std::filesystem::path& fichier)
{
    auto lignes = zr8::readTextLines(fichier);
    if (!lignes || lignes->size() <= LigneNombreSites)
        return {};
    int32_t nombre = zr8::atol32((*lignes)[LigneNombreSites].text);
    if (nombre < 1 || nombre > NombreMaxSites)
        return {};
    std::vector<SiteDispatch> sites(static_cast<std::size_t>(nombre));
    for (std::size_t i = 0; i < sites.size(); ++i) {
        std::size_t ligneNom = LigneNombreSites + 1 + LignesParSite * i;
        if (ligneNom < lignes->size())
            sites[i].Nom = (*lignes)[ligneNom].text.substr(0, LargeurTexteSite);
        if (ligneNom + 1 < lignes->size())
            sites[i].Adresse = (*lignes)[ligneNom + 1].text.substr(0, LargeurTexteSite);
    }
    return sites;
}

bool NomDeSousDossier(std::string_view nom)
{
    return !nom.empty() && nom != "." && nom != ".." && nom.find_first_of("/\\") == std::string_view::npos;
}
