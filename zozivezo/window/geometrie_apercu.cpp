/*
 * Halves each size separately before subtracting: W 100 and w 21 give 50 - 10 = 40.
 */
#include "zozivezo/window/geometrie_apercu.h"

PointTexte PositionTexteCentre(int32_t W, int32_t H, int32_t w, int32_t h)
{
    return {W / 2 - w / 2, H / 2 - h / 2};
}
