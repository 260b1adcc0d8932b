/*
 * Turns the stored site list into the dispatcher's records, in the reader's order, since a site's
 * position is its number elsewhere.
 */
#include "dispatcher/sites_dispatch.h"

#include "libs/store/sites.h"

namespace {
constexpr std::size_t LargeurAdresseDispatch = 20;
}

std::vector<SiteDispatch> LitSitesDispatch(const std::filesystem::path& fichier)
{
    std::vector<SiteDispatch> sites;
    for (const SiteListe& site : LitSites(fichier).Sites)
        sites.push_back({site.Nom, site.Adresse.substr(0, LargeurAdresseDispatch)});
    return sites;
}
