/*
 * Shrinks a picture size above PixelsImageMax by one common factor and returns other sizes
 * unchanged.
 */
#include "libs/codec/taille_image.h"

#include <cmath>

Dimensions DimensionsAjustees(int32_t largeur, int32_t hauteur)
{
    const int64_t pixels = int64_t{largeur} * hauteur;
    if (pixels <= PixelsImageMax)
        return {largeur, hauteur};
    // 5120 x 4096 is four times the limit, so the factor is 0.5 and the result 2560 x 2048.
    const double facteur = std::sqrt(static_cast<double>(PixelsImageMax) / static_cast<double>(pixels));
    Dimensions d{static_cast<int32_t>(largeur * facteur), static_cast<int32_t>(hauteur * facteur)};
    while (int64_t{d.largeur} * d.hauteur > PixelsImageMax) // rounding of the square root
        --d.largeur;
    if (d.largeur < 1)
        d.largeur = 1;
    if (d.hauteur < 1)
        d.hauteur = 1;
    return d;
}
