#include "viewer/shell/masque_couleur.h"

#include <QBitmap>
#include <QRegion>

void MasqueCouleurCle(QWidget& fenetre, const QImage& image, QColor cle)
{
    const QImage masque = image.convertToFormat(QImage::Format_RGB32).createMaskFromColor(cle.rgb(), Qt::MaskOutColor);
    fenetre.setMask(QRegion(QBitmap::fromImage(masque)));
}
