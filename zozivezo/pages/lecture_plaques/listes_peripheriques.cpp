/*
 * Builds the input and output choices from the device table in one pass, and turns a chosen item
 * back into its numbers. Both directions depend on the same TAB layout: the label is formatted
 * first, item() pads it and appends the id and number, and ChoixDeItem reads only those two
 * fields, so the wording of a label does not matter as long as it holds no TAB.
 */
#include "zozivezo/pages/lecture_plaques/listes_peripheriques.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp1252.h"
#include "libs/store/langue.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/textes.h"

namespace {

constexpr int LargeurTexte = 100;
constexpr int EntreesModeleZero = 8;
// A damaged output count must not build millions of items.
constexpr int32_t SortiesMax = 1024;

std::string item(const std::string& texte, int32_t id, int32_t numero)
{
    // The first call only measures: the width of 100 is a minimum, so a longer label lengthens the
    // item instead of being cut.
    const int n = std::snprintf(nullptr, 0, "%-*s \t%d\t%d", LargeurTexte, texte.c_str(), id, numero);
    std::string s(size_t(n) + 1, '\0');
    std::snprintf(s.data(), s.size(), "%-*s \t%d\t%d", LargeurTexte, texte.c_str(), id, numero);
    s.resize(size_t(n));
    return s;
}

template <class... A> std::string format(const char* modele, A... a)
{
    // Unlike item(), this cuts a text longer than 255 characters.
    char tampon[256];
    std::snprintf(tampon, sizeof tampon, modele, a...);
    return tampon;
}

} // namespace

ListesPeripheriques ItemsPeripheriques()
{
    ListesPeripheriques l;
    const std::string aucun = format("%-20s", Libelle(11, "Aucun").c_str());
    l.Entrees.push_back(item(aucun, 0, 1));
    l.Sorties.push_back(item(aucun, 0, 1));
    const std::string entree = Libelle(293, zr8::ansi("Entrée"));
    const TablesParametres& t = Tables();
    // The clamp keeps the index inside the table whatever count is stored; a negative count leaves
    // just the "none" items.
    for (int32_t i = 0; i < std::clamp(t.NbPeripheriques, 0, CapacitePeripheriques); ++i) {
        const ParametresPeripherique& p = t.ParametresPeripheriques[size_t(i)];
        const std::string libelle = p.Libelle();
        const int entrees = p.TypePeripherique() == 0 ? EntreesModeleZero : 1;
        for (int n = 1; n <= entrees; ++n)
            l.Entrees.push_back(item(format("%-20s, %s %3d", libelle.c_str(), entree.c_str(), n), p.Id(), n));
        for (int32_t n = 1; n <= std::min(p.NbSorties(), SortiesMax); ++n)
            l.Sorties.push_back(item(format("%-20s, Sortie %3d", libelle.c_str(), n), p.Id(), n));
    }
    return l;
}

ChoixPeripherique ChoixDeItem(const std::string& item)
{
    return {TexteEnEntier(ExtraitChamp(item, "\t", 2)), TexteEnEntier(ExtraitChamp(item, "\t", 3))};
}
