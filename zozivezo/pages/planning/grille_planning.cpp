/*
 * Converts a camera's weekly layers to and from the three-row grid being edited, changes that grid
 * over a selection and decides how its cells look. Loading merges several layers into one value
 * per quarter, and saving spreads that value out again, so a load followed by a save can change
 * layers that overlapped. The drawing rules read only the grid and their arguments, and they share
 * DebutSerie so that run colours and run numbers agree on where a run begins.
 */
#include "zozivezo/pages/planning/grille_planning.h"

#include <algorithm>
#include <cstring>

namespace {

using P = ParametresCamera;

// The field's offset O is part of its type, and so is its size: a field that is not exactly
// TaillePlanning bytes does not match and fails to compile.
template <std::size_t O> const uint8_t* couche(const P& c, zr8::ChampOctets<O, TaillePlanning>) { return c.octets() + O; }
template <std::size_t O> uint8_t* couche(P& c, zr8::ChampOctets<O, TaillePlanning>) { return c.octets() + O; }

// The detection layers in kind order (kind k is entry k - 1).
std::array<const uint8_t*, NbGenresDetection> couchesDetection(const P& c)
{
    return {couche(c, P::ChampPlanningEnregistrement), couche(c, P::ChampPlanningObjets),
            couche(c, P::ChampPlanningSensInterdit), couche(c, P::ChampPlanningPlaques)};
}
std::array<uint8_t*, NbGenresDetection> couchesDetection(P& c)
{
    return {couche(c, P::ChampPlanningEnregistrement), couche(c, P::ChampPlanningObjets),
            couche(c, P::ChampPlanningSensInterdit), couche(c, P::ChampPlanningPlaques)};
}

} // namespace

GrillePlanning ChargeGrillePlanning(const ParametresCamera& camera)
{
    GrillePlanning g;
    const uint8_t* permanent = couche(camera, P::ChampPlanningPermanent);
    const uint8_t* alarmes = couche(camera, P::ChampPlanningAlarmes);
    const uint8_t* alarmesBis = couche(camera, P::ChampPlanningAlarmesBis);
    const auto detections = couchesDetection(camera);
    for (int d = 0; d < NbJoursPlanning; ++d)
        for (int q = 0; q < NbQuartsJour; ++q) {
            // Layers hold one row per day, without the grid's three rows: day 2, quarter 10 is
            // byte 2 * 96 + 10 = 202.
            const std::size_t i = std::size_t(d * NbQuartsJour + q);
            g.at(d, LignePermanent, q) = permanent[i];
            g.at(d, LigneAlarme, q) = (alarmes[i] != 0 || alarmesBis[i] != 0) ? 1 : 0;
            uint8_t genre = SansDetection;
            // There is no early exit, so a later kind replaces an earlier one: with layers 1 and 3
            // both set the cell holds 3, and a save then clears layer 1.
            for (int k = 0; k < NbGenresDetection; ++k)
                if (detections[std::size_t(k)][i] != 0)
                    genre = uint8_t(k + 1);
            g.at(d, LigneDetection, q) = genre;
        }
    return g;
}

void EcritGrillePlanning(const GrillePlanning& grille, ParametresCamera& camera)
{
    uint8_t* permanent = couche(camera, P::ChampPlanningPermanent);
    uint8_t* alarmes = couche(camera, P::ChampPlanningAlarmes);
    uint8_t* alarmesBis = couche(camera, P::ChampPlanningAlarmesBis);
    const auto detections = couchesDetection(camera);
    for (int d = 0; d < NbJoursPlanning; ++d)
        for (int q = 0; q < NbQuartsJour; ++q) {
            const std::size_t i = std::size_t(d * NbQuartsJour + q);
            permanent[i] = grille.at(d, LignePermanent, q);
            // A quarter that was set in only one alarm layer is written to both after a load and a
            // save.
            alarmes[i] = alarmesBis[i] = grille.at(d, LigneAlarme, q);
            const int genre = grille.at(d, LigneDetection, q);
            // Kind 3 writes 3 into entry 2 and 0 into the others; kind 0 clears all four. At most
            // one detection layer thus stays set per quarter.
            for (int k = 0; k < NbGenresDetection; ++k)
                detections[std::size_t(k)][i] = genre == k + 1 ? uint8_t(genre) : 0;
        }
}

void AppliqueSelectionPlanning(GrillePlanning& grille, int jour, int haut, int bas, int gauche, int droite,
                               bool tousJours, const ValeursAjout& valeurs, bool efface)
{
    // This call limits days and columns but knows nothing of rows, which are cut to the grid
    // below. Rows -1 to -1 become 0 to -1, so nothing is written.
    const auto b = BornesSelectionQuarts(jour, gauche, droite, tousJours);
    if (!b)
        return;
    haut = std::max(haut, 0);
    bas = std::min(bas, NbLignesPlanning - 1);
    // The values stand in the order of LignePlanning, because the row number is the index.
    const uint8_t parLigne[NbLignesPlanning] = {valeurs.Vitesse, 1, valeurs.Genre};
    for (int d = b->premier; d <= b->dernier; ++d)
        for (int l = haut; l <= bas; ++l)
            for (int q = b->gauche; q <= b->droite; ++q)
                grille.at(d, l, q) = efface ? 0 : parLigne[l];
}

bool AlarmesPlanifiees(const GrillePlanning& grille)
{
    for (int d = 0; d < NbJoursPlanning; ++d)
        for (int q = 0; q < NbQuartsJour; ++q)
            if (grille.at(d, LigneAlarme, q) != 0)
                return true;
    return false;
}

bool DebutSerie(const GrillePlanning& grille, int jour, int quart)
{
    // Column 0 is tested first, which keeps quart - 1 from reaching into the row before.
    return quart == 0 || grille.at(jour, LignePermanent, quart - 1) != grille.at(jour, LignePermanent, quart);
}

int32_t CouleurGenre(int genre)
{
    switch (genre) {
    case DetectionMouvement: return 0x00FFFF; // yellow
    case DetectionObjet: return 0x00FF00;     // green
    case DetectionSens: return 0xFF00FF;      // magenta
    case DetectionPlaque: return 0xFFFF00;    // cyan
    default: return CouleurVidePlanning;
    }
}

int32_t CouleurCellule(const GrillePlanning& grille, int jour, int ligne, int quart, int32_t compression,
                      bool selectionnee, bool lacunes)
{
    const uint8_t v = grille.at(jour, ligne, quart);
    // The order of the tests sets the priority: the gap view hides the selection, and the
    // selection hides the cell's own colour.
    if (lacunes)
        return v != 0 ? CouleurBlanche : CouleurLacunePlanning;
    if (selectionnee)
        return CouleurSelectionPlanning;
    // Empty cells leave here, so a run of zeros never gets the run-start colour.
    if (v == 0)
        return CouleurVidePlanning;
    switch (ligne) {
    case LignePermanent:
        // Any non-zero compression colours run starts, whereas NumeroSerieVisible asks for exactly
        // 1.
        return compression != 0 && DebutSerie(grille, jour, quart) ? CouleurDebutSerie : CouleurPermanent;
    case LigneAlarme: return CouleurAlarme;
    default: return CouleurGenre(v);
    }
}

bool NumeroSerieVisible(const GrillePlanning& grille, int jour, int ligne, int quart, int32_t compression)
{
    return compression == 1 && ligne == LignePermanent && grille.at(jour, ligne, quart) != 0 &&
           DebutSerie(grille, jour, quart);
}
