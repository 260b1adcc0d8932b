/*
 * Scales points and sizes with whole-number arithmetic: the products are formed in 64 bits, and
 * the ratios are carried as tenths to keep one decimal.
 */
#include "zozivezo/analysis/coordonnees_apercu.h"

#include <algorithm>
#include <limits>

namespace {

// a × b / c in 64 bits, brought back into 32 bits (stored values may be anything).
int32_t produitQuotient(int32_t a, int32_t b, int32_t c)
{
    const int64_t v = int64_t(a) * b / c;
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

PointLigne PointPourcent(int32_t x, int32_t y, int32_t largeur, int32_t hauteur)
{
    return {produitQuotient(largeur, x, 100), produitQuotient(hauteur, y, 100)};
}

FacteursAnalyse FacteursDe(int32_t largeurBitmap, int32_t hauteurBitmap, int32_t largeurAnalyse, int32_t hauteurAnalyse)
{
    // Avoids a division by zero; the default result has Connus false.
    if (largeurAnalyse == 0 || hauteurAnalyse == 0)
        return {};
    // A 1920-wide bitmap over a 704-wide analysed picture gives 19200 / 704 = 27, so x = 100 lands
    // on 270.
    return {produitQuotient(largeurBitmap, 10, largeurAnalyse), produitQuotient(hauteurBitmap, 10, hauteurAnalyse), true};
}

PointLigne PointAnalyse(int32_t x, int32_t y, const FacteursAnalyse& f)
{
    return {produitQuotient(x, f.fx, 10), produitQuotient(y, f.fy, 10)};
}
