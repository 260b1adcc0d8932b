#pragma once
// The recording schedule of one camera as the schedule page edits it, without widgets: per day
// three rows of 96 quarter-hours. Row 0 holds the permanent recording rate (0..25), row 1 the
// alarm flag (0/1), row 2 the detection kind (0 none, 1 motion, 2 suspect object, 3 wrong way,
// 4 plate). The camera record keeps them as seven weekly layers; the load composes the rows
// from the layers and the save decomposes them again.
#include <array>
#include <cstdint>
#include <string>

#include "zozivezo/pages/planning_hebdo.h"
#include "libs/store/enregistrements/parametres_camera.h"

inline constexpr int NbLignesPlanning = 3;
enum LignePlanning { LignePermanent = 0, LigneAlarme = 1, LigneDetection = 2 };
enum GenreDetection : uint8_t { SansDetection, DetectionMouvement, DetectionObjet, DetectionSens, DetectionPlaque };
inline constexpr int NbGenresDetection = 4;

struct GrillePlanning {
    std::array<uint8_t, NbJoursPlanning * NbLignesPlanning * NbQuartsJour> octets{};

    uint8_t& at(int jour, int ligne, int quart) { return octets[std::size_t(index(jour, ligne, quart))]; }
    uint8_t at(int jour, int ligne, int quart) const { return octets[std::size_t(index(jour, ligne, quart))]; }
    bool operator==(const GrillePlanning&) const = default;

private:
    static int index(int jour, int ligne, int quart) { return (jour * NbLignesPlanning + ligne) * NbQuartsJour + quart; }
};

// Row 0 from the permanent layer; row 1 set where either alarm layer is; row 2 the last detection
// layer set in the order motion, object, wrong way, plate.
GrillePlanning ChargeGrillePlanning(const ParametresCamera& camera);
// The permanent layer from row 0, both alarm layers from row 1, and for each quarter of row 2
// with kind k the layer of kind k := k and the three others 0. The layer at 5505 and every other
// byte are left as they were.
void EcritGrillePlanning(const GrillePlanning& grille, ParametresCamera& camera);

// Rows haut to bas and columns gauche to droite of day `jour` (or of every day) take the row's
// value: row 0 the rate, row 1 the flag, row 2 the kind; `efface` puts 0 everywhere instead.
struct ValeursAjout {
    uint8_t Vitesse = 10;
    uint8_t Genre = DetectionMouvement;
};
void AppliqueSelectionPlanning(GrillePlanning& grille, int jour, int haut, int bas, int gauche, int droite,
                               bool tousJours, const ValeursAjout& valeurs, bool efface);

// True when any alarm quarter is set.
bool AlarmesPlanifiees(const GrillePlanning& grille);

// A row-0 cell starts a run at column 0 or where its left neighbour differs.
bool DebutSerie(const GrillePlanning& grille, int jour, int quart);

// The cell colours, as the platform colour values 0x00BBGGRR.
inline constexpr int32_t CouleurBlanche = 0xFFFFFF;
inline constexpr int32_t CouleurPermanent = 0xFF8080;    // RGB (128, 128, 255)
inline constexpr int32_t CouleurDebutSerie = 0xFFFF80;   // RGB (128, 255, 255)
inline constexpr int32_t CouleurAlarme = 0x0000FF;       // red
inline constexpr int32_t CouleurSelectionPlanning = 0x800000; // navy
inline constexpr int32_t CouleurLacunePlanning = 0xFF0000;    // blue
inline constexpr int32_t CouleurVidePlanning = 0xFFE8E8;      // RGB (232, 232, 255)
// Kind 1..4: yellow, green, magenta, cyan; 0 gives the empty colour.
int32_t CouleurGenre(int genre);

// The colour of cell (jour, ligne, quart) for a camera of `compression` (0 MPEG-4: no run starts).
int32_t CouleurCellule(const GrillePlanning& grille, int jour, int ligne, int quart, int32_t compression,
                      bool selectionnee, bool lacunes);
// The run number written in the cell: only on MJPEG (compression 1), row 0, a non-zero run start.
bool NumeroSerieVisible(const GrillePlanning& grille, int jour, int ligne, int quart, int32_t compression);
