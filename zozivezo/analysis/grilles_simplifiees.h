#pragma once
// The grids of the simplified analysis: the activity values of the last reply, the vote over
// the previous value grids and the neighbour filter that gives the detection grid.
#include <array>
#include <atomic>
#include <cstdint>

constexpr int CotesGrille = 16;
constexpr int NbGrillesHistorique = 20;

using GrilleOctets = std::array<std::array<uint8_t, CotesGrille>, CotesGrille>;
using GrilleValeurs = std::array<std::array<uint32_t, CotesGrille>, CotesGrille>;
// Row-major cells read by the motion page from the main thread while the loop writes them.
using GrilleDetectionPartagee = std::array<std::atomic<uint8_t>, CotesGrille * CotesGrille>;

struct GrillesVote {
    GrilleValeurs ValeursGrille{};
    GrilleOctets GrilleMajorite{};
    std::array<GrilleValeurs, NbGrillesHistorique> HistoriqueGrilles{};
};

// Clears the history and the vote's result (start of the loop).
void EffaceGrilles(GrillesVote& g);

// A cell is set when, over the current value and min(nbGrilles, 20) previous ones, at least
// m / 2 are above the threshold (unsigned comparisons); the current values then enter the
// history at its front.
void VoteMajorite(GrillesVote& g, uint32_t nbGrilles, uint32_t seuil);

// Set cells of the vote among the eight neighbours inside the grid.
int32_t CompteVoisinsActifs(const GrilleOctets& majorite, int ligne, int colonne);

// The detection grid: cells set by the vote that have at least one set neighbour.
void FiltreVoisins(const GrilleOctets& majorite, GrilleDetectionPartagee& detection);
