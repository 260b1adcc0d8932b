/*
 * Draws the title-bar icons in code, so they need no picture files. ImageIconeTitre starts from a
 * transparent square, chooses the drawing by name and returns the finished pixmap. Paired names
 * share a shape and differ in colour or, for sound, in the mark beside the loudspeaker.
 */
#include "viewer/shell/voies/icones_titres.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Cote = 16;

// Leaves the painter without a pen and with a white brush, so the caller must set both again
// before drawing outlines.
void HautParleur(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(2, 6, 3, 4);
    p.drawPolygon(QPolygon({{5, 6}, {9, 2}, {9, 14}, {5, 10}}));
}

} // namespace

QPixmap ImageIconeTitre(const QString& racine)
{
    QPixmap image(Cote, Cote);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (racine == "Rec" || racine == "NoRec") {
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(racine == "Rec" ? QColor(220, 0, 0) : QColor(90, 90, 90));
        // 2.5 + 11 = 13.5, which leaves the same 2.5 margin on both sides of the 16 pixel square.
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    } else if (racine == "Alarme" || racine == "NoAlarme") {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(racine == "Alarme" ? QColor(255, 40, 0) : QColor(255, 170, 0));
        p.drawPolygon(QPolygonF({{8, 1.5}, {14.5, 14}, {1.5, 14}}));
        p.drawLine(QPointF(8, 6), QPointF(8, 10));
        p.drawPoint(QPointF(8, 12));
    } else if (racine == "Son" || racine == "NoSon") {
        HautParleur(p);
        p.setBrush(Qt::NoBrush);
        if (racine == "Son") {
            p.setPen(QPen(QColor(120, 230, 120), 1.5));
            // Qt counts arc angles in sixteenths of a degree: from -60 degrees over a span of 120,
            // the curve bulges to the right, away from the loudspeaker.
            p.drawArc(QRectF(7, 4, 6, 8), -60 * 16, 120 * 16);
        } else {
            p.setPen(QPen(QColor(230, 60, 60), 1.5));
            p.drawLine(QPointF(10.5, 5.5), QPointF(14.5, 10.5));
            p.drawLine(QPointF(14.5, 5.5), QPointF(10.5, 10.5));
        }
    } else if (racine == "Photo") {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(200, 200, 200));
        p.drawRoundedRect(QRectF(1.5, 4.5, 13, 9), 2, 2);
        p.drawRect(QRectF(5.5, 2.5, 5, 2));
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QRectF(5, 6, 6, 6));
    } else if (racine == "Zoom") {
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 2, 8, 8));
        p.setPen(QPen(Qt::white, 2.5));
        p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    } else {
        // A null pixmap, not a transparent one, so a caller can detect an unknown name with
        // isNull().
        return {};
    }
    return image;
}
