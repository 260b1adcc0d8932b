/*
 * Reads the site list by line position and maps a site name to its folder. The lines are reached
 * through a small view that gives null past the end, so a short file simply leaves the remaining
 * fields at the defaults of their structures. Site names are checked only when DossierSite turns
 * one into a path, not while the list is read.
 */
#include "libs/store/sites.h"

#include "platform/lines.h"
#include "platform/numbers.h"
#include "platform/recorder_path.h"

namespace {

constexpr std::size_t LargeurNomSite = 20;
constexpr std::size_t LargeurAdresseSite = 40;
constexpr std::size_t LargeurAdresseServeurGeneral = 20;
constexpr std::size_t LigneNombreSites = 3; // from 0
constexpr std::size_t LignesParSite = 3;

// Holds a reference, so the vector of lines must outlive it.
struct Lignes {
    const std::vector<zr8::TextLine>& lignes;
    const std::string* operator[](std::size_t i) const { return i < lignes.size() ? &lignes[i].text : nullptr; }
};

void LitServeurGeneral(const Lignes& lignes, ListeSites& liste)
{
    if (auto drapeau = lignes[0])
        liste.ServeurGeneralActif = zr8::atol32(*drapeau) != 0;
    if (auto adresse = lignes[1])
        liste.AdresseServeurGeneral = adresse->substr(0, LargeurAdresseServeurGeneral);
    if (auto port = lignes[2])
        liste.PortServeurGeneral = zr8::atol32(*port);
}

void LitSite(const Lignes& lignes, std::size_t premiereLigne, SiteListe& site)
{
    if (auto nom = lignes[premiereLigne])
        site.Nom = nom->substr(0, LargeurNomSite);
    if (auto adresse = lignes[premiereLigne + 1])
        site.Adresse = adresse->substr(0, LargeurAdresseSite);
    if (auto port = lignes[premiereLigne + 2])
        site.Port = zr8::atol32(*port);
}

} // namespace

ListeSites LitSites(const std::filesystem::path& fichier)
{
    ListeSites liste;
    auto texte = zr8::readTextLines(fichier);
    if (!texte)
        return liste;
    const Lignes lignes{*texte};
    LitServeurGeneral(lignes, liste);
    const std::string* ligneNombre = lignes[LigneNombreSites];
    const int32_t nombre = ligneNombre ? zr8::atol32(*ligneNombre) : 0;
    // A count outside the range drops the sites but keeps the general-server values already read:
    // 0 or 101 gives an empty list.
    if (nombre < 1 || nombre > NombreMaxSitesListe)
        return liste;
    liste.Sites.resize(static_cast<std::size_t>(nombre));
    for (std::size_t i = 0; i < liste.Sites.size(); ++i)
        LitSite(lignes, LigneNombreSites + 1 + LignesParSite * i, liste.Sites[i]);
    return liste;
}

bool NomDeSousDossier(std::string_view nom)
{
    // Only the exact names "." and ".." are refused, so "a..b" passes.
    return !nom.empty() && nom != "." && nom != ".." && nom.find_first_of("/\\") == std::string_view::npos;
}

std::optional<std::filesystem::path> DossierSite(const std::filesystem::path& donnees, std::string_view nom)
{
    return NomDeSousDossier(nom) ? zr8::localPathUnder(donnees, nom) : std::nullopt;
}
