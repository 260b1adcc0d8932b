#include "viewer/shell/annexes/masque_couleur.h"

#include <QRegion>
#include <vector>

namespace {

// The pixels of `image` that differ from `cle`, as runs of each row: one band per row, so the
// runs are already in the order a region keeps them.
QRegion RegionHorsCle(const QImage& image, QRgb cle)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<QRect> runs;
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
            runs.emplace_back(debut, y, x - debut, 1);
        }
    }
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

} // namespace

void MasqueCouleurCle(QWidget& fenetre, const QImage& image, QColor cle)
{
    const QRegion region = RegionHorsCle(image, cle.rgb());
    // An empty mask would remove the mask and show every pixel: a picture all of the key colour
    // gets a mask outside the window instead, which shows none.
    fenetre.setMask(region.isEmpty() ? QRegion(-1, -1, 1, 1) : region);
}
