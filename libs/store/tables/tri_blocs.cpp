/*
 * Reorders fixed-size blocks in place by following the cycles of a permutation.
 */
#include "libs/store/tables/tri_blocs.h"

#include <cstring>

namespace zr8 {

// ordre must be a permutation of its indexes, else a cycle might never close.
void permuteBlocs(uint8_t* base, std::size_t taille, const std::vector<uint32_t>& ordre)
{
    std::vector<uint8_t> place(ordre.size(), 0);
    std::vector<uint8_t> brouillon;
    for (std::size_t debut = 0; debut < ordre.size(); ++debut) {
        if (place[debut] || ordre[debut] == debut)
            continue;
        // With blocks A B C and ordre {2, 0, 1}, A is set aside, C goes to 0, B to 2 and A to 1.
        brouillon.assign(base + debut * taille, base + (debut + 1) * taille);
        std::size_t j = debut;
        while (ordre[j] != debut) {
            std::memcpy(base + j * taille, base + std::size_t(ordre[j]) * taille, taille);
            place[j] = 1;
            j = ordre[j];
        }
        std::memcpy(base + j * taille, brouillon.data(), taille);
        place[j] = 1;
    }
}

} // namespace zr8
