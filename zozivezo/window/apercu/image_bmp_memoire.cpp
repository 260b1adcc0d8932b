/*
 * Decodes a 24-bit BMP held in memory into a QImage, checking the header and then the pixel length
 * before it allocates the image.
 */
#include "zozivezo/window/apercu/image_bmp_memoire.h"

#include "libs/codec/entete_bmp.h"

namespace {

// Each byte is widened to unsigned first: shifting one of 0x80 or more by 24 as an int would reach
// the sign bit.
int32_t lit32(const uint8_t* p) { return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24); }
int lit16(const uint8_t* p) { return p[0] | p[1] << 8; }

} // namespace

QImage LitImageBmpMemoire(const std::vector<uint8_t>& octets)
{
    if (octets.size() < size_t(TailleEnteteBmp) || octets[0] != 'B' || octets[1] != 'M')
        return {};
    const uint8_t* entete = octets.data();
    const int32_t largeur = lit32(entete + 18);
    const int32_t hauteur = lit32(entete + 22);
    if (largeur <= 0 || hauteur <= 0 || lit16(entete + 28) != 24)
        return {};
    const size_t ligne = size_t(largeur) * 3;
    // The subtraction cannot wrap, since the first test ensures a whole header.
    if (octets.size() - size_t(TailleEnteteBmp) < ligne * size_t(hauteur))
        return {};
    QImage image(largeur, hauteur, QImage::Format_RGB888);
    if (image.isNull())
        return {};
    for (int32_t y = 0; y < hauteur; ++y) {
        // With a height of 3, y = 0 reads stored row 2.
        const uint8_t* source = entete + TailleEnteteBmp + size_t(hauteur - 1 - y) * ligne;
        uint8_t* cible = image.scanLine(y);
        for (int32_t x = 0; x < largeur; ++x) {
            cible[3 * x] = source[3 * x + 2];
            cible[3 * x + 1] = source[3 * x + 1];
            cible[3 * x + 2] = source[3 * x];
        }
    }
    return image;
}
