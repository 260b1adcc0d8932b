// Regions, door lines and people counting as tables of blobs and settings.
#include <gtest/gtest.h>

#include <vector>

#include "zozivezo/analysis/comptage_passages.h"
#include "zozivezo/analysis/filtre_regions.h"
#include "zozivezo/analysis/lignes_portes.h"
#include "zozivezo/analysis/polygone.h"

namespace {

// Builds a blob list from centres. The size serves as both width and height, and the default of 0
// suits tests that only look at positions.
TachesImage Taches(std::vector<std::pair<int32_t, int32_t>> centres, int32_t taille = 0)
{
    TachesImage t;
    t.n = int(centres.size());
    for (std::size_t i = 0; i < centres.size(); ++i) {
        t.X[i] = centres[i].first;
        t.Y[i] = centres[i].second;
        t.Largeurs[i] = t.Hauteurs[i] = taille;
        t.Angles[i] = double(i);
    }
    return t;
}

// Settings with a single active door line of the handled type. Its coordinates are percentages:
// two end points, then a reference point that tells the counting side.
ReglagesImage AvecLigne(int i, LignePorte ligne)
{
    ReglagesImage r;
    r.DetectionAvancee = true;
    r.Analyse.LigneActive[std::size_t(i)] = 1;
    r.Analyse.TypeLigne[std::size_t(i)] = TypeLigneTraitee;
    r.Analyse.LignesPortes[std::size_t(i)] = ligne;
    return r;
}

TEST(Polygone, WindingRuleCoversTheKnotOfASelfCrossingOutline)
{
    // A pentagram: its centre is wound twice (inside by the non-zero rule, outside by even-odd).
    const std::vector<PointLigne> etoile = {{50, 0}, {80, 100}, {0, 35}, {100, 35}, {20, 100}};
    EXPECT_TRUE(PointDansPolygone(etoile, 50, 50));
    // A point in the upper arm, wound only once, is inside as well.
    EXPECT_TRUE(PointDansPolygone(etoile, 50, 20));
    EXPECT_FALSE(PointDansPolygone(etoile, 5, 90));
    EXPECT_FALSE(PointDansPolygone(std::vector<PointLigne>{{0, 0}, {100, 100}}, 50, 50)) << "two points: nothing";
}

TEST(FiltreRegions, InclusionExclusionAndTheFirstTwentyPoints)
{
    ReglagesAnalyse vide;
    vide.ZonesActives = 1;
    EXPECT_FALSE(FiltreRegions(vide, 10, 10, 100, 100)) << "inclusion without polygon drops";
    vide.ZonesExclusion = 1;
    EXPECT_TRUE(FiltreRegions(vide, 10, 10, 100, 100)) << "exclusion without polygon keeps";

    // Region 2: the left half of a 200 x 100 picture; 25 points given, the last five would
    // widen it to the whole picture.
    ReglagesAnalyse r;
    r.ZonesActives = 1;
    r.NbPointsZone[2] = 25;
    const PointZone gauche[] = {{0, 0}, {50, 0}, {50, 100}, {0, 100}};
    for (int p = 0; p < NombrePointsZone; ++p)
        r.PointsZone[2][std::size_t(p)] = gauche[std::min(p, 3)];
    // Region corners are percentages, so the edge at 50 lies at x = 100 of 200: 40 is inside and
    // 150 outside. The exclusion flag inverts both answers.
    struct Cas {
        uint8_t exclusion;
        int32_t x;
        bool garde;
    } cas[] = {{0, 40, true}, {0, 150, false}, {1, 40, false}, {1, 150, true}};
    for (const Cas& c : cas) {
        r.ZonesExclusion = c.exclusion;
        EXPECT_EQ(FiltreRegions(r, c.x, 50, 100, 200), c.garde) << int(c.exclusion) << " " << c.x;
    }
    r.ZonesActives = 0;
    EXPECT_TRUE(FiltreRegions(r, 40, 50, 100, 200)) << "filter off keeps everything";
}

TEST(LignesPortes, KindsSlopesAndSides)
{
    // A vertical line has no finite slope, so pente carries its x instead: 50 % of 200 = 100. The
    // last case runs from (0, 0) to (200, 100) in pixels, a slope of 0.5, and its reference point
    // (0, 100) has the larger y, hence below.
    struct Cas {
        LignePorte ligne;
        int32_t genre;
        double pente, ordonnee;
    } cas[] = {
        {{50, 10, 50, 90, 75, 50}, LigneVerticaleDroite, 100, 0},
        {{50, 10, 50, 90, 25, 50}, LigneVerticaleGauche, 100, 0},
        {{0, 50, 100, 50, 50, 90}, LigneDessous, 0, 50},
        {{0, 50, 100, 50, 50, 10}, LigneDessus, 0, 50},
        {{0, 0, 100, 100, 0, 100}, LigneDessous, 0.5, 0},
    };
    for (const Cas& c : cas) {
        EtatLignes e;
        // Planted so that the clearing of the history can be seen.
        e.DernierPoint[0] = {1, 2};
        PrepareLignesPortes(AvecLigne(0, c.ligne), 100, 200, e);
        EXPECT_EQ(e.GenreLigne[0], c.genre);
        EXPECT_DOUBLE_EQ(e.PenteLigne[0], c.pente);
        EXPECT_DOUBLE_EQ(e.OrdonneeLigne[0], c.ordonnee);
        EXPECT_EQ(e.DernierPoint[0], PointLigne{}) << "history cleared";
        EXPECT_EQ(e.GenreLigne[1], LigneNonTraitee);
    }
    // The line itself is still active; without advanced detection it is not handled.
    ReglagesImage sansAvancee = AvecLigne(0, cas[0].ligne);
    sansAvancee.DetectionAvancee = false;
    EtatLignes e;
    PrepareLignesPortes(sansAvancee, 100, 200, e);
    EXPECT_EQ(e.GenreLigne[0], LigneNonTraitee);
}

TEST(LignesPortes, NearestPointTiesKeepTheEarlierBlobAndNoBlobGivesOrigin)
{
    // The distances to x = 100 are 10, 10 and 5. Without the third blob the first two tie, and the
    // earlier one is kept.
    EXPECT_EQ(PlusProchePoint(LigneVerticaleDroite, 100, 0, Taches({{90, 5}, {110, 6}, {95, 7}})), (PointLigne{95, 7}));
    EXPECT_EQ(PlusProchePoint(LigneVerticaleDroite, 100, 0, Taches({{90, 5}, {110, 6}})), (PointLigne{90, 5}));
    // Distance counts without regard to side: 70 is 20 away and 45 is 5 away.
    EXPECT_EQ(PlusProchePoint(LigneDessous, 0, 50, Taches({{10, 70}, {10, 45}})), (PointLigne{10, 45}));
    // This result cannot be told from a blob at (0, 0), so callers have to look at the blob count
    // first.
    EXPECT_EQ(PlusProchePoint(LigneDessous, 0, 50, Taches({})), PointLigne{});
}

// A vertical door at x = 100 of a 200 x 100 picture from y = 10 to 90, counting side right
// (reference x 150).
class PorteVerticale : public ::testing::Test {
protected:
    PorteVerticale() : reglages(AvecLigne(0, {50, 10, 50, 90, 75, 50})) { PrepareLignesPortes(reglages, 100, 200, e); }
    // Feeds one picture with a single blob at mid-height. The line history in e carries over from
    // call to call, so a test is a sequence of positions.
    bool Image(int32_t x)
    {
        return DetecteSensInterdit(reglages, e, Taches({{x, 50}}), 100, 200, resultats);
    }
    ReglagesImage reglages;
    EtatLignes e;
    ResultatsPassage resultats;
};

TEST_F(PorteVerticale, RightwardMoveAcrossTheDoorIsAPassage)
{
    EXPECT_FALSE(Image(80));
    EXPECT_FALSE(Image(90));
    EXPECT_TRUE(Image(110));
    EXPECT_TRUE(resultats.PassageXNonNul);
    EXPECT_TRUE(resultats.PassageYNonNul);
    // The current point comes first, followed by the two from the history, newest to oldest.
    EXPECT_EQ(resultats.NbPoints, 3);
    EXPECT_EQ(resultats.PointsX[0], 110);
    EXPECT_EQ(resultats.PointsX[1], 90);
    EXPECT_EQ(resultats.PointsX[2], 80);
    EXPECT_EQ(e.DernierPoint[0], (PointLigne{110, 50}));
}

TEST_F(PorteVerticale, BackwardMoveAndAPictureWithoutBlobsLeaveNoPassage)
{
    EXPECT_FALSE(Image(130));
    EXPECT_FALSE(Image(110));
    // The blob crosses x = 100 from right to left, away from the counting side, so this is not a
    // passage.
    EXPECT_FALSE(Image(90));
    EXPECT_FALSE(DetecteSensInterdit(reglages, e, Taches({}), 100, 200, resultats));
    EXPECT_EQ(e.DernierPoint[0], (PointLigne{90, 50})) << "no blob keeps the history";
    EXPECT_EQ(e.AvantDernierPoint[0], (PointLigne{110, 50}));
}

TEST(LignesPortes, HorizontalDoorComparesYWithTheIntercept)
{
    const ReglagesImage r = AvecLigne(1, {0, 50, 100, 50, 50, 90});
    EtatLignes e;
    PrepareLignesPortes(r, 100, 200, e);
    ResultatsPassage res;
    const int32_t ys[] = {30, 40, 60};
    bool passage = false;
    // Each call overwrites the result, so only the last move, from 40 to 60 across y = 50,
    // decides.
    for (int32_t y : ys)
        passage = DetecteSensInterdit(r, e, Taches({{100, y}}), 100, 200, res);
    EXPECT_TRUE(passage);
    EXPECT_EQ(res.NbPoints, 3);
}

// Doors whose box reaches x = 0 or y = 0: a blob first seen on the forbidden side has not
// crossed anything; its history starts there, and its next move across is a passage.
TEST(LignesPortes, FirstSightingOnTheForbiddenSideIsNoPassage)
{
    const struct {
        LignePorte ligne;
        std::pair<int32_t, int32_t> avant, premiere, apres;
    } cas[] = {
        {{50, 0, 50, 90, 75, 50}, {80, 50}, {110, 50}, {120, 50}}, // vertical door from the top edge
        {{0, 50, 100, 50, 50, 90}, {100, 40}, {100, 60}, {100, 70}}, // horizontal door from the left edge
    };
    for (const auto& c : cas) {
        const ReglagesImage r = AvecLigne(0, c.ligne);
        EtatLignes e;
        PrepareLignesPortes(r, 100, 200, e);
        ResultatsPassage res;
        EXPECT_FALSE(DetecteSensInterdit(r, e, Taches({c.premiere}), 100, 200, res));
        // On a first sighting the older point takes the same position. Left at (0, 0), it would
        // lie across the door from the blob and look like a crossing.
        EXPECT_EQ(e.AvantDernierPoint[0], (PointLigne{c.premiere.first, c.premiere.second}));
        EXPECT_FALSE(DetecteSensInterdit(r, e, Taches({c.apres}), 100, 200, res));

        // Preparing again wipes the history, so the second sequence starts as if no blob had been
        // seen.
        PrepareLignesPortes(r, 100, 200, e);
        EXPECT_FALSE(DetecteSensInterdit(r, e, Taches({c.avant}), 100, 200, res));
        // Two sightings on opposite sides are enough for a passage.
        EXPECT_TRUE(DetecteSensInterdit(r, e, Taches({c.premiere}), 100, 200, res));
    }
}

// Counting on a horizontal line y = 50 of a 200 x 100 picture, counting side below.
class Comptage : public ::testing::Test {
protected:
    // The person size sets both how far a blob may move and still keep its track, half of it, and
    // how many persons a blob stands for.
    explicit Comptage(int32_t taille = 20) : reglages(AvecLigne(0, {0, 50, 100, 50, 50, 90}))
    {
        reglages.Analyse.TaillePersonne = taille;
        PrepareLignesPortes(reglages, 100, 200, e);
    }
    int Image(std::vector<std::pair<int32_t, int32_t>> centres, int32_t taille)
    {
        return ComptePassages(reglages, e, Taches(std::move(centres), taille), 100, 200, resultats);
    }
    ReglagesImage reglages;
    EtatLignes e;
    ResultatsPassage resultats;
};

TEST_F(Comptage, ABlobAsLargeAsFourPersonsCountsFour)
{
    EXPECT_EQ(Image({{100, 45}}, 40), 0);
    EXPECT_EQ(resultats.IdPiste[0], 0) << "a new blob gets the first number";
    // The blob moves 7 pixels, within the tolerance of 20 / 2 = 10, and crosses y = 50. Its box of
    // 40 * 40 = 1600 holds four persons of 20 * 20 = 400.
    EXPECT_EQ(Image({{100, 52}}, 40), 4);
    EXPECT_EQ(resultats.CouleurPiste[0], CouleurPistePassage);
    EXPECT_EQ(resultats.IdPiste[0], 0) << "the track keeps its number";
    EXPECT_EQ(resultats.NbAppelsComptage, 2);
    // The points describe the latest picture only, while the call counter above adds up over
    // pictures.
    EXPECT_EQ(resultats.NbPoints, 1);
    EXPECT_EQ(resultats.PointsLargeur[0], 40);
}

TEST_F(Comptage, ABlobWithoutACloseTrackNeverCounts)
{
    EXPECT_EQ(Image({{100, 40}}, 40), 0);
    EXPECT_EQ(Image({{100, 60}}, 40), 0) << "20 px away: not within half the person size";
    EXPECT_EQ(resultats.CouleurPiste[0], CouleurPisteDefaut);
}

TEST_F(Comptage, TheTenthNewBlobGetsNoTrackNumber)
{
    std::vector<std::pair<int32_t, int32_t>> dix;
    // Neighbours are 15 pixels apart, more than the tolerance of 10, so no blob can be taken for
    // another's track. Nine tracks exist, numbered 0 to 8.
    for (int32_t i = 0; i < 10; ++i)
        dix.push_back({10 + 15 * i, 20});
    Image(dix, 4);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(resultats.IdPiste[std::size_t(i)], i);
    EXPECT_EQ(resultats.IdPiste[9], AucunePiste);
}

TEST(PassagesDeTache, OnePerPersonTheBoxHoldsAndAtLeastOne)
{
    // The box area is divided by the square of the person size: 1600 / 400 = 4 and 60 * 20 / 400 =
    // 3. An area of 100 would give 0 and is raised to 1, and a size of 0 gives 1 instead of
    // dividing by zero.
    EXPECT_EQ(PassagesDeTache(40, 40, 20), 4);
    EXPECT_EQ(PassagesDeTache(40, 40, 0), 1);
    EXPECT_EQ(PassagesDeTache(10, 10, 20), 1);
    EXPECT_EQ(PassagesDeTache(60, 20, 20), 3);
}

class ComptageSansTaille : public Comptage {
protected:
    ComptageSansTaille() : Comptage(0) {}
};

TEST_F(ComptageSansTaille, NothingIsCloseWithoutAPersonSize)
{
    // With a size of 0 the closeness tolerance is 0: no blob ever matches a track.
    EXPECT_EQ(Image({{100, 45}}, 40), 0);
    EXPECT_EQ(Image({{100, 45}}, 40), 0);
}

TEST_F(Comptage, WithoutTheLineNothingChanges)
{
    // Switched off after the lines were prepared, so the counting has to look at the setting
    // itself on each call. It returns before the call counter and the tracks are touched.
    reglages.Analyse.LigneActive[0] = 0;
    EXPECT_EQ(Image({{100, 45}}, 40), 0);
    EXPECT_EQ(resultats.NbAppelsComptage, 0);
    EXPECT_EQ(e.Pistes[0].x, 0);
}

} // namespace
