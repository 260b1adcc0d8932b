#pragma once
// The monitor table of the viewer: up to 4 monitor rectangles, used to place the main window and
// by the two-monitor layouts, logged to "ecrans.log" of the program's folder.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

inline constexpr int NombreMaxEcrans = 4;

struct RectangleEcran {
    int32_t Haut = 0, Gauche = 0, Largeur = 0, Hauteur = 0;
};

struct TableEcrans {
    std::array<RectangleEcran, NombreMaxEcrans> Ecrans{};
    int32_t NbEcrans = 0;
};

TableEcrans& Ecrans();

// Fills the table from the monitors (at most 4; a negative left is kept as its absolute value)
// and rewrites "ecrans.log" in `base`: "%d écrans" then one "%d %d %d %d" line per monitor, CR LF.
// A log that cannot be written only loses its lines.
void EnumereEcrans(const std::vector<RectangleEcran>& moniteurs, const std::filesystem::path& base);
