#pragma once
// The colour bands of the gradient push button, computed apart from any painting.
#include <cstdint>
#include <vector>

namespace zr8 {

// One filled rectangle: right and bottom exclusive; colour 0x00BBGGRR.
struct BandeBouton {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    uint32_t Rgb = 0;
    bool operator==(const BandeBouton&) const = default;
};

struct BandesBouton {
    std::vector<BandeBouton> Hautes; // from the top colour down to the bottom colour
    std::vector<BandeBouton> Basses; // from the bottom colour back toward the top colour
    BandeBouton Bas;                 // the bottom strip
};

// Bands of a button of `largeur` x `hauteur` pixels with press offset `decalage` (0 or 3),
// between the RGB colours `rgbDe` (top) and `rgbA`. Heights whose band count is zero
// keep the start colour of their bands instead of dividing by zero.
BandesBouton CalculeBandesBouton(int largeur, int hauteur, int decalage, uint32_t rgbDe, uint32_t rgbA);

} // namespace zr8
