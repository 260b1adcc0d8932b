/*
 * Gathers text lines, sorts them only when they are read, and takes trailing numbers back off a
 * line. Adding a line just marks the list unsorted, so a run of additions costs one sort at the
 * next read.
 */
#include "viewer/panes/bdd/liste_tri.h"

#include <algorithm>

#include "platform/casefold.h"
#include "platform/numbers.h"

void ListeTri::Ajoute(std::string ligne)
{
    lignes_.push_back(std::move(ligne));
    trie_ = false;
}

const std::vector<std::string>& ListeTri::Lignes()
{
    if (!trie_)
        std::stable_sort(lignes_.begin(), lignes_.end(),
                         [](const std::string& a, const std::string& b) { return zr8::compareNoCase(a, b) < 0; });
    trie_ = true;
    return lignes_;
}

std::vector<int32_t> NombresFinLigne(const std::string& ligne, std::size_t nombre)
{
    std::vector<int32_t> nombres(nombre);
    std::string_view reste(ligne);
    // Fills from the last slot back: "a;5;7;" with nombre 2 gives 7 to slot 1, leaves "a;5;", then
    // gives 5 to slot 0.
    for (std::size_t k = nombre; k-- > 0;) {
        if (reste.empty() || reste.back() != ';')
            return {};
        reste.remove_suffix(1);
        const std::size_t avant = reste.rfind(';');
        const std::size_t debut = avant == std::string_view::npos ? 0 : avant + 1;
        nombres[k] = zr8::atol32(reste.substr(debut));
        reste = reste.substr(0, debut);
    }
    return nombres;
}
