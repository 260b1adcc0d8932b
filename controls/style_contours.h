#pragma once
// The application's style with check box and radio button indicators that stand out from their
// background: on a dark look the default outline (a darker shade of the background) vanishes.
#include <QProxyStyle>

namespace zr8 {

class StyleContours : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // One instance living with the application, for widgets to share.
    static StyleContours* Instance();
};

// Gives `fenetre`'s check boxes and radio buttons (those it holds now) the style above.
void ContoursLisibles(QWidget& fenetre);

} // namespace zr8
