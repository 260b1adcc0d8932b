#pragma once
// Limits shared by the callers of the codec layer.
#include <cstdint>

#include "libs/codec/entete_bmp.h"

// Every picture buffer of the suite: a BMP header and 2,560 x 2,048 pixels of 3 bytes.
constexpr int32_t PixelsImageMax = 5242880;
constexpr int32_t TailleImageMax = TailleEnteteBmp + PixelsImageMax * 3; // 15,728,694

// Most bytes one decode call looks at.
constexpr int32_t OctetsEntreeMax = 9000000;

// Length of a BMP picture of that size, header included.
constexpr int32_t TailleImageBmp(int32_t largeur, int32_t hauteur)
{
    return TailleEnteteBmp + largeur * hauteur * 3;
}

// The size a picture is written at: its own, or scaled down, aspect kept, to fit in
// PixelsImageMax pixels.
struct Dimensions {
    int32_t largeur = 0;
    int32_t hauteur = 0;
};
Dimensions DimensionsAjustees(int32_t largeur, int32_t hauteur);

// A part of a picture, in its pixels.
struct RectangleImage {
    int32_t gauche = 0;
    int32_t haut = 0;
    int32_t largeur = 0;
    int32_t hauteur = 0;
};
