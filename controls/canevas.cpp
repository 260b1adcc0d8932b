#include "controls/canevas.h"

#include <QFontMetrics>
#include <QPainter>

namespace zr8 {

void remplitRectangle(QPainter& canevas, int l, int t, int r, int b, TColor couleur)
{
    if (r > l && b > t && couleur != clNone)
        canevas.fillRect(QRect(l, t, r - l, b - t), versQColor(couleur));
}

void rectangleArrondi(QPainter& canevas, int x1, int y1, int x2, int y2, int coin)
{
    if (x2 - x1 < 2 || y2 - y1 < 2)
        return;
    const qreal rayon = coin / 2.0;
    canevas.drawRoundedRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), rayon, rayon);
}

void texteA(QPainter& canevas, int x, int y, const QString& texte, const Police& police)
{
    if (police.Color == clNone)
        return;
    canevas.setFont(police.Font);
    canevas.setPen(versQColor(police.Color));
    canevas.drawText(QPoint(x, y + QFontMetrics(police.Font).ascent()), texte);
}

int largeurTexte(const Police& police, const QString& texte)
{
    return QFontMetrics(police.Font).horizontalAdvance(texte);
}

int hauteurTexte(const Police& police)
{
    return QFontMetrics(police.Font).height();
}

} // namespace zr8
