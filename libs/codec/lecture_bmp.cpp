/*
 * Checks the header fields of a BMP held in memory and returns a view of its pixels without
 * copying them, so the given bytes must outlive the result.
 */
#include "libs/codec/lecture_bmp.h"

#include "libs/codec/entete_bmp.h"

namespace {

uint32_t Lit32(const uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

} // namespace

std::optional<ImageBmp24> LitBmp24(const uint8_t* octets, int32_t longueur)
{
    if (!octets || longueur < TailleEnteteBmp || octets[0] != 'B' || octets[1] != 'M')
        return std::nullopt;
    const uint32_t debutPixels = Lit32(octets + 10);
    const auto largeur = static_cast<int32_t>(Lit32(octets + 18));
    const auto hauteur = static_cast<int32_t>(Lit32(octets + 22));
    const bool format24 = octets[28] == 24 && octets[29] == 0 && Lit32(octets + 30) == 0;
    if (!format24 || largeur <= 0 || hauteur <= 0 || debutPixels < TailleEnteteBmp)
        return std::nullopt;
    // The end is worked out in 64 bits so that large header sizes cannot wrap past the length
    // test: 2 x 2 pixels at offset 54 end at 54 + 12 = 66.
    const uint64_t fin = debutPixels + uint64_t{static_cast<uint32_t>(largeur)} * static_cast<uint32_t>(hauteur) * 3;
    if (fin > static_cast<uint64_t>(longueur))
        return std::nullopt;
    return ImageBmp24{largeur, hauteur, octets + debutPixels};
}
