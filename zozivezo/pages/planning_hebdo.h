#pragma once
// PlanningHebdo, the weekly schedule: 7 rows of 96 quarter-hour bytes, row after row (0 Monday
// ... 5 Saturday, 6 Sunday and public holidays); byte q of a row is the quarter-hour that starts
// at q div 4 h (q mod 4) x 15 min. 0 is off, any other value on; the editor writes 1.
// These are the editor's rules on the bytes and on the pixels of its day grids, without widgets.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

inline constexpr int NbJoursPlanning = 7;
inline constexpr int NbQuartsJour = 96;
inline constexpr int TaillePlanning = NbJoursPlanning * NbQuartsJour; // 672

using PlanningHebdo = std::array<uint8_t, TaillePlanning>;

// The widths of a quarter-hour cell the editor tries, widest first.
inline constexpr int LargeurCelluleMax = 10;
inline constexpr int LargeurCelluleMin = 7;

inline constexpr bool QuartActif(uint8_t valeur) { return valeur != 0; }

// The cells a selection covers: rows premier to dernier (row `jour`, or all seven with
// `tousJours`) and columns gauche to droite cut to the day; nothing when the row is outside the
// week.
struct BornesSelection {
    int premier, dernier, gauche, droite;
};
std::optional<BornesSelection> BornesSelectionQuarts(int jour, int gauche, int droite, bool tousJours);

// Columns gauche to droite (both included) of row `jour`, or of all seven rows with `tousJours`,
// take `valeur`. Columns outside the day and a row outside the week are left alone.
void AppliqueSelection(PlanningHebdo& planning, int jour, int gauche, int droite, bool tousJours, uint8_t valeur);

// True when all 672 bytes are 0.
bool PlanningVide(const PlanningHebdo& planning);

// The start of quarter-hour column `colonne` as "%02dH%02d"; past the last column of the day
// the hour reads 00, so the end of the day is "00H00".
std::string TexteHeureColonne(int colonne);
// The quarter-hour at pixel x of a day grid whose cells are `largeurCellule` wide and separated
// by a 1-pixel line, as "%02dH%02d"; past the last quarter of the day the hour reads 00.
std::string TexteQuartHeure(int x, int largeurCellule);
// The start and end of the selected run of columns gauche to droite: "08H00 12H30".
std::string TexteSelectionQuarts(int gauche, int droite, int largeurCellule);

// The widest cell (10 down to 7) for which the grid, whose left edge is at `gaucheGrille`, fits
// in `largeurDisponible` (gaucheGrille + 96 x w + 102 at most); nullopt when none fits.
std::optional<int> LargeurCelluleQuiTient(int gaucheGrille, int largeurDisponible);
// Width of a day grid and of the hour ruler for a cell width: 96 cells, their lines and borders.
inline constexpr int LargeurGrilleJour(int largeurCellule) { return 96 * largeurCellule + 99; }
// Width of one hour on the ruler: four cells and their lines.
inline constexpr int LargeurHeure(int largeurCellule) { return 4 * largeurCellule + 4; }

// Left edge of the hover label for the pointer at `x` (the label's parent coordinates): right of
// the pointer while the column index k is at most 80, else left of it, so that it stays near the
// pointer at the end of the day.
int GaucheStatus(int x, int k, int largeurStatus);
