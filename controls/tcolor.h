#pragma once
// TColor: a colour kept as the 32-bit value that records, settings and forms store
// (0x00BBGGRR; negative values name a system colour; clNone paints nothing).
// It becomes a QColor only where painting.
#include <cstdint>

#include <QColor>

using TColor = int32_t;

// Named colours used by the suite's forms and controls.
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// System colours: 0xFF000000 | index of the system colour table.
constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clBtnText = clSystemColor | 18;

namespace zr8 {

// The RGB value (0x00BBGGRR) of a colour: system colours through the fixed table of the
// Windows defaults (an index outside the table gives black); other values unchanged.
uint32_t ColorToRGB(TColor couleur);

inline int canalR(uint32_t rgb) { return static_cast<int>(rgb & 0xFF); }
inline int canalG(uint32_t rgb) { return static_cast<int>((rgb >> 8) & 0xFF); }
inline int canalB(uint32_t rgb) { return static_cast<int>((rgb >> 16) & 0xFF); }
// Joins three channels, each cut to its low 8 bits.
inline uint32_t rgbCanaux(int r, int g, int b)
{
    return (static_cast<uint32_t>(r) & 0xFF) | ((static_cast<uint32_t>(g) & 0xFF) << 8)
        | ((static_cast<uint32_t>(b) & 0xFF) << 16);
}

// The colour to paint with: fully transparent for clNone (so that nothing is painted),
// otherwise the opaque RGB colour.
QColor versQColor(TColor couleur);
// The TColor of an opaque QColor (alpha is dropped).
TColor depuisQColor(const QColor& couleur);

} // namespace zr8
