#pragma once
// Test pictures of the plate reading tests: a pattern whose every pixel tells its place.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "zozivezo/pages/lecture_plaques/image_plaque.h"

namespace plaques_test {

// RGB rows top-down: pixel (x, y) is (x, y, x + y) modulo 256.
inline std::vector<uint8_t> MotifRvb(int largeur, int hauteur)
{
    std::vector<uint8_t> rvb(size_t(largeur) * size_t(hauteur) * 3);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            uint8_t* p = &rvb[(size_t(y) * size_t(largeur) + size_t(x)) * 3];
            p[0] = uint8_t(x);
            p[1] = uint8_t(y);
            p[2] = uint8_t(x + y);
        }
    return rvb;
}

inline std::vector<uint8_t> MotifBmp(int largeur, int hauteur)
{
    return BmpDepuisRvb(MotifRvb(largeur, hauteur).data(), largeur, hauteur, largeur * 3);
}

// The pixels of a bottom-up 24-bit bitmap as BGR rows top-down, without padding.
inline std::vector<uint8_t> BgrDessusDessous(const uint8_t* bmp, int largeur, int hauteur)
{
    std::vector<uint8_t> bgr;
    const int64_t ligne = OctetsLigneBmp(largeur);
    for (int t = 0; t < hauteur; ++t) {
        const uint8_t* l = bmp + 54 + (hauteur - 1 - t) * ligne;
        bgr.insert(bgr.end(), l, l + largeur * 3);
    }
    return bgr;
}

} // namespace plaques_test
