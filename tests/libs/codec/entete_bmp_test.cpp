/*
 * Checks the 54-byte header that EcritEnteteBmp writes, byte by byte for one size, then field by
 * field over a table of sizes. Lit32 reads the little-endian fields back. The writer takes height
 * before width.
 */
#include "libs/codec/entete_bmp.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

uint32_t Lit32(const uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

TEST(EcritEnteteBmp, HeaderOf320By240)
{
    std::array<uint8_t, 54> entete;
    // Filled so that a byte the writer skips shows up as 0xAA.
    entete.fill(0xAA);
    EcritEnteteBmp(entete.data(), 240, 320);
    const std::array<uint8_t, 54> attendu{
        'B', 'M', 54, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,
        40, 0, 0, 0, 0x40, 0x01, 0, 0, 0xF0, 0x00, 0, 0, 1, 0, 24, 0,
        0, 0, 0, 0, 0x00, 0x84, 0x03, 0x00, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(entete, attendu);
    EXPECT_EQ(Lit32(&entete[34]), 230400u);
}

TEST(EcritEnteteBmp, SizeFieldsAndCutDimensions)
{
    struct Cas {
        int32_t hauteur, largeur;
        uint32_t champHauteur, champLargeur, taillePixels;
    };
    // Only the low 16 bits of each dimension are kept: 65537 becomes 1 and 70000 becomes 4464, so
    // the pixel size is 1 * 4464 * 3 = 13392.
    const Cas cas[] = {
        {120, 160, 120, 160, 57600},
        {2160, 3840, 2160, 3840, 24883200},
        {65537, 70000, 1, 70000 & 0xFFFF, 1u * (70000 & 0xFFFF) * 3},
        {0, 0, 0, 0, 0},
    };
    for (const auto& c : cas) {
        std::array<uint8_t, 54> entete{};
        EcritEnteteBmp(entete.data(), c.hauteur, c.largeur);
        EXPECT_EQ(Lit32(&entete[2]), 54u);
        EXPECT_EQ(Lit32(&entete[18]), c.champLargeur) << c.largeur;
        EXPECT_EQ(Lit32(&entete[22]), c.champHauteur) << c.hauteur;
        EXPECT_EQ(Lit32(&entete[34]), c.taillePixels) << c.hauteur << "x" << c.largeur;
    }
}

} // namespace
