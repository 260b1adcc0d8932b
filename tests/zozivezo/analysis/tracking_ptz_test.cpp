// The PTZ tracking step: the target it picks, and the requests it raises pass after pass as
// the acquisition thread would take them (the test clears the request bytes between passes).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zozivezo/analysis/banc_analyse.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/analysis/tracking_ptz.h"

using namespace zr8::test;

namespace {

struct Blob {
    int32_t x;
    int32_t y;
};
using Blobs = std::vector<Blob>;

// Calls the tracking step directly, without a sender or a camera. The settings are held in the
// fixture, so a test can change them between two passes.
class Tracking : public ::testing::Test {
protected:
    Tracking()
    {
        r_.TrackingActif = 1;
        r_.ZoomMaxTracking = 5;
        r_.DureeTracking = 10;
    }

    TH_RecupVideo& objet() { return banc_.Objet(); }
    BlocDemandePTZ& d() { return objet().DemandePTZ; }

    // Splits the blobs into the two parallel arrays the step takes. An empty list gives a count of
    // 0, which is a pass without a target. The size goes height first, then width.
    void Passe(const Blobs& blobs, int32_t h = 288, int32_t w = 352)
    {
        std::vector<int32_t> x, y;
        for (const Blob& b : blobs) {
            x.push_back(b.x);
            y.push_back(b.y);
        }
        TrackingPTZ(banc_.Analyse(), r_, int(blobs.size()), x.data(), y.data(), h, w);
    }

    // The requests raised since the last call, in the order the sender takes them; then
    // cleared, as the sender does.
    std::string Demandes()
    {
        // The requests are flags, not a queue: one raised twice between two calls shows once.
        // Clearing them at the end is what makes the next call report only newer ones.
        std::string s;
        if (d().DemandeZoomZone)
            s += "zone(" + std::to_string(d().PtzX) + "," + std::to_string(d().PtzY) + ") ";
        if (d().DemandeZoomAvant)
            s += "avant ";
        if (d().DemandeZoomArriere)
            s += "arriere ";
        if (d().DemandeAllerPreset)
            s += "preset" + std::to_string(d().NumeroPreset) + "/" + std::to_string(d().DelaiRetourPreset) + " ";
        d().Efface();
        return s;
    }

    // The test clock counts in milliseconds, the tracking period in seconds.
    void Avance(int secondes) { banc_.Horloge().advance(int64_t(secondes) * 1000); }

