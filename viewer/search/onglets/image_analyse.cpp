/*
 * Shows a picture stretched over its control and hands mouse events to optional callbacks set by
 * the owner. Each handler tests its callback first, since calling an empty std::function throws.
 */
#include "viewer/search/onglets/image_analyse.h"

#include <QMouseEvent>
#include <QPainter>

ImageAnalyse::ImageAnalyse(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(false);
    setAutoFillBackground(false);
}

void ImageAnalyse::RemetImage(const QImage& image)
{
    image_ = image.convertToFormat(QImage::Format_RGB32);
    update();
}

QSize ImageAnalyse::TailleImage() const
{
    return image_.isNull() ? size() : image_.size();
}

void ImageAnalyse::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (image_.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawImage(rect(), image_);
}

void ImageAnalyse::mousePressEvent(QMouseEvent* e)
{
    // The point is in control coordinates, not picture ones: on a 320x240 control showing a
    // 640x480 picture, a press at (160,120) falls on the picture's pixel (320,240).
    if (OnMouseDown)
        OnMouseDown(e->position().toPoint());
}

void ImageAnalyse::mouseMoveEvent(QMouseEvent* e)
{
    if (OnMouseMove)
        OnMouseMove(e->position().toPoint());
}

void ImageAnalyse::mouseReleaseEvent(QMouseEvent* e)
{
    if (OnMouseUp)
        OnMouseUp(e->position().toPoint());
}

CadreZone::CadreZone(QWidget* parent) : QFrame(parent)
{
    setStyleSheet("border: 2px solid red; background: transparent;");
}

void CadreZone::mouseReleaseEvent(QMouseEvent*)
{
    if (OnMouseUp)
        OnMouseUp();
}
