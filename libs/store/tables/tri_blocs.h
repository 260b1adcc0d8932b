#pragma once
// Stable sort of fixed-size records in place: the order is computed on the keys alone with a
// stable O(n log n) sort, then the records are moved once along the cycles of the permutation
// through one scratch record. The result is the one a bubble sort of whole records that swaps
// only strictly greater neighbours gives (equal keys keep their order).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

namespace zr8 {

// Block k becomes the block that was at position ordre[k].
void permuteBlocs(uint8_t* base, std::size_t taille, const std::vector<uint32_t>& ordre);

// cles[k] is the key of block k; moins(a, b) is true when key a sorts strictly before key b.
template <class Cle, class Moins>
void trieBlocs(uint8_t* base, std::size_t taille, const std::vector<Cle>& cles, Moins moins)
{
    std::vector<uint32_t> ordre(cles.size());
    std::iota(ordre.begin(), ordre.end(), 0u);
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](uint32_t a, uint32_t b) { return moins(cles[a], cles[b]); });
    permuteBlocs(base, taille, ordre);
}

} // namespace zr8
