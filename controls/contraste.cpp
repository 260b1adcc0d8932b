/*
 * Measures how strongly two colours contrast and picks colours that stay readable on a background.
 * A measure runs through composante for each channel, luminance for each colour, then contraste
 * for the pair. The pickers compare that ratio with ContrasteMinimal or ContrasteContour and
 * return the preferred colour untouched when it passes. The TColor versions convert their
 * arguments and leave the decision to the QColor ones.
 */
#include "controls/contraste.h"

#include <algorithm>
#include <cmath>

namespace zr8 {

namespace {

// Turns a channel from 0 to 1 into linear light: a straight segment for the darkest values, a
// power curve above.
double composante(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * composante(rgb.redF()) + 0.7152 * composante(rgb.greenF()) + 0.0722 * composante(rgb.blueF());
}

} // namespace

double contraste(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    // Adding 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    // Swapping the two colours changes nothing.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor couleurLisible(const QColor& texte, const QColor& fond, const QColor& repli)
{
    if (contraste(texte, fond) >= ContrasteMinimal)
        return texte;
    if (contraste(repli, fond) >= ContrasteMinimal)
        return repli;
    // On any background the ratios of black and of white multiply to 21, so the better one reaches
    // at least about 4.58, just above ContrasteMinimal.
    return contraste(Qt::black, fond) >= contraste(Qt::white, fond) ? QColor(Qt::black) : QColor(Qt::white);
}

TColor couleurLisible(TColor texte, TColor fond, TColor repli)
{
    const QColor choisie = couleurLisible(versQColor(texte), versQColor(fond), versQColor(repli));
    if (choisie == versQColor(texte))
        return texte;
    if (choisie == versQColor(repli))
        return repli;
    return choisie == QColor(Qt::black) ? clBlack : clWhite;
}

QColor nuanceLisible(const QColor& texte, const QColor& fond)
{
    const QColor vers = contraste(Qt::black, fond) >= contraste(Qt::white, fond) ? QColor(Qt::black) : QColor(Qt::white);
    constexpr int Pas = 20;
    // Moves towards `vers` by 5 % a step; i = 0 tests `texte` itself and the last mix tried is 95
    // %, so the shade kept is the first, least altered one that reads.
    for (int i = 0; i < Pas; ++i) {
        const double t = double(i) / Pas;
        const QColor nuance = QColor::fromRgbF(float(texte.redF() + (vers.redF() - texte.redF()) * t),
                                               float(texte.greenF() + (vers.greenF() - texte.greenF()) * t),
                                               float(texte.blueF() + (vers.blueF() - texte.blueF()) * t));
        if (contraste(nuance, fond) >= ContrasteMinimal)
            return nuance;
    }
    return vers;
}

QColor nuanceLisibleSurDegrade(const QColor& texte, const QColor& debut, const QColor& fin)
{
    // The shade is worked out on the end where `texte` reads worse, then checked on the other,
    // since darkening or lightening for one end can spoil the other.
    const bool debutPire = contraste(texte, debut) <= contraste(texte, fin);
    const QColor nuance = nuanceLisible(texte, debutPire ? debut : fin);
    if (contraste(nuance, debutPire ? fin : debut) >= ContrasteMinimal)
        return nuance;
    const auto pire = [&](const QColor& c) { return std::min(contraste(c, debut), contraste(c, fin)); };
    return pire(Qt::black) >= pire(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

TColor nuanceLisibleSurDegrade(TColor texte, TColor debut, TColor fin)
{
    const QColor avant = versQColor(texte);
    const QColor lisible = nuanceLisibleSurDegrade(avant, versQColor(debut), versQColor(fin));
    return lisible == avant ? texte : depuisQColor(lisible);
}

QColor contourVisible(const QColor& prefere, const QColor& fond, const QColor& texte)
{
    if (contraste(prefere, fond) >= ContrasteContour)
        return prefere;
    constexpr int Pas = 10;
    // Tries 50 %, 60 % and so on up to 90 % of the way to `texte`, which is returned without a
    // test if they all fail.
    for (int i = Pas / 2; i < Pas; ++i) {
        const float t = float(i) / Pas;
        const QColor nuance = QColor::fromRgbF(fond.redF() + (texte.redF() - fond.redF()) * t,
                                               fond.greenF() + (texte.greenF() - fond.greenF()) * t,
                                               fond.blueF() + (texte.blueF() - fond.blueF()) * t);
        if (contraste(nuance, fond) >= ContrasteContour)
            return nuance;
    }
    return texte;
}

} // namespace zr8
