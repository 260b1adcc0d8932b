/*
 * Converts zone positions between stored percents and panel pixels, one axis at a time.
 */
#include "zozivezo/pages/lecture_plaques/positions_zones.h"

namespace {

constexpr int NbFractions = 6;

int32_t versPixels(int32_t pourcent, int taille) { return int32_t(int64_t(pourcent) * taille / 100); }

int32_t versPourcent(int pixels, int taille)
{
    if (taille < 1)
        return 0;
    // 33 % of a 250 pixel panel loads as 82 pixels; saving gives (8200 + 125) / 250 = 33, where
    // plain truncation would give 32.
    const int64_t p = int64_t(pixels) * 100;
    // Nearest, halves away from zero.
    return int32_t((p >= 0 ? p + taille / 2 : p - taille / 2) / taille);
}

} // namespace

QPoint PixelsDepuisPourcents(int32_t x, int32_t y, QSize panneau)
{
    return {versPixels(x, panneau.width()), versPixels(y, panneau.height())};
}

QPoint PourcentsDepuisPixels(QPoint position, QSize panneau)
{
    return {versPourcent(position.x(), panneau.width()), versPourcent(position.y(), panneau.height())};
}

int IndexFractionAffiche(int32_t index) { return index >= 0 && index < NbFractions ? index : -1; }
