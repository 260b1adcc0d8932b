#pragma once
// Readable text: the contrast ratio of two colours (relative luminance, 1 to 21) and the
// colour a text takes so that it reads on its background (at least 4.5:1).
#include "controls/tcolor.h"

namespace zr8 {

constexpr double ContrasteMinimal = 4.5;
// What outlines a control or shows its state stands out from what is next to it by this much.
constexpr double ContrasteContour = 3.0;

double contraste(const QColor& a, const QColor& b);

// `texte` when it reads on `fond`; else `repli` when that reads; else black or white,
// whichever reads better.
QColor couleurLisible(const QColor& texte, const QColor& fond, const QColor& repli);
TColor couleurLisible(TColor texte, TColor fond, TColor repli);
// `texte` when it reads on `fond`; else its own hue, darkened on a light background or lightened
// on a dark one, just enough to read: a red stays a red, a yellow turns olive on light grey.
QColor nuanceLisible(const QColor& texte, const QColor& fond);
// `texte` over a gradient from `debut` to `fin`: its own readable shade where one reads on both
// ends, else black or white, whichever reads better on the worse end.
QColor nuanceLisibleSurDegrade(const QColor& texte, const QColor& debut, const QColor& fin);
TColor nuanceLisibleSurDegrade(TColor texte, TColor debut, TColor fin);
// An outline on `fond`: `prefere` when it stands out by ContrasteContour; else the first shade
// from halfway between `fond` and `texte` towards `texte` that does; `texte` when none does.
QColor contourVisible(const QColor& prefere, const QColor& fond, const QColor& texte);

} // namespace zr8
