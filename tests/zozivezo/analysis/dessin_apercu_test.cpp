// The preview's drawing arithmetic without a window: coordinate conversions, the door arrow,
// which motion spots the regions let through, the held counting boxes and the passage label.
#include <gtest/gtest.h>

#include <vector>

#include "zozivezo/analysis/comptage_apercu.h"
#include "zozivezo/analysis/coordonnees_apercu.h"
#include "zozivezo/analysis/fleche_porte.h"
#include "zozivezo/analysis/taches_apercu.h"

namespace {

using P = PointLigne;

TEST(CoordonneesApercu, PercentAndAnalysisPointsTruncate)
{
    // 33 % of 317 is 104.61 and 67 % of 241 is 161.47; both lose their fraction.
    EXPECT_EQ(PointPourcent(33, 67, 317, 241), (P{104, 161}));
    EXPECT_EQ(PointPourcent(100, 100, 317, 241), (P{317, 241}));
    // -3.17 becomes -3, where rounding down would give -4.
    EXPECT_EQ(PointPourcent(-1, 0, 317, 241), (P{-3, 0})); // toward zero

    struct Cas { int lb, hb, la, ha, fx, fy; };
    // A factor is the bitmap size over the analysed size in tenths, truncated: 704 * 10 / 352 =
    // 20, 317 * 10 / 352 = 9 and 241 * 10 / 288 = 8.
    for (const Cas c : {Cas{704, 576, 352, 288, 20, 20}, Cas{317, 241, 352, 288, 9, 8}, Cas{100, 50, 352, 288, 2, 1}}) {
        const FacteursAnalyse f = FacteursDe(c.lb, c.hb, c.la, c.ha);
        EXPECT_TRUE(f.Connus);
        EXPECT_EQ(f.fx, c.fx) << c.lb << "x" << c.hb;
        EXPECT_EQ(f.fy, c.fy) << c.lb << "x" << c.hb;
    }
    const FacteursAnalyse f = FacteursDe(317, 241, 352, 288);
    // The truncated factors carry over into the points: 351 * 9 / 10 = 315 and 287 * 8 / 10 = 229,
    // so the last analysed pixel falls short of the bitmap's edge at 317 x 241.
    EXPECT_EQ(PointAnalyse(351, 287, f), (P{315, 229}));
    // -5 * 9 / 10 is -4.5 and goes to -4, toward zero as for percentages.
    EXPECT_EQ(PointAnalyse(-5, 3, f), (P{-4, 2}));
    EXPECT_EQ(PointAnalyse(100, 50, FacteursDe(704, 576, 352, 288)), (P{200, 100}));
    // An unknown analysed size draws nothing, also where the bitmap is too small for a factor.
    EXPECT_FALSE(FacteursDe(704, 576, 0, 288).Connus);
    EXPECT_FALSE(FacteursDe(704, 576, 352, 0).Connus);
    // Here both factors truncate to 0 (5 * 10 / 352), yet Connus stays true: it depends on the
    // analysed size, not on the factors.
    EXPECT_TRUE(FacteursDe(5, 5, 352, 288).Connus);
}

TEST(FlechePorte, PointsAcrossTheDoorTowardTheThirdPoint)
{
    // The middle is that of points a and b, and the tip lies 49 pixels from it on the side of c.
    // Each direction is given from both ends where c is above or below, since swapping a and b
    // must not turn the arrow round.
    struct Cas { const char* nom; P a, b, c, milieu, pointe; };
    for (const Cas& c : {
             Cas{"left to right, C below", {100, 100}, {200, 100}, {150, 150}, {150, 100}, {150, 149}},
             Cas{"right to left, C below", {200, 100}, {100, 100}, {150, 150}, {150, 100}, {150, 149}},
             Cas{"left to right, C above", {100, 100}, {200, 100}, {150, 50}, {150, 100}, {150, 51}},
             Cas{"right to left, C above", {200, 100}, {100, 100}, {150, 50}, {150, 100}, {150, 51}},
             Cas{"top to bottom, C right", {100, 50}, {100, 150}, {150, 100}, {100, 100}, {149, 100}},
             Cas{"bottom to top, C right", {100, 150}, {100, 50}, {150, 100}, {100, 100}, {149, 100}},
             Cas{"top to bottom, C left", {100, 50}, {100, 150}, {50, 100}, {100, 100}, {51, 100}},
         }) {
        const FlechePorte f = FlecheDePorte(c.a, c.b, c.c);
        EXPECT_EQ(f.Milieu, c.milieu) << c.nom;
        EXPECT_EQ(f.Pointe, c.pointe) << c.nom;
    }
    // The head: two 20-pixel strokes back from the tip, an eighth turn each side.
    const FlechePorte f = FlecheDePorte({100, 100}, {200, 100}, {150, 150});
    // Each stroke goes 20 * cos 45° = 14.1 pixels along both axes: from the tip (150, 149) that
    // gives x = 150 + 14 and 150 - 14, and y = 149 - 14 = 135.
    EXPECT_EQ(f.Tete1, (P{164, 135}));
    EXPECT_EQ(f.Tete2, (P{136, 135}));
}

TEST(FlechePorte, ADoorOfFewerThanThreePointsIsIncompleteOnlyOutsideTracing)
{
    // No point at all means no door was begun, which is not incomplete. One or two points are
    // incomplete, unless the user is still tracing them.
    struct Cas { int n; bool trace, incomplete; };
    for (const Cas c : {Cas{0, false, false}, Cas{1, false, true}, Cas{2, false, true}, Cas{3, false, false},
                        Cas{2, true, false}, Cas{1, true, false}})
        EXPECT_EQ(PorteIncomplete(c.n, c.trace), c.incomplete) << c.n << " points, tracing " << c.trace;
}

TEST(TachesApercu, RegionsKeepOrHideSpots)
{
    const std::vector<P> carre = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
    // A five-pointed star drawn in one stroke: its centre is wound twice, inside by the winding rule.
    const std::vector<P> etoile = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    // Named objects, because each case below keeps only a reference to its list, which must
    // outlive the loop.
    const std::vector<std::vector<P>> carreSeul = {carre}, etoileSeule = {etoile}, aucune = {};
    const ModeRegionsApercu sansRegions{false, false, true}, inclusion{true, true, false}, exclusion{true, false, true};
    struct Cas { const char* nom; P p; const std::vector<std::vector<P>>& regions; ModeRegionsApercu mode; bool vue; };
    // An empty list is not the same as the mode being off: under inclusion the spot is hidden,
    // under exclusion it is shown.
    for (const Cas& c : {
             Cas{"no region mode", {200, 200}, carreSeul, sansRegions, true},
             Cas{"inclusion, inside", {30, 30}, carreSeul, inclusion, true},
             Cas{"inclusion, outside", {60, 30}, carreSeul, inclusion, false},
             Cas{"inclusion, no region", {30, 30}, aucune, inclusion, false},
             Cas{"exclusion, inside", {30, 30}, carreSeul, exclusion, false},
             Cas{"exclusion, outside", {60, 30}, carreSeul, exclusion, true},
             Cas{"exclusion, no region", {30, 30}, aucune, exclusion, true},
             Cas{"self-crossing, centre", {50, 50}, etoileSeule, inclusion, true},
             Cas{"self-crossing, outside", {5, 80}, etoileSeule, inclusion, false},
         })
        EXPECT_EQ(TacheVisible(c.p, c.regions, c.mode), c.vue) << c.nom;
}

// Builds a result with a single blob painted in the passage colour; the tests then alter the
// position, colour or time they are interested in.
ResultatsApercu tacheCroisee(int64_t heurePassage)
{
    ResultatsApercu r;
    r.NbPoints = 1;
    r.PointsX[0] = 10;
    r.PointsY[0] = 20;
    r.PointsHauteur[0] = 6;
    r.PointsLargeur[0] = 4;
    r.CouleurPiste[0] = CouleurPistePassage;
    r.HeurePassage[0] = heurePassage;
    return r;
}

TEST(ComptageApercu, ACrossingBoxStaysWhereFirstPaintedForHalfASecond)
{
    ResultatsApercu r = tacheCroisee(1000);
    // The box lists height before width: 6 comes from PointsHauteur and 4 from PointsLargeur.
    const BoiteApercu premiere{10, 20, 6, 4, CouleurPistePassage};
    // The first paint after the crossing at 1000 freezes the box and marks the passage, which
    // starts the hold.
    EXPECT_EQ(BoiteComptage(r, 0, 1100), premiere);
    EXPECT_EQ(r.MarquePassage[0], 1);
    EXPECT_TRUE(r.Tenues[0]);
    // The blob moves on and turns grey: within the hold the first box is drawn, in red.
    r.PointsX[0] = 40;
    r.CouleurPiste[0] = CouleurPisteDefaut;
    // 1499 - 1000 = 499 ms is still inside the hold, so neither the new x of 40 nor the new colour
    // shows.
    EXPECT_EQ(BoiteComptage(r, 0, 1499), premiere);
    // From 500 ms on the box follows the blob.
    const BoiteApercu suivante{40, 20, 6, 4, CouleurPisteDefaut};
    EXPECT_EQ(BoiteComptage(r, 0, 1500), suivante);
    // The stored box is replaced too once the hold is over, so it no longer keeps the crossing
    // position.
    EXPECT_EQ(r.BoitesFigees[0], suivante);
}

TEST(ComptageApercu, OutsideAHoldTheBoxFollowsAndNothingIsGivenBackUnchanged)
{
    ResultatsApercu r = tacheCroisee(0);
    // The stored box already equals the blob's, so the call must return the same box and leave
    // both the mark and the hold unset.
    r.BoitesFigees[0] = {10, 20, 6, 4, CouleurPistePassage};
    EXPECT_EQ(BoiteComptage(r, 0, 5000), r.BoitesFigees[0]);
    EXPECT_EQ(r.MarquePassage[0], 0);
    EXPECT_FALSE(r.Tenues[0]);
}

TEST(ComptageApercu, PassagesBeepAddAndShowOncePerCountingRun)
{
    ResultatsApercu r;
    r.NbAppelsComptage = 1;
    r.NbPassages = 3;
    // The caller keeps these two between paints: the number of the last run handled and the
    // running total. SuitPassages updates them by reference, here to run 1 and 4 + 3 = 7.
    int32_t dernier = 0, total = 4;
    LibellePassages l = SuitPassages(r, dernier, total);
    EXPECT_EQ(l.Bips, 3);
    EXPECT_EQ(total, 7);
    EXPECT_EQ(dernier, 1);
    EXPECT_EQ(l.Texte, "7 passages");
    EXPECT_EQ(l.Visible, true);
    // The same run at the next paint: nothing more.
    l = SuitPassages(r, dernier, total);
    // The run number still equals the stored one, so the three passages are not added a second
    // time and the label gets no new text.
    EXPECT_EQ(l.Bips, 0);
    EXPECT_EQ(total, 7);
    EXPECT_FALSE(l.Texte || l.Visible);
    // Two runs ended between two paints: only the last one's passages count.
    r.NbAppelsComptage = 3;
    r.NbPassages = 2;
    // The run number jumps from 1 to 3, but NbPassages describes only the latest run: the total
    // becomes 7 + 2 = 9.
    l = SuitPassages(r, dernier, total);
    EXPECT_EQ(l.Bips, 2);
    EXPECT_EQ(total, 9);
    EXPECT_EQ(l.Texte, "9 passages");
}

TEST(ComptageApercu, WrongWayModeShowsTheLabelWhileACrossingIsReported)
{
    ResultatsApercu r;
    r.SensInterditActif = 1;
    r.NbAppelsComptage = 5;
    r.NbPassages = 2;
    int32_t dernier = 0, total = 0;
    // Run 5 differs from the stored 0 and holds two passages, which would count in normal mode. In
    // wrong-way mode only PassageDetecte matters: it switches the label, while the total and the
    // stored run stay at 0.
    for (uint8_t detecte : {1, 0}) {
        r.PassageDetecte = detecte;
        const LibellePassages l = SuitPassages(r, dernier, total);
        EXPECT_EQ(l.Visible, detecte != 0);
        EXPECT_FALSE(l.Texte);
        EXPECT_EQ(l.Bips, 0);
    }
    EXPECT_EQ(total, 0);
    EXPECT_EQ(dernier, 0);
}

} // namespace
