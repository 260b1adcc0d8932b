#pragma once
// Text-to-background contrast as readability guidelines measure it (WCAG 2 relative luminance).
#include <QColor>

namespace zr8::test {

// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
double LuminanceRelative(const QColor& couleur);
// The contrast ratio of two colours, 1 (same) to 21 (black on white).
double RapportContraste(const QColor& a, const QColor& b);

} // namespace zr8::test
