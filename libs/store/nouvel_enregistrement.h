#pragma once
// The common part of every new record: the slot cleared, the highest id in use + 1 and the
// default label written into it.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "libs/store/libelle_defaut.h"
#include "libs/store/tables/operations_tables.h"

// Slot `index` of the table made a new record; null for an index outside the table. The label
// is chosen among the used records other than the slot itself.
template <class R, std::size_t C, class ChampLibelle>
R* NouvelEnregistrement(std::array<R, C>& t, int32_t nb, int32_t index, const std::string& prefixe, ChampLibelle champ)
{
    if (index < 0 || std::size_t(index) >= C)
        return nullptr;
    std::vector<std::string_view> libelles;
    for (std::size_t i = 0; i < zr8::nbUtilises(nb, C); ++i)
        if (i != std::size_t(index))
            libelles.push_back(t[i].vue(champ));
    const std::string libelle = LibelleParDefaut(prefixe, libelles);
    const int32_t id = zr8::idMax(t, nb) + 1;
    R& r = t[std::size_t(index)];
    std::memset(r.octets(), 0, R::Taille);
    r.FixeId(id);
    r.ecrit(champ, libelle);
    return &r;
}
