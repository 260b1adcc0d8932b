// The whole preview against ffmpeg's HTTP MJPEG server on 127.0.0.1 as a camera of the demo's
// MJPEG model: the acquisition and analysis loops and the display thread run for real, the
// paint reaches the Qt main thread, and the open camera page shows the moving picture and its
// rate; quitting while the preview runs stops every thread within the program's bounded wait.
#include <QPixmap>
#include <chrono>
#include <filesystem>
#include <thread>

#include "../connexion_apercu/banc_apercu.h"
#include "../http/serveur_local.h"
#include "platform/process.h"
#include "platform/qt/fil_principal_qt.h"
#include "support/gui_app.h"
#include "support/scripted_messages.h"
#include "zozivezo/acquisition/modele_camera.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/entree.h"
#include "zozivezo/store/dossiers.h"
#include "zozivezo/store/etat_programme.h"
#include "zozivezo/store/tables/tables_parametres.h"
#include "zozivezo/window/apercu/dessin_fenetre.h"
#include "zozivezo/window/camera/form_camera.h"

using namespace zr8::test;
namespace fs = std::filesystem;

namespace {

constexpr int Cadence = 10;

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
    int Debit() const { return page->LabelStatVitesse->text().trimmed().section(' ', 0, 0).toInt(); }

    static constexpr int64_t DelaiArretMs = 3000; // the program's bounded stop
    QApplication& application = guiApp();
    std::unique_ptr<PipelineApercu> pipeline;
    ScriptedMessages messages;
    DessinFenetre dessin;
    QWidget panel;
    TFormCamera* page = nullptr;
};

TEST_F(ApercuPairs, TheCameraPageShowsTheMovingPictureAndItsRate)
{
    const auto ffmpeg = zr8::findProgram("ffmpeg");
    ASSERT_TRUE(ffmpeg) << "ffmpeg is a declared test dependency";
    const uint16_t port = PortLibre();
    ParametresCamera& camera = AjouteCamera(1, "CAM1", "127.0.0.1");
    camera.FixePortHttp(port);
    camera.FixeIndexModele(0);
    ParametresAcquisition modele{};
    TH_RecupVideo lu(true, &modele, 0);
    ASSERT_EQ(ChargeModeleCamera(&lu, 0), 0);
    zr8::ChildProgram serveur(*ffmpeg, ArgumentsFfmpegMjpeg("320x240", Cadence, true,
                                                            "http://127.0.0.1:" + std::to_string(port) +
                                                                lu.CheminCgiMjpeg.str()));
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

    ASSERT_TRUE(Attends([&] { return page->Image->pixmap().size() == QSize(320, 240); }));
    const QImage premiere = page->Image->pixmap().toImage();
    EXPECT_TRUE(Attends([&] { return page->Image->pixmap().toImage() != premiere; }));
    EXPECT_TRUE(Attends([&] { return Debit() >= 1; })) << page->LabelStatVitesse->text().toStdString();
    EXPECT_LE(Debit(), 2 * Cadence);
    RecordProperty("debit", Debit());
    // The camera had no thumbnail: the first picture gave it one.
    EXPECT_EQ(page->VignetteAbsente, 0);
    EXPECT_TRUE(fs::is_regular_file(page->CheminVignette));

    // Quitting while the display thread waits for its paint: every thread stops in time.
    EXPECT_TRUE(ArreteThreads(pipeline->Threads(), DelaiArretMs));
    pipeline.reset();
}

} // namespace
