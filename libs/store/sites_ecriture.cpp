/*
 * Builds the whole text of the site list in memory, then hands it to RemplaceFichier in one call.
 * The order of the lines and the widths 20 and 40 must stay those of LitSites, which finds each
 * value by its position.
 */
#include "libs/store/sites_ecriture.h"

#include <string>
#include <string_view>

#include "libs/store/fichier_atomique.h"

namespace {

void ligne(std::string& texte, std::string_view valeur, std::size_t largeur)
{
    // Cut to the width first, then at the first NUL: "AB", NUL, "CD" gives "AB".
    valeur = valeur.substr(0, std::min(valeur.size(), largeur));
    texte.append(valeur.substr(0, valeur.find('\0')));
    texte.append("\r\n");
}

void ligne(std::string& texte, int32_t valeur)
{
    texte.append(std::to_string(valeur));
    texte.append("\r\n");
}

} // namespace

bool EcritSites(const std::filesystem::path& fichier, const ListeSites& liste)
{
    std::string texte;
    ligne(texte, liste.ServeurGeneralActif ? 1 : 0);
    ligne(texte, liste.AdresseServeurGeneral, 20);
    ligne(texte, liste.PortServeurGeneral);
    // LitSites drops all the sites when this count is above NombreMaxSitesListe, so the list must
    // stay within it.
    ligne(texte, int32_t(liste.Sites.size()));
    for (const SiteListe& site : liste.Sites) {
        ligne(texte, site.Nom, 20);
        ligne(texte, site.Adresse, 40);
        ligne(texte, site.Port);
    }
    return RemplaceFichier(fichier, texte);
}
