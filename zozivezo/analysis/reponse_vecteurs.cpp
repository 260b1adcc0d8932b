#include "zozivezo/analysis/reponse_vecteurs.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/numbers.h"

namespace {

constexpr std::size_t LargeurChamp = 10;

// The field that starts at pos, up to its TAB; false when no TAB ends it.
bool champSuivant(std::string_view texte, std::size_t& pos, int32_t& valeur)
{
    const std::size_t tab = texte.find('\t', pos);
    if (tab == std::string_view::npos)
        return false;
    const std::string_view champ = texte.substr(pos, std::min(tab - pos, LargeurChamp));
    valeur = zr8::atol32(champ);
    pos = tab + 1;
    return true;
}

} // namespace

bool ReponseMVComplete(const char* texte, std::size_t taille)
{
    return std::count(texte, texte + taille, '\t') >= NbChampsReponseMV;
}

EtatReponseMV LitReponseMV(const char* texte, std::size_t taille, int32_t& valeurGlobale, GrilleValeurs& valeurs)
{
    valeurGlobale = 0;
    valeurs = {};
    // The text ends at its first NUL, as a C string does.
    const std::string_view t(texte, strnlen(texte, taille));
    std::size_t pos = 0;
    if (!champSuivant(t, pos, valeurGlobale))
        return EtatReponseMV::SansPremierChamp;
    for (auto& ligne : valeurs) {
        for (uint32_t& cellule : ligne) {
            int32_t v = 0;
            if (!champSuivant(t, pos, v))
                return EtatReponseMV::Incomplete;
            cellule = uint32_t(v);
        }
    }
    return EtatReponseMV::Complete;
}
