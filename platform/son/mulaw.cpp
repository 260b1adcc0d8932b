#include "platform/son/mulaw.h"

#include <algorithm>

namespace zr8 {

namespace {

constexpr int Biais = 0x84;
constexpr int Plafond = 32635;

constexpr int16_t decodeUn(uint8_t code)
{
    const int u = ~code & 0xFF;
    const int exposant = (u >> 4) & 7;
    const int valeur = (((u & 0x0F) << 3) + Biais) << exposant;
    return static_cast<int16_t>((u & 0x80) ? Biais - valeur : valeur - Biais);
}

constexpr std::array<int16_t, 256> tableDecodage()
{
    std::array<int16_t, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] = decodeUn(static_cast<uint8_t>(c));
    return t;
}

} // namespace

const std::array<int16_t, 256> MulawVersLineaire = tableDecodage();

namespace {

// Magnitude of level i (0 to 127, rising) and the first 14-bit magnitude above level i's range:
// the midpoint between level i and i + 1, as the common 14-bit encoders round.
int niveau(int i) { return MulawVersLineaire[static_cast<std::size_t>(i ^ 0xFF)]; }
int seuil(int i) { return (niveau(i) + niveau(i + 1) + 4) >> 3; }

// The level of a magnitude by its segment (the highest bit above bit 7 once biased), then moved
// to the nearest level by the midpoints.
int niveauDe(int magnitude14)
{
    int s = std::min(magnitude14 * 4, Plafond) + Biais;
    int segment = 7;
    for (int masque = 0x4000; segment > 0 && !(s & masque); masque >>= 1)
        --segment;
    int i = segment * 16 + ((s >> (segment + 3)) & 0x0F);
    while (i > 0 && magnitude14 < seuil(i - 1))
        --i;
    while (i < 127 && magnitude14 >= seuil(i))
        ++i;
    return i;
}

} // namespace

uint8_t encodeMulaw(int16_t sample)
{
    // 14-bit steps around the middle: 0 to 3 are silence, -1 to -4 the first negative step.
    const int j = ((int(sample) + 32768) >> 2) - 8192;
    if (j == 0)
        return 0xFF;
    if (j > 0)
        return static_cast<uint8_t>(niveauDe(j) ^ 0xFF);
    return static_cast<uint8_t>(niveauDe(std::min(-j, 8191)) ^ 0x7F);
}

void decodeMulaw(const uint8_t* codes, std::size_t n, int16_t* samples)
{
    for (std::size_t i = 0; i < n; ++i)
        samples[i] = MulawVersLineaire[codes[i]];
}

} // namespace zr8
