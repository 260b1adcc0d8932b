/*
 * Finds a model by substring search in list order, so the first hit wins even over a closer one
 * further down: "ab12" stops at "XAB123" although "AB12" follows.
 */
#include "zozivezo/window/decouverte/cherche_modele.h"

#include <string>

#include "zozivezo/window/decouverte/ligne_camera.h"

namespace {

std::string majuscules(std::string_view texte)
{
    std::string s(texte);
    // Only a to z are changed; accented letters must match byte for byte.
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

} // namespace

std::optional<int32_t> ChercheModeleListe(const std::vector<std::string>& lstModeles, std::string_view modele)
{
    const std::string cherche = majuscules(modele);
    for (std::size_t i = 0; i < lstModeles.size(); ++i) {
        std::string ligne = lstModeles[i];
        SupprimeBlancsFin(ligne);
        if (majuscules(ligne).find(cherche) != std::string::npos)
            return int32_t(i);
    }
    return std::nullopt;
}
