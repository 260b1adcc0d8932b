#pragma once
// The door and counting lines of a camera as the analysis thread works them out: each line's
// equation and side, the last two points seen at each door, and the counting tracks of the last
// two counting pictures. Zero at creation; used by the camera's analysis thread only.
#include <array>
#include <cstdint>

#include "zozivezo/acquisition/reglages_analyse.h"

// Kinds of a line: not processed, vertical with the counting side right or left, sloped with
// the counting side below (larger y) or above.
constexpr int32_t LigneNonTraitee = 0;
constexpr int32_t LigneVerticaleDroite = 1;
constexpr int32_t LigneVerticaleGauche = 2;
constexpr int32_t LigneDessous = 3;
constexpr int32_t LigneDessus = 4;

constexpr int NombrePistes = 10;

struct PointLigne {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const PointLigne&) const = default;
};

// A blob of a counting picture: its centre and box size (all 0 when there was no blob).
struct Piste {
    int32_t x = 0;
    int32_t y = 0;
    int32_t largeur = 0;
    int32_t hauteur = 0;
};

struct EtatLignes {
    std::array<int32_t, NombreLignesAnalyse> GenreLigne{};
    // Slope, or the x position of a vertical line; intercept (y at x = 0).
    std::array<double, NombreLignesAnalyse> PenteLigne{};
    std::array<double, NombreLignesAnalyse> OrdonneeLigne{};
    std::array<PointLigne, NombreLignesAnalyse> DernierPoint{};
    std::array<PointLigne, NombreLignesAnalyse> AvantDernierPoint{};
    std::array<Piste, NombrePistes> Pistes{};
    std::array<Piste, NombrePistes> PistesPrecedentes{};
};
