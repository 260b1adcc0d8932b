/*
 * Paints a coloured square with a black mitred border of adjustable width, and reports a mouse
 * release through a callback that may be left unset.
 */
#include "zozivezo/pages/analyse/pastille_region.h"

#include <QMouseEvent>
#include <QPainter>

PastilleRegion::PastilleRegion(QWidget* parent, QColor couleur) : QWidget(parent), couleur_(couleur)
{
    resize(21, 21);
}

void PastilleRegion::FixeLargeurStylo(int largeur)
{
    largeurStylo_ = largeur;
    update();
}

void PastilleRegion::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), couleur_);
    QPen stylo(Qt::black, largeurStylo_);
    stylo.setJoinStyle(Qt::MiterJoin);
    peintre.setPen(stylo);
    // The pen is centred on its path, so the rectangle moves in by half the width: a pen of 3
    // gives d = 1 and the outline stays within the 21 pixels.
    const int d = largeurStylo_ / 2;
    peintre.drawRect(rect().adjusted(d, d, -d - 1, -d - 1));
}

void PastilleRegion::mouseReleaseEvent(QMouseEvent* evenement)
{
    QWidget::mouseReleaseEvent(evenement);
    if (OnMouseUp)
        OnMouseUp();
}
