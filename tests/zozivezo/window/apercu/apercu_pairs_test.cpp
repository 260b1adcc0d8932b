// The whole preview against ffmpeg's HTTP MJPEG server on 127.0.0.1 as a camera of the demo's
// MJPEG model (and of its H.264 model, streamed by GStreamer's RTSP server): the acquisition and analysis loops and the display thread run for real, the
// paint reaches the Qt main thread, and the open camera page shows the moving picture and its
// rate; quitting while the preview runs stops every thread within the program's bounded wait.
#include <QPixmap>
#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/zozivezo/window/banc_apercu.h"
#include "tests/support/apercu/pages_analyse.h"
#include "tests/support/http/serveur_local.h"
#include "tests/support/gstreamer/serveur_gstreamer.h"
#include "platform/process.h"
#include "platform/qt/fil_principal_qt.h"
#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "zozivezo/acquisition/modele_camera.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/analysis/th_analyse.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/entree.h"
#include "libs/store/dossiers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/apercu/dessin_fenetre.h"
#include "zozivezo/window/camera/form_camera.h"

using namespace zr8::test;
namespace fs = std::filesystem;

namespace {

constexpr int Cadence = 10;
// Lines of the demo model list and the record's compression codes.
constexpr int32_t ModeleMjpeg = 0, ModeleH264 = 1;
constexpr int32_t CompressionMjpeg = 1, CompressionH264 = 2;

class ApercuPairs : public BancApercu {
protected:
    void SetUp() override
    {
        BancApercu::SetUp();
        zr8::setClock(nullptr); // every loop takes real time here
        zr8::installeExecutionFilPrincipalQt();
        fs::copy(fs::path(ZR8_SOURCE_DIR) / "demo" / "DEVICES", racine / "DEVICES", fs::copy_options::recursive);
        Etat().NomProgramme = "zozivezo";
        Etat().Dossiers = DossiersDe(racine.path());
        fs::create_directories(Etat().Dossiers.RepDonnees);
        VideFichesOuvertes();
        Etat().Reglages.PingAvantConnexion = 0;
        InstalleDessinApercu(&dessin);
    }
    void TearDown() override
    {
        if (pipeline)
            ArreteThreads(pipeline->Threads(), DelaiArretMs);
        InstalleDessinApercu(nullptr);
        delete page;
        pipeline.reset();
        Etat().FlagFinApplication = 0;
        zr8::setMainThreadRunner({}, {});
        BancApercu::TearDown();
    }

    // Runs the event loop until the test holds or 20 s have passed.
    template <class Condition>
    bool Attends(Condition condition)
    {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < fin)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    void OuvreCam1(int32_t modele, int32_t compression, uint16_t portRtsp);
    int Debit() const { return page->LabelStatVitesse->text().trimmed().section(' ', 0, 0).toInt(); }
    static int ImagesRecues()
    {
        const int voie = Etat().IndexVoieApercu;
        VerrouCamera verrou(voie);
        const TH_RecupVideo* objet = ObjetDeVoie(voie);
        return objet ? int(objet->NombreImages) : 0;
    }

    static constexpr int64_t DelaiArretMs = 3000; // the program's bounded stop
    QApplication& application = guiApp();
    std::unique_ptr<zr8::ChildProgram> serveurMjpeg;
    std::unique_ptr<PipelineApercu> pipeline;
    ScriptedMessages messages;
    DessinFenetre dessin;
    QWidget panel;
    TFormCamera* page = nullptr;
};

// CAM1 of the demo model `modele` on 127.0.0.1: its MJPEG preview served by ffmpeg, its page
// open and the preview connected, as the settings window does on selecting its node.
void ApercuPairs::OuvreCam1(int32_t modele, int32_t compression, uint16_t portRtsp)
{
    const auto ffmpeg = zr8::findProgram("ffmpeg");
    ASSERT_TRUE(ffmpeg) << "ffmpeg is a declared test dependency";
    const uint16_t port = PortLibre();
    ParametresCamera& camera = AjouteCamera(1, "CAM1", "127.0.0.1");
    camera.FixePortHttp(port);
    camera.FixeIndexModele(modele);
    camera.FixeCompression(compression);
    if (portRtsp != 0)
        camera.FixePortRtsp(portRtsp);
    ParametresAcquisition vide{};
    TH_RecupVideo lu(true, &vide, 0);
    ASSERT_EQ(ChargeModeleCamera(&lu, modele), 0);
    serveurMjpeg = std::make_unique<zr8::ChildProgram>(
        *ffmpeg, ArgumentsFfmpegMjpeg("320x240", Cadence, true,
                                      "http://127.0.0.1:" + std::to_string(port) + lu.CheminCgiMjpeg.str()));
    ASSERT_TRUE(AttendEcoute(port));
    pipeline = std::make_unique<PipelineApercu>(camera); // as the program starts it
    panel.resize(1200, 900);
    page = new TFormCamera(&panel);
    page->Apercu = connexion.get();
    page->IdDonnees = 1;
    ASSERT_TRUE(page->AfficheDonnees());
    page->show();
    int32_t cameraApercu = 0, cameraCourante = 0;
    ASSERT_TRUE(connexion->ChangeCamera(cameraApercu, 1, cameraCourante));
}

TEST_F(ApercuPairs, TheCameraPageShowsTheMovingPictureAndItsRate)
{
    ASSERT_NO_FATAL_FAILURE(OuvreCam1(ModeleMjpeg, CompressionMjpeg, 0));
    ASSERT_TRUE(Attends([&] { return page->Image->pixmap().size() == QSize(320, 240); }));
    const QImage premiere = page->Image->pixmap().toImage();
    EXPECT_TRUE(Attends([&] { return page->Image->pixmap().toImage() != premiere; }));
    EXPECT_TRUE(Attends([&] { return Debit() >= 1; })) << page->LabelStatVitesse->text().toStdString();
    // The rate averages three samples of the pictures received; a sample taken late on a loaded
    // machine counts more than a second (and ffmpeg catches up in a burst after being starved), so
    // the bound is what arrived, not the cadence: a running count would exceed it.
    const int debit = Debit();
    EXPECT_LE(3 * debit, ImagesRecues());
    RecordProperty("debit", debit);
    // The camera had no thumbnail: the first picture gave it one.
    EXPECT_EQ(page->VignetteAbsente, 0);
    EXPECT_TRUE(fs::is_regular_file(page->CheminVignette));

    // Quitting while the display thread waits for its paint: every thread stops in time.
    EXPECT_TRUE(ArreteThreads(pipeline->Threads(), DelaiArretMs));
    pipeline.reset();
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
