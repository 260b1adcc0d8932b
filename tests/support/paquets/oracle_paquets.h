#pragma once
// The picture scanners written as the plain byte-by-byte walk they must equal: every candidate
// start in order, and for each one a fresh end search. The oracle of the faster scanners.
#include <cstdint>

namespace oracle {

int32_t CherchePaquetH264(const uint8_t* t, int32_t n, bool cleSeulement, int32_t* fin, bool* suivanteCle);
int32_t CherchePaquetMP4(const uint8_t* t, int32_t n, bool cleSeulement, int32_t* fin);
int32_t CherchePaquetMJPEG(const uint8_t* t, int32_t n, int32_t* fin);
bool CompteVOP(const uint8_t* t, int32_t n);
// fin untouched when nothing is found.
int32_t ChercheImageH264(const uint8_t* t, int32_t n, int32_t* fin);

} // namespace oracle
