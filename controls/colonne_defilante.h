#pragma once
// A column that scrolls vertically when its controls are taller than the room it is given, and
// never sideways: it asks its layout for its content's width plus the scroll bar's.
#include <QScrollArea>

class ColonneDefilante : public QScrollArea {
public:
    // `contenu` becomes the scrolled widget; it fills the height when it fits.
    ColonneDefilante(QWidget* parent, QWidget* contenu);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    bool event(QEvent* e) override;
};
