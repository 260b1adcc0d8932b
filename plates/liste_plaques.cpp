/*
 * Builds the sorted list lines, the count text and the export text from records already read. Both
 * sorted results go through one stable sort that ignores case.
 */
#include "plates/liste_plaques.h"

#include <algorithm>

#include "platform/casefold.h"

namespace {

// `texte` gives the sort key of an element. Stability keeps keys that differ in case alone, such
// as "ab1" and "AB1", in the order they came.
template <class T, class Texte> void trieSansCasse(std::vector<T>& v, Texte texte)
{
    std::stable_sort(v.begin(), v.end(),
                     [&](const T& a, const T& b) { return zr8::compareNoCase(texte(a), texte(b)) < 0; });
}

} // namespace

std::vector<LignePlaque> LignesPlaques(const std::vector<ParametresPlaque>& plaques)
{
    std::vector<LignePlaque> lignes;
    lignes.reserve(plaques.size());
    for (const ParametresPlaque& p : plaques)
        lignes.push_back({p.Plaque(), p.Id()});
    trieSansCasse(lignes, [](const LignePlaque& l) -> const std::string& { return l.texte; });
    return lignes;
}

void TrieLignesSansCasse(std::vector<std::string>& lignes)
{
    trieSansCasse(lignes, [](const std::string& e) -> const std::string& { return e; });
}

std::string TexteNombrePlaques(std::size_t nombre)
{
    return std::to_string(nombre) + (nombre > 1 ? " plaques" : " plaque");
}

std::string TexteExportPlaques(const std::vector<ParametresPlaque>& plaques)
{
    std::vector<std::string> entrees;
    entrees.reserve(plaques.size());
    for (const ParametresPlaque& p : plaques)
        entrees.push_back(p.Plaque() + '\t' + std::to_string(p.NumeroWiegand()));
    // The whole line is the key, number included as text: for one plate text, 10 comes before 9.
    TrieLignesSansCasse(entrees);
    std::string texte;
    for (const std::string& e : entrees)
        texte += e + "\r\n";
    return texte;
}
