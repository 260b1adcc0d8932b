/*
 * Blackens the unchanged pixels of a picture in place, taking each row one 64-bit mask word at a
 * time so that a wholly unchanged stretch is cleared in one memset.
 */
#include "libs/motion/vue_detecteur.h"

#include <algorithm>
#include <cstring>

namespace zr8::motion {

namespace {

void AppliqueMot(uint8_t* bgr, uint64_t mot, int nbPixels)
{
    if (mot == 0) {
        std::memset(bgr, 0, static_cast<std::size_t>(nbPixels) * 3);
        return;
    }
    for (int i = 0; i < nbPixels; ++i, bgr += 3) {
        if (((mot >> i) & 1) == 0)
            bgr[0] = bgr[1] = bgr[2] = 0;
        else if ((bgr[0] | bgr[1] | bgr[2]) == 0)
            bgr[0] = bgr[1] = bgr[2] = 1;
    }
}

} // namespace

void AppliqueVue(uint8_t* pixels, const MasqueBits& masque)
{
    const int w = masque.largeur();
    for (int r = 0; r < masque.hauteur(); ++r) {
        uint8_t* ligne = pixels + static_cast<std::size_t>(r) * static_cast<std::size_t>(w) * 3;
        const uint64_t* bits = masque.ligne(r);
        // The last word may cover fewer pixels: width 100 gives counts of 64 and 36, so no write
        // passes the row's end.
        for (int k = 0; k < masque.mots(); ++k)
            AppliqueMot(ligne + k * 64 * 3, bits[k], std::min(64, w - k * 64));
    }
}

} // namespace zr8::motion
