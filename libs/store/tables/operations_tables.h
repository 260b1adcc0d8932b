#pragma once
// Lookups by id, highest ids and sorts over one table of records (its array and count), the same
// for every table; the functions named after each table are in recherche.h and tris.h.
// A count outside 0..capacity is taken as its nearest bound.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "libs/store/enregistrements/parametres_monitoring.h"
#include "libs/store/tables/comparaison_textes.h"
#include "libs/store/tables/tri_blocs.h"

namespace zr8 {

inline std::size_t nbUtilises(int32_t nb, std::size_t capacite)
{
    return nb <= 0 ? 0 : (std::size_t(nb) > capacite ? capacite : std::size_t(nb));
}

// Index of the first used record whose id is `id`, or -1.
template <class R, std::size_t C> int32_t chercheId(const std::array<R, C>& t, int32_t nb, int32_t id)
{
    for (std::size_t i = 0; i < nbUtilises(nb, C); ++i)
        if (t[i].Id() == id)
            return int32_t(i);
    return -1;
}

// Largest id of the used records, 0 when none is above 0.
template <class R, std::size_t C> int32_t idMax(const std::array<R, C>& t, int32_t nb)
{
    int32_t max = 0;
    for (std::size_t i = 0; i < nbUtilises(nb, C); ++i)
        if (t[i].Id() > max)
            max = t[i].Id();
    return max;
}

inline bool texteAvant(std::string_view a, std::string_view b) { return compareTexte(a, b) < 0; }
inline bool texteAvantSansCasse(std::string_view a, std::string_view b) { return compareTexteSansCasse(a, b) < 0; }

// Sorts the used records by a text field, ascending; `moins` is texteAvant or texteAvantSansCasse.
template <class R, std::size_t C, class Champ>
void trieParTexte(std::array<R, C>& t, int32_t nb, Champ champ, bool (*moins)(std::string_view, std::string_view))
{
    const std::size_t n = nbUtilises(nb, C);
    if (n < 2)
        return;
    std::vector<std::string_view> cles;
    cles.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        cles.push_back(t[i].vue(champ));
    trieBlocs(t[0].octets(), sizeof(R), cles, moins);
}

// Sorts the used records by a signed int32 field, ascending.
template <class R, std::size_t C, class Champ> void trieParEntier(std::array<R, C>& t, int32_t nb, Champ champ)
{
    const std::size_t n = nbUtilises(nb, C);
    if (n < 2)
        return;
    std::vector<int32_t> cles;
    cles.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        cles.push_back(t[i].lit(champ));
    trieBlocs(t[0].octets(), sizeof(R), cles, [](int32_t a, int32_t b) { return a < b; });
}

// The screens inside one monitoring record (count at +8).
int32_t chercheEcran(const ParametresMonitoring& m, int32_t id);
int32_t idMaxEcrans(const ParametresMonitoring& m);
void trieEcrans(ParametresMonitoring& m);

} // namespace zr8
