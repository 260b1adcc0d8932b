#pragma once
// The site list "sites_v2.ini" of DONNEES, written by the viewer's multi-recorder download and
// read by every program that works on several recorders: the general-server lines, the site
// count, then a name, an address and a port per site. Each line loses its CR and LF only.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int NombreMaxSitesListe = 100;
inline constexpr int32_t PortSiteParDefaut = 6000;
inline constexpr int32_t PortServeurGeneralParDefaut = 12500;

struct SiteListe {
    std::string Nom;     // at most 20 characters; the site's sub-folder of DONNEES
    std::string Adresse; // at most 40 characters
    int32_t Port = PortSiteParDefaut;
};

struct ListeSites {
    bool ServeurGeneralActif = false;
    std::string AdresseServeurGeneral; // at most 20 characters
    int32_t PortServeurGeneral = PortServeurGeneralParDefaut;
    // The count of line 4 when it is 1 to 100 (else none); sites past the end of a file that
    // ends early keep an empty name and address and the default port.
    std::vector<SiteListe> Sites;
};

// The list of the file; a missing file gives no site and the general-server defaults.
ListeSites LitSites(const std::filesystem::path& fichier);

// A site name that names a sub-folder of DONNEES without leaving it.
bool NomDeSousDossier(std::string_view nom);
// The site's sub-folder of `donnees`, found the way a Windows name is (accents, any case);
// nothing for a name that would leave the folder.
std::optional<std::filesystem::path> DossierSite(const std::filesystem::path& donnees, std::string_view nom);
