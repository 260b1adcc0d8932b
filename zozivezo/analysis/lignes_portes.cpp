/*
 * Detects one-way crossings of door lines by following, for each line, the blob nearest to it over
 * three sightings. PrepareLignesPortes turns percent coordinates into pixel line equations, picks
 * the crossing direction and empties the history. It must run before DetecteSensInterdit, and
 * again when the picture size changes. DetecteSensInterdit tests the nearest blob against the two
 * points stored in EtatLignes, line by line, until one reports a passage.
 */
#include "zozivezo/analysis/lignes_portes.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t echelle(int32_t pourcent, int32_t taille) { return int32_t(int64_t(taille) * pourcent / 100); }

// The passage test of a door: L the last point seen, P the one before, C the nearest point now.
bool passePorte(int32_t genre, const BoiteLigne& b, PointLigne L, PointLigne P, PointLigne C, double a, double o)
{
    // Only the extent along the line counts: y for a vertical line, x for the others. One of the
    // three points outside it rules the passage out.
    const bool yDansLigne = EntreBornes(L.y, b.ymin, b.ymax) && EntreBornes(P.y, b.ymin, b.ymax) && EntreBornes(C.y, b.ymin, b.ymax);
    const bool xDansLigne = EntreBornes(L.x, b.xmin, b.xmax) && EntreBornes(P.x, b.xmin, b.xmax) && EntreBornes(C.x, b.xmin, b.xmax);
    switch (genre) {
    case LigneVerticaleDroite:
        // With a = 100, the x values P 90, L 95, C 105 pass. L may lie on the line but C must be
        // beyond it, so with L at 105 on the next pass the same crossing is not reported again.
        return yDansLigne && L.x <= a && a < C.x && P.x <= L.x;
    case LigneVerticaleGauche:
        return yDansLigne && C.x < a && a <= L.x && L.x <= P.x;
    case LigneDessous:
        return xDansLigne && L.y <= L.x * a + o && C.x * a + o < C.y && P.y <= L.y;
    case LigneDessus:
        return xDansLigne && L.x * a + o <= L.y && C.y < C.x * a + o && L.y <= P.y;
    default:
        return false;
    }
}

void ajoutePoint(ResultatsPassage& r, PointLigne p)
{
    r.PointsX[std::size_t(r.NbPoints)] = p.x;
    r.PointsY[std::size_t(r.NbPoints)] = p.y;
    ++r.NbPoints;
}

} // namespace

bool LigneTraitee(const ReglagesImage& r, int i)
{
    return r.DetectionAvancee && r.Analyse.LigneActive[std::size_t(i)] &&
           r.Analyse.TypeLigne[std::size_t(i)] == TypeLigneTraitee;
}

BoiteLigne BoiteDeLigne(const LignePorte& l, int32_t h, int32_t w)
{
    // Sorting the ends lets a line be drawn in either direction.
    return {echelle(std::min(l.x1, l.x2), w), echelle(std::max(l.x1, l.x2), w), echelle(std::min(l.y1, l.y2), h),
            echelle(std::max(l.y1, l.y2), h)};
}

void PrepareLignesPortes(const ReglagesImage& r, int32_t h, int32_t w, EtatLignes& e)
{
    for (std::size_t i = 0; i < NombreLignesAnalyse; ++i) {
        e.DernierPoint[i] = e.AvantDernierPoint[i] = {};
        e.PenteLigne[i] = e.OrdonneeLigne[i] = 0;
        if (!LigneTraitee(r, int(i))) {
            e.GenreLigne[i] = LigneNonTraitee;
            continue;
        }
        const LignePorte& l = r.Analyse.LignesPortes[i];
        const int32_t x1 = echelle(l.x1, w), x2 = echelle(l.x2, w), y1 = echelle(l.y1, h), y2 = echelle(l.y2, h);
        // Compared in pixels, since ends that differ in percent can fall on one column and the
        // slope would divide by zero. A vertical line keeps its x in PenteLigne.
        if (x1 == x2) {
            e.PenteLigne[i] = x1;
            e.GenreLigne[i] = x1 < echelle(l.xr, w) ? LigneVerticaleDroite : LigneVerticaleGauche;
            continue;
        }
        const double pente = double(y1 - y2) / double(x1 - x2);
        e.PenteLigne[i] = pente;
        // Ends (100, 200) and (300, 100) give a slope of -0.5 and an ordinate of 250. Their middle
        // y of 150, with yr at 180 pixels, gives LigneDessous: a passage toward larger y.
        e.OrdonneeLigne[i] = y1 - x1 * pente;
        e.GenreLigne[i] = (y1 + y2) / 2 < echelle(l.yr, h) ? LigneDessous : LigneDessus;
    }
}

PointLigne PlusProchePoint(int32_t genre, double pente, double ordonnee, const TachesImage& t)
{
    double meilleure = 100000.0;
    PointLigne resultat;
    const bool verticale = genre == LigneVerticaleDroite || genre == LigneVerticaleGauche;
    for (int i = 0; i < std::min(t.n, NombreTaches); ++i) {
        const double x = t.X[std::size_t(i)], y = t.Y[std::size_t(i)];
        // Perpendicular distance in pixels: with pente 0 and ordonnee 100, a blob at y = 130 is 30
        // away.
        const double d = verticale ? std::fabs(x - pente)
                                   : std::fabs(x * pente - y + ordonnee) / std::sqrt(pente * pente + 1);
        if (d < meilleure) {
            meilleure = d;
            resultat = {t.X[std::size_t(i)], t.Y[std::size_t(i)]};
        }
    }
    return resultat;
}

bool DetecteSensInterdit(const ReglagesImage& r, EtatLignes& e, const TachesImage& t, int32_t h, int32_t w,
                         ResultatsPassage& res)
{
    res.Commence(h, w);
    for (std::size_t i = 0; i < NombreLignesAnalyse; ++i) {
        if (!LigneTraitee(r, int(i)))
            continue;
        const BoiteLigne b = BoiteDeLigne(r.Analyse.LignesPortes[i], h, w);
        const PointLigne C = PlusProchePoint(e.GenreLigne[i], e.PenteLigne[i], e.OrdonneeLigne[i], t);
        // The history starts at the first sighting: an empty history is no point seen at (0, 0),
        // which a door whose box reaches the picture's edge would take for a passage.
        if (e.DernierPoint[i] == PointLigne{} && C != PointLigne{})
            e.DernierPoint[i] = e.AvantDernierPoint[i] = C;
        const PointLigne L = e.DernierPoint[i], P = e.AvantDernierPoint[i];
        // Points go in by threes, so starting below 7 leaves at most 9.
        if (res.NbPoints < 7)
            for (PointLigne p : {C, L, P})
                ajoutePoint(res, p);
        const bool passage = passePorte(e.GenreLigne[i], b, L, P, C, e.PenteLigne[i], e.OrdonneeLigne[i]);
        // Without a nearest point the history stays, so a blob lost for a moment can still
        // complete its crossing.
        if (C != PointLigne{}) {
            e.AvantDernierPoint[i] = L;
            e.DernierPoint[i] = C;
        }
        if (passage) {
            res.PassageXNonNul = C.x != 0;
            res.PassageYNonNul = C.y != 0;
            // The first passage ends the pass; the lines after it keep their history as it was.
            return true;
        }
    }
    return false;
}
