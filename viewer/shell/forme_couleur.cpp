/*
 * Draws a fixed-size swatch in the stored colour with a black outline and passes mouse releases to
 * an optional callback.
 */
#include "viewer/shell/forme_couleur.h"

#include <QPainter>

#include "controls/tcolor.h"

TShape::TShape(QWidget* parent) : QWidget(parent)
{
    setFixedSize(40, 20);
}

void TShape::SetCouleur(int32_t couleur)
{
    couleur_ = couleur;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), zr8::versQColor(couleur_));
    peintre.setPen(Qt::black);
    // Qt's outline extends one pixel past the rectangle's size.
    peintre.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TShape::mouseReleaseEvent(QMouseEvent*)
{
    if (OnMouseUp)
        OnMouseUp();
}
