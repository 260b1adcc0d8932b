#pragma once
// A picture shown whole in whatever room its label gets: scaled with its shape kept and centred
// on the label's background. Its size hint is the picture's own size, scaled down to fit the
// screen's available area (less the frame of its window, once known); its minimum a small one,
// so that the window that holds it can be made smaller than the picture.
#include <QLabel>

class ImageAjustee : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evenement) override;
};

// The size a picture of size propre is shown at inside zone: its own when it fits, else scaled
// down with its shape kept.
QSize TailleDansZone(QSize propre, QSize zone);
