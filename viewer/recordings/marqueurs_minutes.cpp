#include "viewer/recordings/marqueurs_minutes.h"

MarqueursMinutes::MarqueursMinutes(QWidget* curseur)
{
    const int largeur = curseur ? curseur->width() : 0;
    for (int minute = 0; minute < NombreMarqueursMinutes; ++minute) {
        auto* marque = new QFrame(curseur);
        marque->setObjectName(QString("Minute%1").arg(minute));
        marque->setFrameShape(QFrame::VLine);
        marque->setGeometry(minute * largeur / NombreMarqueursMinutes, 0, 2, 6);
        marqueurs_[minute] = marque;
    }
}

MarqueursMinutes::~MarqueursMinutes()
{
    for (QFrame* marque : marqueurs_)
        delete marque;
}
