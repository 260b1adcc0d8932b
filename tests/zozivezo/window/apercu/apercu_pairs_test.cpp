// The whole preview against the demo MJPEG camera (zr8_camera_mjpeg) on 127.0.0.1 as a camera of the demo's
// MJPEG model (and of its H.264 model, streamed by GStreamer's RTSP server): the acquisition and analysis loops and the display thread run for real, the
// paint reaches the Qt main thread, and the open camera page shows the moving picture and its
// rate; quitting while the preview runs stops every thread within the program's bounded wait.
#include <QPixmap>
#include <filesystem>
#include <set>

#include "banc_apercu_pairs.h"
#include "libs/store/etat_programme.h"
#include "tests/support/apercu/pages_analyse.h"
#include "tests/support/gstreamer/serveur_gstreamer.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/th_affichage_reglage.h"
#include "zozivezo/analysis/th_analyse.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"

using namespace zr8::test;
namespace fs = std::filesystem;

namespace {

using ApercuPairs = BancApercuPairs;

TEST_F(ApercuPairs, TheCameraPageShowsTheMovingPictureAndItsRate)
{
    ASSERT_NO_FATAL_FAILURE(OuvreCam1(ModeleMjpeg, CompressionMjpeg, 0));
    ASSERT_TRUE(Attends([&] { return page->Image->pixmap().size() == QSize(320, 240); }));
    const QImage premiere = page->Image->pixmap().toImage();
    EXPECT_TRUE(Attends([&] { return page->Image->pixmap().toImage() != premiere; }));
    EXPECT_TRUE(Attends([&] { return Debit() >= 1; })) << page->LabelStatVitesse->text().toStdString();
    // The rate is the pictures of its last samples (up to three) over the time those samples
    // measured: it never exceeds all the pictures that arrived over that time. A running count, or
    // a rate over a nominal second while a late sample covered more, would (ffmpeg catches up in a
    // burst after being starved on a loaded machine). The label and the measure are read together
    // on the main thread, which the paint that writes both runs on.
    const int debit = Debit();
    const MesureDebitApercu& mesure = MesureDebit();
    const int64_t dureeMesuree = mesure.DureesFenetre[0] + mesure.DureesFenetre[1] + mesure.DureesFenetre[2];
    ASSERT_GE(dureeMesuree, 1000) << "a rate is shown only once a sample of at least a second was taken";
    EXPECT_LE(int64_t(debit) * dureeMesuree, int64_t(ImagesRecues()) * 1000 + dureeMesuree / 2)
        << debit << " images/s over " << dureeMesuree << " ms";
    RecordProperty("debit", debit);
    // The camera had no thumbnail: without "Vignette" the pictures give it none.
    EXPECT_EQ(page->VignetteAbsente, 1);
    EXPECT_FALSE(fs::exists(page->CheminVignette));

    // Quitting while the display thread waits for its paint: every thread stops in time.
    EXPECT_TRUE(ArreteThreads(pipeline->Threads(), DelaiArretMs));
    pipeline.reset();
}

// The rate reads the camera's 10 pictures a second, also once the camera page comes back after
// 10 s in which it was not drawn (its first sample then covers those 10 s).
TEST_F(ApercuPairs, TheRateReadsTheCamerasCadenceAlsoAfterThePageWasHidden)
{
    ASSERT_NO_FATAL_FAILURE(OuvreCam1(ModeleMjpeg, CompressionMjpeg, 0));
    ASSERT_TRUE(Attends([&] { return Debit() >= 1; })) << page->LabelStatVitesse->text().toStdString();
    // Three whole samples of the stream, once it runs.
    laisse(4000);
    EXPECT_GE(Debit(), Cadence - 1) << page->LabelStatVitesse->text().toStdString();
    EXPECT_LE(Debit(), Cadence + 1) << page->LabelStatVitesse->text().toStdString();

    MarqueFicheFermee(ClasseFiche::TFormCamera, page);
    laisse(10000);
    MarqueFicheOuverte(ClasseFiche::TFormCamera, page);
    // Every rate shown while the three samples after the pause are in the window.
    std::set<int> lus;
    const int imagesAuRetour = ImagesRecues();
    Attends([&] {
        lus.insert(Debit());
        return false;
    }, 4);
    EXPECT_GT(ImagesRecues(), imagesAuRetour + 2 * Cadence) << "the camera kept streaming";
    ASSERT_FALSE(lus.empty());
    EXPECT_GE(*lus.begin(), Cadence - 1);
    EXPECT_LE(*lus.rbegin(), Cadence + 1);
}

TEST_F(ApercuPairs, AnH264CameraShowsItsMjpegPreviewWhileTheEditedObjectReadsRtsp)
{
    ServeurGStreamer rtsp({{"/test=stream=0"}, "h264", "none", false});
    ASSERT_NE(rtsp.port(), 0) << "GStreamer's RTSP server is a declared test dependency";
    ASSERT_NO_FATAL_FAILURE(OuvreCam1(ModeleH264, CompressionH264, rtsp.port()));
    ASSERT_TRUE(Attends([&] { return page->Image->pixmap().size() == QSize(320, 240); }));
    TH_RecupVideo* edite = Moteur().ThreadRecupVideoReglage.load();
    ASSERT_NE(edite, nullptr);
    EXPECT_EQ(edite->FamilleFlux.load(), FamilleH264);
    EXPECT_TRUE(Attends([&] { return edite->NombreImages.load() > 0; }));
}

// An MJPEG camera's preview object and edited-camera object each open a stream on the camera:
// both get pictures, again after the preview restarts (a camera serving a single client would
// leave whichever connected second without any).
TEST_F(ApercuPairs, AnMjpegCameraFeedsThePreviewAndTheEditedObjectBoth)
{
    ASSERT_NO_FATAL_FAILURE(OuvreCam1(ModeleMjpeg, CompressionMjpeg, 0));
    TH_RecupVideo* edite = Moteur().ThreadRecupVideoReglage.load();
    ASSERT_NE(edite, nullptr);
    EXPECT_EQ(edite->FamilleFlux.load(), FamilleMjpeg);
    EXPECT_TRUE(Attends([&] { return page->Image->pixmap().size() == QSize(320, 240); }));
    EXPECT_TRUE(Attends([&] { return ImagesRecues() > 0 && edite->NombreImages.load() > 0; }))
        << "preview " << ImagesRecues() << ", edited camera " << edite->NombreImages.load();

    ASSERT_TRUE(connexion->RedemarreCamera(1));
    const int avant = ImagesRecues();
    EXPECT_TRUE(Attends([&] { return ImagesRecues() > avant + Cadence; })) << ImagesRecues() << " after " << avant;
}

TEST_F(ApercuPairs, AMotionPageShowsTheMovingPictureWithItsRegionsAndSpots)
{
    ASSERT_NO_FATAL_FAILURE(OuvreCam1(ModeleMjpeg, CompressionMjpeg, 0));
    PageAnalyse<DonneesRegions> mouvement({"Image", "LabelDetection", "cbRegion1", "rbParRegions", "rbInclusion",
                                           "rbExclusion", "cbDetectionSimplifiee"});
    for (const char* nom : {"cbRegion1", "rbParRegions", "rbInclusion"})
        mouvement.Coche(nom, true);
    mouvement.NbPointsRegions[0] = 4;
    mouvement.PointsRegions[0] = {{{25, 25}, {75, 25}, {75, 75}, {25, 75}}}; // (80, 60) to (240, 180)
    MarqueFicheOuverte(ClasseFiche::TFormSensor, &mouvement);
    // The results of a motion pass over the whole 320 x 240 picture: one spot in the region,
    // one outside, set as the analysis leaves them.
    const int voie = Etat().IndexVoieApercu;
    {
        VerrouCamera verrou(voie);
        ResultatMouvementAnalyse& m = ThreadsAnalyse().ThreadsAnalyse[size_t(voie)].load()->ResultatMouvement;
        m.LargeurAnalyse = 320;
        m.HauteurAnalyse = 240;
        m.PointsX[0] = 160;
        m.PointsY[0] = 120;
        m.PointsX[1] = 40;
        m.PointsY[1] = 40;
        m.NbPoints = 2;
    }
    const auto dessinee = [&] {
        const QImage image = mouvement.Image();
        return image.size() == QSize(320, 240) && image.pixelColor(160, 60) == QColor(255, 0, 0) &&
               image.pixelColor(170, 120) == QColor(255, 0, 0) && image.pixelColor(50, 40) != QColor(255, 0, 0);
    };
    ASSERT_TRUE(Attends(dessinee));
    EXPECT_FALSE(mouvement.Label("LabelDetection")->isHidden());
    const QImage premiere = mouvement.Image();
    EXPECT_TRUE(Attends([&] { return mouvement.Image() != premiere && dessinee(); }));
    MarqueFicheFermee(ClasseFiche::TFormSensor, &mouvement);
}

} // namespace
