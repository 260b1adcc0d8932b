#pragma once
// A chart view that zooms on a box drawn with the left button, moves the view with the right
// button and shows the whole curves again on a double click.
#include <QChartView>
#include <functional>

class VueCourbes : public QChartView {
public:
    explicit VueCourbes(QWidget* parent = nullptr);
    // The chart back to its whole curves (real size).
    void TailleReelle();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool translation_ = false;
    QPointF dernier_;
};
