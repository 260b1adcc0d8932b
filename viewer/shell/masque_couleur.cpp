/*
 * Shapes a window to the part of an image that is not the key colour, by building a region row by
 * row and setting it as the widget's mask.
 */
#include "viewer/shell/masque_couleur.h"

#include <QRegion>

namespace {

// The pixels of `image` that differ from `cle`, as runs of each row.
QRegion RegionHorsCle(const QImage& image, QRgb cle)
{
    // A 32-bit format lets each row be read as QRgb; the 0xFFFFFF masks below leave alpha out of
    // the comparison.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QRegion region;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width();) {
            if ((ligne[x] & 0xFFFFFF) == (cle & 0xFFFFFF)) {
                ++x;
                continue;
            }
            const int debut = x;
            while (x < rgb.width() && (ligne[x] & 0xFFFFFF) != (cle & 0xFFFFFF))
                ++x;
            // In a row of 6 pixels with the key at 0, 1 and 5, the run starts at 2 and is 3 wide.
            region += QRect(debut, y, x - debut, 1);
        }
    }
    return region;
}

} // namespace

void MasqueCouleurCle(QWidget& fenetre, const QImage& image, QColor cle)
{
    fenetre.setMask(RegionHorsCle(image, cle.rgb()));
}
