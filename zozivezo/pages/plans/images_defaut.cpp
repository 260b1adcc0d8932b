/*
 * Paints the default icon pictures in code, so that they need no image file. Defaut takes the size
 * from taille, prepares a transparent pixmap and lets dessine paint the shapes on it. The
 * coordinates are mostly fixed numbers made for those sizes, so a size and its drawing must change
 * together. Nothing is cached: a call paints a new pixmap.
 */
#include "zozivezo/pages/plans/images_defaut.h"

#include <QPainter>

namespace plans {

namespace {

QSize taille(ImageDefaut image)
{
    switch (image) {
    case ImageDefaut::CamFixe:
        return {40, 24};
    case ImageDefaut::CamPtz:
        return {28, 40};
    case ImageDefaut::Interrupteur:
        return {32, 48};
    default:
        return {40, 40};
    }
}

void dessine(QPainter& p, ImageDefaut image, QSize t)
{
    // A pen 2 wide spreads one pixel on either side of the outline, hence the margin left around
    // the shapes.
    p.setPen(QPen(Qt::black, 2));
    switch (image) {
    case ImageDefaut::CamFixe: // a body and its lens
        p.setBrush(QColor(90, 130, 200));
        p.drawRect(2, 4, 26, 16);
        p.drawPolygon(QPolygon({QPoint(28, 8), QPoint(38, 3), QPoint(38, 21), QPoint(28, 16)}));
        break;
    case ImageDefaut::CamPtz: // a dome on its mount
        p.setBrush(QColor(90, 130, 200));
        p.drawRect(10, 1, 8, 10);
        p.drawEllipse(2, 10, 24, 28);
        break;
    case ImageDefaut::Interrupteur: // a switch plate and its lever
        p.setBrush(QColor(230, 230, 230));
        p.drawRoundedRect(2, 2, t.width() - 4, t.height() - 4, 4, 4);
        p.setBrush(QColor(200, 60, 60));
        // Centred by its numbers: 11 + 10 + 11 makes the width of 32.
        p.drawRect(11, 10, 10, 22);
        break;
    case ImageDefaut::Etat: // a lamp
        p.setBrush(QColor(80, 190, 80));
        p.drawEllipse(4, 4, 32, 32);
        break;
    case ImageDefaut::Bouton: // an arrow to another plan
    case ImageDefaut::Preset: // a target for a preset
        p.setBrush(QColor(240, 200, 60));
        p.drawRoundedRect(2, 2, 36, 36, 6, 6);
        if (image == ImageDefaut::Bouton)
            p.drawPolygon(QPolygon({QPoint(10, 14), QPoint(22, 14), QPoint(22, 8), QPoint(32, 20), QPoint(22, 32),
                                    QPoint(22, 26), QPoint(10, 26)}));
        else {
            p.drawEllipse(10, 10, 20, 20);
            p.drawEllipse(17, 17, 6, 6);
        }
        break;
    }
}

} // namespace

QPixmap Defaut(ImageDefaut image)
{
    const QSize t = taille(image);
    QPixmap pixmap(t);
    // A new pixmap has undefined content, so it is cleared before anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    dessine(p, image, t);
    return pixmap;
}

} // namespace plans
