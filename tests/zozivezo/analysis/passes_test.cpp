// The motion passes of the analysis turn on clips made by ffmpeg: the spots, the snapshot and
// its gap, the region filter, the hand-over of the analysed picture, a moved PTZ camera, the
// reference request and the files' names; the held results published under the camera lock.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "banc_passes.h"
#include "libs/codec/entete_bmp.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/resultats_apercu.h"

using namespace zr8::test;
namespace fs = std::filesystem;

namespace {

constexpr int32_t LongueurImage = 54 + 320 * 240 * 3;

class PassesMouvement : public ::testing::Test {
protected:
    PassesMouvement()
    {
        b.Objet().DetectionMouvement = 1;
        b.Regle([](ReglagesAnalyse& r) {
            r.SensibiliteMouvement = 50;
            r.SeuilMouvement = 100;
        });
    }
    void SetUp() override { ASSERT_GE(BoiteMobile().size(), 10u) << "ffmpeg is a declared test dependency"; }

    ResultatsApercu Resultats()
    {
        VerrouCamera verrou(0);
        return CopieResultats(b.Analyse(), &b.Objet());
    }
    fs::path Instantane() const { return b.Travail() / "__Entree.bmp"; }

    BancPasses b;
};

TEST_F(PassesMouvement, TheSpotFollowsTheBoxAndSnapshotsKeepTwoSecondsApart)
{
    const auto& images = BoiteMobile();
    b.Tour(images[0]);
    EXPECT_EQ(Resultats().NbPoints, 0) << "the first picture of a channel gives no blob";
    for (int n = 1; n < 4; ++n) {
        b.Tour(images[size_t(n)]);
        const ResultatsApercu r = Resultats();
        ASSERT_EQ(r.NbPoints, 1) << "picture " << n;
        EXPECT_NEAR(r.PointsX[0], 10 + 30 * n, 3);
        EXPECT_NEAR(r.PointsY[0], 115, 3);
        EXPECT_EQ(r.LargeurAnalyse, 320);
        EXPECT_EQ(r.HauteurAnalyse, 240);
        if (n == 1) {
            ASSERT_TRUE(fs::exists(Instantane())) << "the first motion picture gives a snapshot";
            const auto octets = codec_test::Lit(Instantane());
            ASSERT_EQ(octets.size(), size_t(LongueurImage));
            std::vector<uint8_t> entete(54);
            EcritEnteteBmp(entete.data(), 240, 320);
            EXPECT_TRUE(std::equal(entete.begin(), entete.end(), octets.begin()));
            fs::remove(Instantane());
        } else {
            EXPECT_FALSE(fs::exists(Instantane())) << "a second later: no snapshot";
        }
    }
    b.Analyse().DernierEnvoiAnalyse -= 2;
    b.Tour(images[4]);
    EXPECT_TRUE(fs::exists(Instantane())) << "two seconds after the last event";

    // The display got the detector's view: the background black, the moving edges kept.
    const auto retour = b.ImageRetour();
    ASSERT_EQ(retour.size(), size_t(LongueurImage));
    const auto noirs = std::count(retour.begin() + 54, retour.end(), uint8_t(0));
    EXPECT_GT(noirs, (LongueurImage - 54) * 9 / 10);
    EXPECT_LT(noirs, LongueurImage - 54);
}

// The snapshot is a work file of its capture: never in the data folder, only the latest
// label's kept, and gone once the capture ends.
TEST_F(PassesMouvement, TheSnapshotIsAWorkFileThatGoesWithItsCapture)
{
    const auto instantanes = [](const fs::path& dossier) {
        std::vector<std::string> noms;
        std::error_code ec;
        for (const auto& entree : fs::directory_iterator(dossier, ec))
            if (entree.path().filename().string().rfind("__", 0) == 0)
                noms.push_back(entree.path().filename().string());
        return noms;
    };
    using Noms = std::vector<std::string>;
    const auto& images = BoiteMobile();
    b.Tours({images[0], images[1]});
    EXPECT_EQ(instantanes(b.Travail()), Noms{"__Entree.bmp"});
    EXPECT_EQ(instantanes(b.Donnees()), Noms{});

    b.Objet().LibelleCamera = "Sortie"; // the preview re-aimed, or the camera renamed
    b.Analyse().DernierEnvoiAnalyse -= 2;
    b.Tour(images[2]);
    EXPECT_EQ(instantanes(b.Travail()), Noms{"__Sortie.bmp"});

    b.LibereAnalyse();
    EXPECT_EQ(instantanes(b.Travail()), Noms{});
    EXPECT_EQ(instantanes(b.Donnees()), Noms{});
}

TEST_F(PassesMouvement, BlobsOutsideTheInclusionRegionsAreShownButReportNoMotion)
{
    b.Regle([](ReglagesAnalyse& r) {
        r.ZonesActives = 1;
        r.NbPointsZone[0] = 4;
        r.PointsZone[0] = {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}};
    });
    b.Objet().MouvementSignale = 1;
    b.Tours({BoiteMobile()[0], BoiteMobile()[1]});
    EXPECT_EQ(Resultats().NbPoints, 1) << "the points are the blobs before the filter";
    EXPECT_FALSE(fs::exists(Instantane()));
    EXPECT_EQ(b.Objet().MouvementSignale, 0);
}

