#include "zozivezo/analysis/comptage_passages.h"

#include <algorithm>
#include <cstdlib>

#include "platform/clock.h"
#include "zozivezo/analysis/lignes_portes.h"

namespace {

int64_t carre(int64_t v) { return v * v; }

// Sum of the squares of the differences between the edges of a blob and of a track.
int64_t ecartBords(int32_t x, int32_t y, int32_t l, int32_t h, const Piste& p)
{
    // Comparing edges makes a change of size weigh as well as a move: the same box shifted 10
    // pixels sideways gives 10² + 10² = 200.
    return carre(int64_t(x - l / 2) - (p.x - p.largeur / 2)) + carre(int64_t(x + l / 2) - (p.x + p.largeur / 2)) +
           carre(int64_t(y - h / 2) - (p.y - p.hauteur / 2)) + carre(int64_t(y + h / 2) - (p.y + p.hauteur / 2));
}

// Whether the move from track T to the blob centre C crosses line 0 toward its counting side.
bool franchit(int32_t genre, const BoiteLigne& b, const Piste& T, int32_t cx, int32_t cy, double a, double o)
{
    const bool xC = EntreBornes(cx, b.xmin, b.xmax), yC = EntreBornes(cy, b.ymin, b.ymax);
    // For a vertical line a is its x; for the other two kinds a is the slope and o the intercept.
    // The start may lie on the line but the end must be past it: with a = 100, a move from 90 to
    // 100 does not count and the next one from 100 to 110 does.
    switch (genre) {
    case LigneVerticaleDroite:
        return EntreBornes(T.y, b.ymin, b.ymax) && yC && T.x <= a && a < cx;
    case LigneVerticaleGauche:
        return EntreBornes(T.y, b.ymin, b.ymax) && yC && cx < a && a <= T.x;
    case LigneDessous:
        return EntreBornes(T.x, b.xmin, b.xmax) && (xC || yC) && T.y <= T.x * a + o && cx * a + o < cy;
    case LigneDessus:
        return EntreBornes(T.x, b.xmin, b.xmax) && (xC || yC) && T.x * a + o <= T.y && cy < cx * a + o;
    default:
        return false;
    }
}

// Hands out track numbers 0..8 to the blobs that matched no track.
void numeroteNouvelles(ResultatsPassage& r, int n)
{
    // Numbering starts at the count of blobs already numbered: with 3 of 5 matched, the other two
    // get 3 and 4. Once m reaches 9, the remaining blobs keep AucunePiste.
    int m = int(std::count_if(r.IdPiste.begin(), r.IdPiste.begin() + n, [](int32_t id) { return id != AucunePiste; }));
    for (int i = 0; i < n && m < 9; ++i)
        if (r.IdPiste[std::size_t(i)] == AucunePiste)
            r.IdPiste[std::size_t(i)] = m++;
}

// The blobs become the tracks of the next counting picture and the points shown.
void retientPistes(EtatLignes& e, const TachesImage& t, int n, ResultatsPassage& r)
{
    r.IdPistePrecedent = r.IdPiste;
    e.PistesPrecedentes = e.Pistes;
    for (std::size_t k = 0; k < NombrePistes; ++k)
        e.Pistes[k] = int(k) < n ? Piste{t.X[k], t.Y[k], t.Largeurs[k], t.Hauteurs[k]} : Piste{};
    for (std::size_t i = 0; i < std::size_t(n); ++i) {
        r.PointsX[i] = t.X[i];
        r.PointsY[i] = t.Y[i];
        r.PointsHauteur[i] = t.Hauteurs[i];
        r.PointsLargeur[i] = t.Largeurs[i];
        r.PointsAngle[i] = t.Angles[i];
    }
    r.NbPoints = n;
}

} // namespace

int PassagesDeTache(int32_t largeur, int32_t hauteur, int32_t taillePersonne)
{
    if (taillePersonne < 1)
        return 1;
    // A box of 100 × 60 with a person size of 40 gives 6000 / 1600 = 3; one of 30 × 30 gives 0,
    // raised to 1.
    return int(std::max<int64_t>(1, int64_t(largeur) * hauteur / (int64_t(taillePersonne) * taillePersonne)));
}

int ComptePassages(const ReglagesImage& reglages, EtatLignes& e, const TachesImage& t, int32_t h, int32_t w,
                   ResultatsPassage& r)
{
    r.Commence(h, w);
    if (!LigneTraitee(reglages, 0))
        return 0;
    const BoiteLigne b = BoiteDeLigne(reglages.Analyse.LignesPortes[0], h, w);
    r.IdPiste.fill(AucunePiste);
    r.CouleurPiste.fill(CouleurPisteDefaut);
    const int32_t taille = reglages.Analyse.TaillePersonne, tolerance = taille / 2;
    const int n = std::clamp(t.n, 0, NombreTaches);
    int compte = 0;
    for (std::size_t i = 0; i < std::size_t(n); ++i) {
        const int32_t x = t.X[i], y = t.Y[i], l = t.Largeurs[i], ht = t.Hauteurs[i];
        std::size_t meilleure = 0;
        int64_t meilleurEcart = 50000;
        bool apparie = false;
        for (std::size_t k = 0; k < NombrePistes; ++k) {
            const Piste& p = e.Pistes[k];
            // A track at (0, 0) is passed over as an empty slot. With a person size of 40, a shift
            // of 20 pixels on either axis already rules the track out.
            if ((p.x == 0 && p.y == 0) || std::abs(x - p.x) >= tolerance || std::abs(y - p.y) >= tolerance)
                continue;
            apparie = true;
            const int64_t ecart = ecartBords(x, y, l, ht, p);
            if (ecart < meilleurEcart) {
                meilleurEcart = ecart;
                meilleure = k;
                if (EntreBornes(r.IdPistePrecedent[k], 0, 9))
                    r.IdPiste[i] = r.IdPistePrecedent[k];
            }
        }
        if (!apparie || !franchit(e.GenreLigne[0], b, e.Pistes[meilleure], x, y, e.PenteLigne[0], e.OrdonneeLigne[0]))
            continue;
        r.CouleurPiste[i] = CouleurPistePassage;
        r.HeurePassage[i] = zr8::clock().nowMs();
        r.MarquePassage[i] = 0;
        r.PassageXNonNul = x != 0;
        r.PassageYNonNul = y != 0;
        compte += PassagesDeTache(l, ht, taille);
    }
    // Must come before retientPistes, which hands these numbers on to the next picture.
    numeroteNouvelles(r, n);
    retientPistes(e, t, n, r);
    ++r.NbAppelsComptage;
    return compte;
}
