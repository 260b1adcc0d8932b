/*
 * Paints a label's picture scaled to the label with its shape kept, and gives a size hint that
 * lets the window around it fit on the screen.
 */
#include "viewer/shell/annexes/image_ajustee.h"

#include <QPainter>
#include <QScreen>

namespace {

constexpr QSize TailleMinimale(32, 24);

} // namespace

QSize TailleDansZone(QSize propre, QSize zone)
{
    // Sizes are only ever reduced: in a zone of 800x800, 1600x1200 becomes 800x600 and 160x120
    // stays. An empty size or zone leaves nothing to scale by.
    if (propre.isEmpty() || zone.isEmpty() || (propre.width() <= zone.width() && propre.height() <= zone.height()))
        return propre;
    return propre.scaled(zone, Qt::KeepAspectRatio);
}

QSize ImageAjustee::sizeHint() const
{
    const QPixmap image = pixmap();
    if (image.isNull())
        return TailleMinimale;
    const QSize propre = image.deviceIndependentSize().toSize();
    const QScreen* ecran = screen();
    if (ecran == nullptr)
        return propre;
    const QWidget* fenetre = window();
    // The title bar and borders come off the available area, so that the whole window fits and not
    // just the picture.
    const QSize cadre = fenetre->frameGeometry().size() - fenetre->geometry().size();
    return TailleDansZone(propre, ecran->availableGeometry().size() - cadre);
}

QSize ImageAjustee::minimumSizeHint() const
{
    return TailleMinimale;
}

void ImageAjustee::paintEvent(QPaintEvent*)
{
    const QPixmap image = pixmap();
    if (image.isNull())
        return;
    // Unlike the size hint, this also enlarges the picture when the label is larger than it.
    QRect place(QPoint(0, 0), image.size().scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(rect().center());
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    peintre.drawPixmap(place, image);
}
