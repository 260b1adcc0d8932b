#pragma once
// The application's style with check box and radio button indicators that stand out from their
// background, the check boxes of lists and tables included: on a dark look the default outline
// (a darker shade of the background) vanishes, and on a light page it is too faint. Its palette's
// selection colour is deep enough for the selected text (a progress bar's text, a chosen row) to
// read on it.
#include <QProxyStyle>

namespace zr8 {

class StyleContours : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void polish(QPalette& palette) override;
    using QProxyStyle::polish;
};

// Makes the style above the application's, once: every window the program opens gets it.
void InstalleStyleContours();

} // namespace zr8