    BancAnalyse banc_{FamilleMjpeg};
    ReglagesAnalyse r_;
};

// Runs each choice through a full pass and also checks what the pass leaves behind: the picture
// size, the movement mark and the tracking state with its time.
TEST_F(Tracking, TheTargetIsTheBlobNearestTheCentreAndBlob0UnlessOneIsStrictlyNearer)
{
    struct Cas {
        const char* nom;
        Blobs blobs;
        Blob choisi;
    };
    // The centre is (176,144) and distances are compared squared: (170,130) gives 6 * 6 + 14 * 14
    // = 232. The corners (0,0) and (352,288) both give 51712, so the first stays. In the last case
    // the squares are 24212, 52 and 36, and the third blob wins.
    const Cas cas[] = {
        {"the second is 232 from the centre", {{10, 10}, {170, 130}}, {170, 130}},
        {"a corner blob is no nearer than the start, and taken", {{0, 0}}, {0, 0}},
        {"the far corner ties the start: blob 0 stays", {{0, 0}, {352, 288}}, {0, 0}},
        {"two blobs at an equal distance: the first", {{166, 144}, {186, 144}}, {166, 144}},
        {"a later blob nearer than an earlier choice", {{300, 50}, {170, 140}, {176, 150}}, {176, 150}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Without this reset the owed steps would add up from case to case, 2, 4, then 6, and past
        // the limit of 5 the expected zoom-in would no longer be raised.
        objet().PasZoomTracking = 0;
        // Moving the clock gives each case its own time, so a time left by the case before cannot
        // pass the checks below.
        Avance(1);
        Passe(c.blobs);
        EXPECT_EQ(d().PtzHauteur, 288);
        EXPECT_EQ(d().PtzLargeur, 352);
        EXPECT_EQ(d().PtzEnMouvement, 1);
        // The movement time is in milliseconds, the tracking time below in seconds.
        EXPECT_EQ(d().HeurePtzEnMouvement, zr8::clock().nowMs());
        EXPECT_EQ(objet().TrackingEnCours, 1);
        EXPECT_EQ(objet().HeureTracking, HeureSecondes());
        EXPECT_EQ(Demandes(), "zone(" + std::to_string(c.choisi.x) + "," + std::to_string(c.choisi.y) + ") avant ");
    }
}

// Records the request and the owed steps after each pass, so the two lists below read side by
// side, one entry per pass.
TEST_F(Tracking, ZoomStepsUpToTheLimitThenOneZoomOutPerQuietPassThenPreset1)
{
    const Blobs cible = {{170, 130}};
    std::vector<std::string> vus;
    std::vector<int32_t> dus;
    auto passe = [&](const Blobs& blobs) {
        Passe(blobs);
        vus.push_back(Demandes());
        dus.push_back(objet().PasZoomTracking);
    };
    // A zoom-in is raised while fewer than 5 steps are owed and adds 2, so the count goes 2, 4, 6
    // and overshoots the limit by one. The fourth pass only recentres.
    for (int i = 0; i < 4; ++i) {
        passe(cible);
        Avance(1);
    }
    Avance(9); // 10 s since the last target: not more than the period
    passe({});
    // Now 11 s have gone by since the last target, and the return may start.
    Avance(1);
    // Six passes bring the count from 6 to 0. The preset is asked on the pass after that, not with
    // the last zoom-out, and the eighth pass finds the tracking ended.
    for (int i = 0; i < 8; ++i)
        passe({});
    const std::vector<std::string> attendus = {
        "zone(170,130) avant ", "zone(170,130) avant ", "zone(170,130) avant ", "zone(170,130) ",
        "", "arriere ", "arriere ", "arriere ", "arriere ", "arriere ", "arriere ", "preset0/0 ", ""};
    EXPECT_EQ(vus, attendus);
    EXPECT_EQ(dus, (std::vector<int32_t>{2, 4, 6, 6, 6, 5, 4, 3, 2, 1, 0, 0, 0}));
    EXPECT_EQ(objet().TrackingEnCours, 0);
}

TEST_F(Tracking, ABlobDuringTheReturnFollowsAgainAndRestartsThePeriod)
{
    r_.ZoomMaxTracking = 3;
    Passe({{100, 100}});
    Passe({{100, 100}});
    // Throws away the zoom-in requests so that the next reading shows the return alone.
    Demandes();
    EXPECT_EQ(objet().PasZoomTracking, 4);
    Avance(11);
    Passe({});
    Passe({});
    EXPECT_EQ(Demandes(), "arriere ") << "both zoom-outs raise the one byte";
    EXPECT_EQ(objet().PasZoomTracking, 2);
    // Two steps are still owed, under the limit of 3, so the new target is zoomed onto again and
    // the count goes back to 4.
    Passe({{200, 150}});
    EXPECT_EQ(Demandes(), "zone(200,150) avant ");
    EXPECT_EQ(objet().PasZoomTracking, 4);
    EXPECT_EQ(objet().TrackingEnCours, 1);
    // Ten seconds counted from the new target are not more than the period; counted from the first
    // one they would be 21, and a zoom-out would be raised.
    Avance(10);
    Passe({});
    EXPECT_EQ(Demandes(), "");
}

TEST_F(Tracking, TrackingOffRaisesNothing)
{
    r_.TrackingActif = 0;
    Passe({{100, 100}});
    // Puts the object in the middle of a tracking by hand, with steps owed and the period long
    // over. The switch must hold back the return as well as the following of a target.
    objet().TrackingEnCours = 1;
    objet().PasZoomTracking = 2;
    Avance(100);
    Passe({});
    EXPECT_EQ(Demandes(), "");
    EXPECT_EQ(d().PtzEnMouvement, 0);
    EXPECT_EQ(d().PtzHauteur, 0);
    EXPECT_EQ(objet().PasZoomTracking, 2);
    EXPECT_EQ(objet().HeureTracking, 0);
}

} // namespace
