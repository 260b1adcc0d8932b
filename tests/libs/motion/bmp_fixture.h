#pragma once
// The 54-byte header of a 24-bit picture in memory, as the analysis writes it: the tests and
// the detector bench build their pictures with it.
#include <cstdint>
#include <cstring>

namespace zr8::test {

inline void EcritEnteteBmpEssai(uint8_t* entete, int32_t hauteur, int32_t largeur)
{
    const auto mot32 = [&](int position, uint32_t valeur) {
        for (int i = 0; i < 4; ++i)
            entete[position + i] = static_cast<uint8_t>(valeur >> (8 * i));
    };
    std::memset(entete, 0, 54);
    entete[0] = 'B';
    entete[1] = 'M';
    mot32(2, 54);
    mot32(10, 54);
    mot32(14, 40);
    mot32(18, static_cast<uint32_t>(largeur) & 0xFFFF);
    mot32(22, static_cast<uint32_t>(hauteur) & 0xFFFF);
    entete[26] = 1;
    entete[28] = 24;
    mot32(34, static_cast<uint32_t>(hauteur) * static_cast<uint32_t>(largeur) * 3);
    mot32(38, 2835);
    mot32(42, 2835);
}

} // namespace zr8::test
