/*
 * Holds the two published picture pointers, which it does not own, and checks a BMP's size fields
 * against its real length.
 */
#include "viewer/recordings/comparaison/images_comparaison.h"

#include <atomic>
#include <cstdlib>

#include "libs/codec/entete_bmp.h"

namespace {
std::atomic<SurfaceComparaison*> Publiees[2];

int32_t Le32ImagesComparaison(const uint8_t* o) { return static_cast<int32_t>(o[0] | o[1] << 8 | o[2] << 16 | uint32_t{o[3]} << 24); }
} // namespace

void PublieImagesComparaison(SurfaceComparaison* image1, SurfaceComparaison* image2)
{
    Publiees[0] = image1;
    Publiees[1] = image2;
}

SurfaceComparaison* ImageComparaisonPubliee(int joueur)
{
    return joueur == 0 || joueur == 1 ? Publiees[joueur].load() : nullptr;
}

DimensionsBmp LitDimensionsBmp(const std::vector<uint8_t>& bmp)
{
    if (bmp.size() < static_cast<std::size_t>(TailleEnteteBmp))
        return {};
    // A negative height marks a top-down BMP; only its magnitude is kept.
    const DimensionsBmp t{Le32ImagesComparaison(&bmp[18]), std::abs(Le32ImagesComparaison(&bmp[22]))};
    // Rows carry no padding: 100 x 50 pixels need 54 + 15000 bytes, and a shorter buffer counts as
    // no picture.
    if (t.largeur <= 0 || t.hauteur <= 0 || bmp.size() < TailleEnteteBmp + std::size_t(t.largeur) * t.hauteur * 3)
        return {};
    return t;
}
