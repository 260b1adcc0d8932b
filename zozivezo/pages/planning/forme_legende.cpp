/*
 * Draws a small fixed-size colour sample and passes mouse releases on to a callback. The setters
 * store their value and call update(), so the next paintEvent shows it.
 */
#include "zozivezo/pages/planning/forme_legende.h"

#include <QMouseEvent>
#include <QPainter>

FormeLegende::FormeLegende(const char* nom, QWidget* parent) : QWidget(parent)
{
    setObjectName(nom);
    setFixedSize(24, 14);
}

void FormeLegende::FixeCouleur(TColor couleur)
{
    couleur_ = couleur;
    update();
}

void FormeLegende::FixeEpaisseurCrayon(int epaisseur)
{
    // A width of 0 or less would leave no black outline.
    epaisseur_ = std::max(epaisseur, 1);
    update();
}

void FormeLegende::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // The inset leaves the black fill visible as the outline: thickness 2 keeps a 20 x 10 centre
    // out of 24 x 14.
    p.fillRect(rect().adjusted(epaisseur_, epaisseur_, -epaisseur_, -epaisseur_), zr8::versQColor(couleur_));
}

void FormeLegende::mouseReleaseEvent(QMouseEvent* evenement)
{
    QWidget::mouseReleaseEvent(evenement);
    if (OnMouseUp)
        OnMouseUp();
}
