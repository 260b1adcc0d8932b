/*
 * Translates exclusive right and bottom edges and top-left text positions into what QPainter
 * expects, and measures text with the same font metrics that place it.
 */
#include "controls/canevas.h"

#include <QFontMetrics>
#include <QPainter>

namespace zr8 {

void remplitRectangle(QPainter& canevas, int l, int t, int r, int b, TColor couleur)
{
    // The colour clNone means no fill at all, not a colour to convert.
    if (r > l && b > t && couleur != clNone)
        canevas.fillRect(QRect(l, t, r - l, b - t), versQColor(couleur));
}

void rectangleArrondi(QPainter& canevas, int x1, int y1, int x2, int y2, int coin)
{
    if (x2 - x1 < 2 || y2 - y1 < 2)
        return;
    // The corner is given as the ellipse's full size, while Qt wants the radius.
    const qreal rayon = coin / 2.0;
    // A one-pixel outline falls one pixel beyond the rectangle's size, hence the extra 1: from 0
    // to 10 it covers columns 0 to 9.
    canevas.drawRoundedRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), rayon, rayon);
}

void texteA(QPainter& canevas, int x, int y, const QString& texte, const Police& police)
{
    if (police.Color == clNone)
        return;
    canevas.setFont(police.Font);
    canevas.setPen(versQColor(police.Color));
    // Qt places text by its baseline, so the ascent is added to the top.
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

QImage imageTransparente(const QImage& image)
{
    if (image.isNull())
        return {};
    QImage resultat = image.convertToFormat(QImage::Format_ARGB32);
    // Read before the loop, which overwrites this very pixel on the last row.
    const QRgb transparente = resultat.pixel(0, resultat.height() - 1);
    for (int y = 0; y < resultat.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(resultat.scanLine(y));
        for (int x = 0; x < resultat.width(); ++x)
            if (ligne[x] == transparente)
                ligne[x] = qRgba(0, 0, 0, 0);
    }
    return resultat;
}

void cadreConception(QPainter& canevas, int largeur, int hauteur)
{
    canevas.setPen(QPen(Qt::black, 1, Qt::DashLine));
    canevas.setBrush(Qt::NoBrush);
    canevas.drawRect(0, 0, largeur - 1, hauteur - 1);
}

} // namespace zr8
