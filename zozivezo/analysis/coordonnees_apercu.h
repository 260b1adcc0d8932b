#pragma once
// Coordinates of the preview drawing. The pages keep their region and door points in percent
// of the picture; the analysis results refer to the analysed picture. Both become pixels of the
// bitmap drawn on. Every division truncates toward zero.
#include <cstdint>

#include "zozivezo/acquisition/etat_lignes.h"

// (largeur × x / 100, hauteur × y / 100) of a largeur × hauteur bitmap.
PointLigne PointPourcent(int32_t x, int32_t y, int32_t largeur, int32_t hauteur);

// Ten times the ratio of the bitmap to the analysed picture on each axis.
struct FacteursAnalyse {
    int32_t fx = 0;
    int32_t fy = 0;
    // False when an analysed side is 0: nothing is drawn from the results.
    bool Connus = false;
};
// fx = largeurBitmap × 10 / largeurAnalyse, fy likewise; both 0 when either analysed side is 0.
FacteursAnalyse FacteursDe(int32_t largeurBitmap, int32_t hauteurBitmap, int32_t largeurAnalyse,
                           int32_t hauteurAnalyse);

// (X × fx / 10, Y × fy / 10): a point, or a width and height, of the analysed picture in pixels.
PointLigne PointAnalyse(int32_t x, int32_t y, const FacteursAnalyse& f);
