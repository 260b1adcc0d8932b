#pragma once
// The mosaics of a monitoring screen: the 18 layout texts indexed by the viewer's mosaic code,
// their reading into pane rectangles of an area, and the row of layout choices of the page.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

inline constexpr int NbCodesDisposition = 18;
inline constexpr int NbCasesEcran = 16;

// Pane rectangle in pixels of the mosaic area.
struct RectangleCase {
    int gauche = 0;
    int haut = 0;
    int largeur = 0;
    int hauteur = 0;
    bool operator==(const RectangleCase&) const = default;
};

// The layout text of a mosaic code; empty for codes 12, 13, 15, 16 and any code out of range.
std::string_view TexteDisposition(int32_t code);

// The panes of a layout text laid out in a W x H area: rectangle p (from 1, separated by ";")
// while it is not empty, 16 at most. Values are "n" or "n/d" fractions of the area, taken as a
// whole percentage, with the thirds correction that widens and shifts third-based panes.
std::vector<RectangleCase> LitDisposition(std::string_view texte, int largeur, int hauteur);

// One layout choice of the page's row: its code, its radio button and its picture.
struct ChoixDisposition {
    int32_t code;
    const char* bouton;
    const char* image;
};

// The 14 choices in the order of the row: codes 0 to 4, 14, 5 to 11, 17.
const std::array<ChoixDisposition, 14>& ChoixDispositions();
// The choice of a code; null for a code without layout text.
const ChoixDisposition* ChoixDeCode(int32_t code);
