#pragma once
// The comparison dialog's two picture controls as the players see them: each holds the picture
// it shows as a bottom-up 24-bit BMP (54-byte header). Published by the dialog while it is open;
// read and changed only on the main thread.
#include <cstdint>
#include <vector>

class SurfaceComparaison {
public:
    virtual ~SurfaceComparaison() = default;
    // The picture shown; empty when none.
    virtual const std::vector<uint8_t>& Bmp() const = 0;
    virtual void ChargeBmp(std::vector<uint8_t> bmp) = 0;
};

// Publishes the pictures of player 0 and 1 (nullptr: withdrawn).
void PublieImagesComparaison(SurfaceComparaison* image1, SurfaceComparaison* image2);
// The picture of player 0 or 1, nullptr when none is published.
SurfaceComparaison* ImageComparaisonPubliee(int joueur);

// Width and height of a BMP picture of the suite; 0 x 0 when it is shorter than its header.
struct DimensionsBmp {
    int32_t largeur = 0, hauteur = 0;
};
DimensionsBmp LitDimensionsBmp(const std::vector<uint8_t>& bmp);
