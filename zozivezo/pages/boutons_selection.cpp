#include "zozivezo/pages/boutons_selection.h"

#include <QPainter>

#include "controls/places.h"
#include "controls/qjv_bouton.h"

QImage ImageBoutonSelection(TColor gauche, TColor droite)
{
    QImage image(14, 14, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(0, 0, 7, 14, zr8::versQColor(gauche));
    p.fillRect(7, 0, 7, 14, zr8::versQColor(droite));
    p.setPen(Qt::black);
    p.drawRect(0, 0, 13, 13);
    return image;
}

TQJBouton* BoutonSelection(QWidget* parent, const char* nom, const QString& bulle, const QImage& image)
{
    auto* b = zr8::Nomme(new TQJBouton(parent), nom);
    b->setToolTip(bulle);
    b->setFixedSize(26, 24);
    b->SetImage(image);
    return b;
}
