#include "controls/tcolor.h"

#include <array>

namespace zr8 {

namespace {

constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

// Default system colours of Windows, by system colour index.
constexpr std::array<uint32_t, 31> kCouleursSysteme = {
    rgb(200, 200, 200), // 0 scroll bar
    rgb(0, 0, 0),       // 1 desktop
    rgb(153, 180, 209), // 2 active caption
    rgb(191, 205, 219), // 3 inactive caption
    rgb(240, 240, 240), // 4 menu
    rgb(255, 255, 255), // 5 window
    rgb(100, 100, 100), // 6 window frame
    rgb(0, 0, 0),       // 7 menu text
    rgb(0, 0, 0),       // 8 window text
    rgb(0, 0, 0),       // 9 caption text
    rgb(180, 180, 180), // 10 active border
    rgb(244, 247, 252), // 11 inactive border
    rgb(171, 171, 171), // 12 application workspace
    rgb(0, 120, 215),   // 13 highlight
    rgb(255, 255, 255), // 14 highlight text
    rgb(240, 240, 240), // 15 button face
    rgb(160, 160, 160), // 16 button shadow
    rgb(109, 109, 109), // 17 grey text
    rgb(0, 0, 0),       // 18 button text
    rgb(0, 0, 0),       // 19 inactive caption text
    rgb(255, 255, 255), // 20 button highlight
    rgb(105, 105, 105), // 21 3D dark shadow
    rgb(227, 227, 227), // 22 3D light
    rgb(0, 0, 0),       // 23 tooltip text
    rgb(255, 255, 225), // 24 tooltip background
    rgb(0, 0, 0),       // 25 (unused)
    rgb(0, 102, 204),   // 26 hot-tracked item
    rgb(185, 209, 234), // 27 active caption gradient
    rgb(215, 228, 242), // 28 inactive caption gradient
    rgb(51, 153, 255),  // 29 menu highlight
    rgb(240, 240, 240), // 30 menu bar
};

} // namespace

uint32_t ColorToRGB(TColor couleur)
{
    if (couleur >= 0)
        return static_cast<uint32_t>(couleur);
    const uint32_t index = static_cast<uint32_t>(couleur) & 0xFF;
    return index < kCouleursSysteme.size() ? kCouleursSysteme[index] : 0;
}

QColor versQColor(TColor couleur)
{
    if (couleur == clNone)
        return QColor(0, 0, 0, 0);
    const uint32_t v = ColorToRGB(couleur);
    return QColor(canalR(v), canalG(v), canalB(v));
}

TColor depuisQColor(const QColor& couleur)
{
    return static_cast<TColor>(rgbCanaux(couleur.red(), couleur.green(), couleur.blue()));
}

} // namespace zr8
