#pragma once
// The picture of the motion re-analysis tab: the played picture stretched over the control, the
// mouse presses, moves and releases that draw the zone, and the red frame of the zone, whose
// release clears it.
#include <QFrame>
#include <QImage>
#include <QWidget>
#include <functional>

class ImageAnalyse : public QWidget {
public:
    explicit ImageAnalyse(QWidget* parent = nullptr);

    // The picture shown (its own size; painted stretched).
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }
    void RemetImage(const QImage& image);
    // The picture's size, the control's when it shows none.
    QSize TailleImage() const;

    std::function<void(QPoint)> OnMouseDown, OnMouseMove, OnMouseUp;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage image_;
};

// The red 2-pixel frame, transparent inside.
class CadreZone : public QFrame {
public:
    explicit CadreZone(QWidget* parent = nullptr);
    std::function<void()> OnMouseUp;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};