TEST_F(PassesMouvement, APictureIsHandedOverOnlyOnceTheDisplayTookThePreviousOne)
{
    const auto& images = BoiteMobile();
    b.Tour(images[0]);
    b.Tour(images[1], true);
    const auto tenue = b.ImageRetour();
    b.Objet().DemandeImageReference = 1;
    b.Tour(images[2], true);
    EXPECT_EQ(b.ImageRetour(), tenue);
    EXPECT_EQ(Resultats().NbPoints, 1) << "the pass went on";
    // The reference taken in that pass is the picture, not the detector's view.
    const auto reference = codec_test::Lit(b.Donnees() / "Entree.ref");
    ASSERT_EQ(reference.size(), size_t(LongueurImage));
    EXPECT_NEAR(reference[54 + 3 * (10 * 320 + 10)], 0x40, 4) << "background pixel";
}

TEST_F(PassesMouvement, AMovedCameraIsNotAnalysedForTwoSeconds)
{
    const auto& images = BoiteMobile();
    b.Regle([](ReglagesAnalyse& r) {
        r.TrackingActif = 1;
        r.ZoomMaxTracking = 3;
        r.DureeTracking = 10;
    });
    b.Tours({images[0], images[1]});
    BlocDemandePTZ& ptz = b.Objet().DemandePTZ;
    ptz.Efface();
    b.Analyse().ResultatMouvement.NbPoints = 7; // what the last pass left
    ptz.PtzEnMouvement = 1;
    ptz.HeurePtzEnMouvement = b.Horloge().nowMs() - 1000 + 300; // 1 s before the next turn
    b.Analyse().DernierEnvoiAnalyse = 0;
    fs::remove(Instantane());
    b.Tour(images[2]);
    EXPECT_EQ(Resultats().NbPoints, 7);
    EXPECT_FALSE(fs::exists(Instantane()));
    EXPECT_EQ(ptz.DemandeZoomZone, 0) << "no tracking";
    EXPECT_EQ(ptz.PtzEnMouvement, 1);
    EXPECT_EQ(b.ImageRetour().size(), size_t(LongueurImage)) << "the display still gets the picture";

    b.Horloge().advance(700);
    b.Tour(images[3]);
    EXPECT_EQ(Resultats().NbPoints, 1);
    EXPECT_TRUE(fs::exists(Instantane()));
    EXPECT_EQ(ptz.DemandeZoomZone, 1) << "tracking again";
    EXPECT_EQ(ptz.HeurePtzEnMouvement, b.Horloge().nowMs()) << "the mark of the tracking's own move";
}

TEST_F(PassesMouvement, FilesOfAHostileLabelStayInTheirFolders)
{
    b.Objet().LibelleCamera = "..\\x";
    b.Objet().DemandeImageReference = 1;
    b.Tours({BoiteMobile()[0], BoiteMobile()[1]});
    EXPECT_TRUE(fs::exists(b.Donnees() / ".._x.ref"));
    EXPECT_TRUE(fs::exists(b.Travail() / "__.._x.bmp"));
    EXPECT_FALSE(fs::exists(b.Donnees().parent_path() / "x.ref"));
    EXPECT_FALSE(fs::exists(b.Donnees().parent_path() / "x.bmp"));
    EXPECT_FALSE(fs::exists(b.Travail().parent_path() / "x.bmp"));
    EXPECT_EQ(b.Objet().DemandeImageReference, 0);
}

TEST_F(PassesMouvement, APaintUnderTheCameraLockSeesOnePassOnly)
{
    std::atomic<bool> fin{false};
    std::thread analyse([&] {
        for (int tour = 0; tour < 40; ++tour)
            b.Tour(BoiteMobile()[size_t(tour % 10)]);
        fin = true;
    });
    int copies = 0, differentes = 0;
    while (!fin) {
        VerrouCamera verrou(0);
        const ResultatsApercu avant = CopieResultats(b.Analyse(), &b.Objet());
        for (int i = 0; i < 200; ++i)
            std::this_thread::yield();
        const ResultatsApercu apres = CopieResultats(b.Analyse(), &b.Objet());
        ++copies;
        differentes += avant.NbPoints != apres.NbPoints || avant.PointsX != apres.PointsX ? 1 : 0;
    }
    analyse.join();
    EXPECT_GT(copies, 0);
    EXPECT_EQ(differentes, 0);
}

} // namespace
