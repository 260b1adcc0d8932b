// The door and counting step of the analysis turn: a box crossing a vertical line at half the
// picture's width, counted once; with wrong-way doors only one direction is detected; the
// marks the preview holds stay, except the crossing's own.
#include <gtest/gtest.h>

#include <algorithm>

#include "banc_passes.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/resultats_apercu.h"

using namespace zr8::test;

namespace {

// Line 0 from (50 %, 10 %) to (50 %, 90 %), its counting side to the right.
void RegleLigne(BancPasses& b, bool sensInterdit)
{
    b.Objet().AnalyseCirculation = 1;
    b.Regle([&](ReglagesAnalyse& r) {
        r.Sensibilite3 = 50;
        r.TaillePersonne = 80;
        r.SensInterditActif = sensInterdit ? 1 : 0;
        r.LigneActive[0] = 1;
        r.TypeLigne[0] = TypeLigneTraitee;
        r.LignesPortes[0] = {50, 10, 50, 90, 80, 50};
    });
}

TEST(PassesLignes, TheCrossingBoxCountsOnePassageAndClearsOnlyItsOwnMark)
{
    const auto& images = BoiteMobile();
    ASSERT_GE(images.size(), 10u) << "ffmpeg is a declared test dependency";
    BancPasses b;
    RegleLigne(b, false);
    TH_analyse& a = b.Analyse();
    int passages = 0, tourPassage = -1;
    for (int n = 0; n < 10; ++n) {
        {
            // What a paint left: every entry marked and held.
            VerrouCamera verrou(0);
            for (int k = 0; k < NbPointsAnalyse; ++k) {
                a.ResultatMouvement.MarquePassage[k] = 1;
                a.ResultatMouvement.BoiteFigeeX[k] = 100 + k;
            }
        }
        b.Tour(images[size_t(n)]);
        VerrouCamera verrou(0);
        passages += a.NbPassages;
        if (a.NbPassages > 0) {
            tourPassage = n;
            EXPECT_EQ(a.PassageDetecte, 1);
            EXPECT_EQ(a.ResultatMouvement.MarquePassage[0], 0) << "the crossing blob's mark is cleared";
            EXPECT_EQ(a.ResultatMouvement.CouleurPiste[0], CouleurPistePassage);
            EXPECT_NEAR(a.ResultatMouvement.PointsX[0], 190, 3);
        } else {
            EXPECT_EQ(a.ResultatMouvement.MarquePassage[0], 1) << "picture " << n;
        }
        for (int k = 1; k < NbPointsAnalyse; ++k)
            EXPECT_EQ(a.ResultatMouvement.MarquePassage[k], 1);
        for (int k = 0; k < NbPointsAnalyse; ++k)
            EXPECT_EQ(a.ResultatMouvement.BoiteFigeeX[k], 100 + k) << "held boxes are the paint's";
    }
    EXPECT_EQ(passages, 1);
    EXPECT_EQ(tourPassage, 6) << "from x = 160 to x = 190";
    EXPECT_GT(a.NbAppelsComptage, 0);
}

TEST(PassesLignes, AWrongWayDoorDetectsOneDirectionOnly)
{
    auto images = BoiteMobile();
    ASSERT_GE(images.size(), 10u) << "ffmpeg is a declared test dependency";
    const auto detecte = [](const std::vector<Octets>& clip) {
        BancPasses b;
        RegleLigne(b, true);
        int tours = 0;
        for (const Octets& image : clip) {
            b.Tour(image);
            VerrouCamera verrou(0);
            tours += b.Analyse().PassageDetecte ? 1 : 0;
            b.Analyse().PassageDetecte = 0;
        }
        return tours;
    };
    EXPECT_EQ(detecte(images), 1) << "left to right, toward the marked side";
    std::reverse(images.begin(), images.end());
    EXPECT_EQ(detecte(images), 0) << "right to left";
}

// The preview turned to another camera whose pictures are larger: the line at half the width
// is worked out again for them, so the box crossing the middle of the larger picture counts (the
// lines of the smaller one would stand at a quarter of it, which the box never reaches).
TEST(PassesLignes, LinesFollowThePictureSizeOfTheCameraAnalysed)
{
    const auto& petites = BoitePosee();
    const auto& grandes = Clip("x=30*n+200:y=200", 10, "640x480");
    ASSERT_GE(grandes.size(), 10u) << "ffmpeg is a declared test dependency";
    BancPasses b;
    RegleLigne(b, false);
    b.Tours(petites);
    int passages = 0;
    for (const Octets& image : grandes) {
        b.Tour(image);
        VerrouCamera verrou(0);
        passages += b.Analyse().NbPassages;
    }
    EXPECT_EQ(passages, 1) << "the box crosses x = 320 once";
}

} // namespace
