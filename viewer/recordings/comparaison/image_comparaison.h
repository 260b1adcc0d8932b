#pragma once
// A picture control of the comparison dialog: shows its BMP picture stretched over its whole
// surface and passes the pointer's clicks and moves to the dialog.
#include <QWidget>
#include <functional>

#include "viewer/recordings/comparaison/images_comparaison.h"

class ImageComparaison : public QWidget, public SurfaceComparaison {
public:
    explicit ImageComparaison(QWidget* parent = nullptr);
    const std::vector<uint8_t>& Bmp() const override { return bmp_; }
    void ChargeBmp(std::vector<uint8_t> bmp) override;

    std::function<void()> OnClick, OnDblClick;
    std::function<void(QPoint)> OnMouseMove;
    std::function<void(Qt::MouseButton, QPoint)> OnMouseDown;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    std::vector<uint8_t> bmp_;
};
