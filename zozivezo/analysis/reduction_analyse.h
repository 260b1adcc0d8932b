#pragma once
// The reduction of a decoded picture to the picture the detector analyses.
#include <cstdint>

// The reduction factor: 1 for a picture of at most 160 x 120 or a motion-JPEG stream; else 4
// from a width of 720, 2 below, halved with the abandoned-object detection.
int32_t FacteurReduction(int32_t largeur, int32_t hauteur, int32_t famille, bool detectionObjets);

struct ImageReduite {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    int32_t Longueur = 0; // header included
};

// Copies pixel (x, y) of the BMP picture source for every f-th column and row of its whole
// (width / f) x (height / f) pixels into cible from offset 54, so that every row keeps its
// place whatever the size. Nothing is copied (all 0) when the result would not fit in capacite.
ImageReduite ReduitImage(const uint8_t* source, int32_t largeur, int32_t hauteur, int32_t facteur, uint8_t* cible,
                         int32_t capacite);
