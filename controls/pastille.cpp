/*
 * Paints a colour swatch and reports mouse releases on it. The setters store the new value and
 * call update(), so it shows at the next paintEvent.
 */
#include "controls/pastille.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace zr8 {

Pastille::Pastille(QWidget* parent, TColor couleur) : QWidget(parent), couleur_(couleur) {}

void Pastille::FixeCouleur(TColor couleur)
{
    couleur_ = couleur;
    update();
}

void Pastille::FixeEpaisseurCrayon(int epaisseur)
{
    // Zero or a negative thickness becomes 1, so the outline never vanishes.
    epaisseur_ = std::max(epaisseur, 1);
    update();
}

void Pastille::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int e = epaisseur_, l = width(), h = height();
    // With e = 2, a 20 x 10 swatch gets a 16 x 6 fill starting at (2, 2).
    p.fillRect(rect().adjusted(e, e, -e, -e), versQColor(couleur_));
    // The outline in four bands: a colour that paints nothing leaves the ground inside.
    const QRect bords[] = {{0, 0, l, e}, {0, h - e, l, e}, {0, e, e, h - 2 * e}, {l - e, e, e, h - 2 * e}};
    for (const QRect& bord : bords)
        p.fillRect(bord, Qt::black);
}

void Pastille::mouseReleaseEvent(QMouseEvent* evenement)
{
    QWidget::mouseReleaseEvent(evenement);
    if (OnMouseUp)
        OnMouseUp();
}

} // namespace zr8
