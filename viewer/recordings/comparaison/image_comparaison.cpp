/*
 * Keeps one BMP in memory, paints it stretched over the widget and forwards mouse events to
 * whichever callbacks have been set.
 */
#include "viewer/recordings/comparaison/image_comparaison.h"

#include <QMouseEvent>
#include <QPainter>

#include "libs/codec/entete_bmp.h"

ImageComparaison::ImageComparaison(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to cover the whole surface, with black
    // when there is no picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageComparaison::ChargeBmp(std::vector<uint8_t> bmp)
{
    bmp_ = std::move(bmp);
    update();
}

void ImageComparaison::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    const DimensionsBmp t = LitDimensionsBmp(bmp_);
    if (t.largeur == 0) {
        peintre.fillRect(rect(), Qt::black);
        return;
    }
    // Bottom-up BGR rows: read as a picture upside down, then turned over.
    const QImage image(bmp_.data() + TailleEnteteBmp, t.largeur, t.hauteur, t.largeur * 3, QImage::Format_BGR888);
    // The QImage only borrows the bytes of bmp_; mirrored returns a flipped copy.
    peintre.drawImage(rect(), image.mirrored(false, true));
}

void ImageComparaison::mousePressEvent(QMouseEvent* e)
{
    if (OnMouseDown)
        OnMouseDown(e->button(), e->position().toPoint());
}

void ImageComparaison::mouseReleaseEvent(QMouseEvent* e)
{
    // A double click brings two releases, so OnClick runs twice around OnDblClick.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
        OnClick();
}

void ImageComparaison::mouseDoubleClickEvent(QMouseEvent*)
{
    if (OnDblClick)
        OnDblClick();
}

void ImageComparaison::mouseMoveEvent(QMouseEvent* e)
{
    if (OnMouseMove)
        OnMouseMove(e->position().toPoint());
}
