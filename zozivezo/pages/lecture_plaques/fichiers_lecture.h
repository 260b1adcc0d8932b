#pragma once
// The files that "Lire une plaque" hands to the plate engine: the live picture as "tmp.bmp",
// then "tmp.jpg", a JPEG of the reading zone (or of the whole picture without reduction).
#include <cstdint>
#include <filesystem>
#include <vector>

// The reading zone as the page holds it.
struct ZoneLecture {
    bool Reduction = false;    // "Réduire l'image analysée": only the red zone is read
    int32_t Largeur = 0;       // the page's picture size, in pixels of the live picture
    int32_t Hauteur = 0;
    int32_t PourcentX = 0;     // the red zone's top-left corner, percent of the picture
    int32_t PourcentY = 0;
    int32_t IndexLargeur = 0;  // the fraction lists' indexes
    int32_t IndexHauteur = 0;
};

// The crop's zone in pixels of the picture: top-left corner and size.
struct RectanglePixels {
    int32_t x = 0, y = 0, hauteur = 0, largeur = 0;
};
RectanglePixels ZoneEnPixels(const ZoneLecture& zone);

// Writes "tmp.bmp" (the bitmap as given) and "tmp.jpg" into dossier: with reduction the bitmap
// is cropped first (kept whole when the crop refuses it, e.g. when the page's picture size does
// not fit the bitmap). "tmp.jpg" is always replaced; it is left empty when the encoding fails.
// False when a file could not be written.
bool EcritFichiersLecture(const std::vector<uint8_t>& bmp, const ZoneLecture& zone,
                          const std::filesystem::path& dossier);
