/*
 * Turns a BMP held in memory into a JPEG in two stages, with no state kept between calls. LitBmp
 * checks the header fields and the pixel extent against the buffer, then unpacks the rows into an
 * ImageRvb, which ConvertitBMPEnJPEG hands to EncodeJpeg. The JPEG's size is reported even when
 * nothing is copied, so a call with a null sortie can measure first.
 */
#include "libs/codec/convertit_bmp_jpeg.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "libs/codec/photo_jpeg.h"

namespace {

// Little-endian, read bytewise so p needs no alignment; the casts keep p[3] << 24 out of signed
// int.
uint32_t Mot32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint16_t Mot16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

constexpr int64_t TailleEnteteFichier = 14, TailleEnteteInfo = 40, CoteMaxJpeg = 65500;

// The picture as RGB rows top to bottom; nullopt when the bytes are not a readable BMP.
std::optional<ImageRvb> LitBmp(const uint8_t* bmp, int64_t longueur)
{
    if (!bmp || longueur < TailleEnteteFichier + TailleEnteteInfo || bmp[0] != 'B' || bmp[1] != 'M')
        return std::nullopt;
    const int64_t debut = Mot32(bmp + 10);
    const int64_t tailleInfo = Mot32(bmp + 14);
    // The cast brings the sign back: FF FF FF FF reads as -1 and is refused below.
    const int64_t largeur = static_cast<int32_t>(Mot32(bmp + 18));
    const int64_t hauteurBrute = static_cast<int32_t>(Mot32(bmp + 22));
    const int bits = Mot16(bmp + 28);
    const uint32_t compression = Mot32(bmp + 30);
    const bool formatLu = (bits == 24 && compression == 0) || (bits == 32 && (compression == 0 || compression == 3));
    const int64_t hauteur = std::llabs(hauteurBrute);
    if (tailleInfo < TailleEnteteInfo || Mot16(bmp + 26) != 1 || !formatLu || largeur <= 0 || hauteur <= 0 ||
        largeur > CoteMaxJpeg || hauteur > CoteMaxJpeg)
        return std::nullopt;
    // Rows are padded to 4 bytes: 3 pixels of 24 bits make 72 bits, so 12 bytes, not 9.
    const int64_t pas = (largeur * bits + 31) / 32 * 4;
    if (debut < TailleEnteteFichier + tailleInfo || debut > longueur || pas * hauteur > longueur - debut)
        return std::nullopt;
    ImageRvb image;
    image.largeur = static_cast<int>(largeur);
    image.hauteur = static_cast<int>(hauteur);
    image.pixels.resize(static_cast<std::size_t>(largeur * hauteur * 3));
    const int octets = bits / 8;
    for (int64_t y = 0; y < hauteur; ++y) {
        // A positive height means the last row is stored first.
        const int64_t source = hauteurBrute > 0 ? hauteur - 1 - y : y;
        const uint8_t* p = bmp + debut + source * pas;
        uint8_t* q = image.pixels.data() + y * largeur * 3;
        for (int64_t x = 0; x < largeur; ++x, p += octets, q += 3) {
            // Stored blue first; a 32-bit pixel's fourth byte is skipped.
            q[0] = p[2];
            q[1] = p[1];
            q[2] = p[0];
        }
    }
    return image;
}

} // namespace

int ConvertitBMPEnJPEG(const uint8_t* bmp, int32_t longueur, uint8_t* sortie, int32_t& taille, int32_t capacite)
{
    taille = 0;
    const auto image = LitBmp(bmp, longueur);
    if (!image)
        return -1;
    const auto jpeg = EncodeJpeg(*image, QualitePhotoBmp);
    if (!jpeg || jpeg->size() > static_cast<std::size_t>(INT32_MAX))
        return -1;
    taille = static_cast<int32_t>(jpeg->size());
    // Too small a buffer still returns 0, so the caller must compare taille with capacite.
    if (sortie && capacite >= taille)
        std::memcpy(sortie, jpeg->data(), jpeg->size());
    return 0;
}
