#pragma once
// A region's colour swatch on the motion page: 21 x 21, filled in the colour the preview draws
// the region in, its outline 3 pixels wide while the region is the current one; a mouse
// release on it picks the region.
#include <QColor>
#include <QWidget>
#include <functional>

class PastilleRegion : public QWidget {
public:
    PastilleRegion(QWidget* parent, QColor couleur);

    int LargeurStylo() const { return largeurStylo_; }
    void FixeLargeurStylo(int largeur);
    std::function<void()> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    QColor couleur_;
    int largeurStylo_ = 1;
};
