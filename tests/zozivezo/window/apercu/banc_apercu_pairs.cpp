/*
 * Runs the preview for real: a child process serves the camera's pictures, the pipeline's threads
 * receive them and the camera page shows them. SetUp comes first because it points the
 * process-wide state at a temporary root holding the demo models. ConnecteCam1 then fills the
 * camera record, starts the pipeline on it and opens the page before it asks for the connection.
 * TearDown stops the threads before it removes what they may use.
 */
#include "banc_apercu_pairs.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include "libs/store/dossiers.h"
#include "libs/store/etat_programme.h"
#include "platform/parent_lifetime.h"
#include "platform/qt/fil_principal_qt.h"
#include "tests/support/http/serveur_local.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"

using namespace zr8::test;
namespace fs = std::filesystem;

void BancApercuPairs::SetUp()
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

void BancApercuPairs::TearDown()
{
    // A test can end before the pipeline or the server exists, hence both checks. The threads stop
    // first, while the server, the drawing and the page are still there.
    if (pipeline)
        ArreteThreads(pipeline->Threads(), DelaiArretMs);
    if (serveurMjpeg)
        serveurMjpeg->terminate();
    InstalleDessinApercu(nullptr);
    // The page is a child of panel: deleting it here detaches it, so panel's destructor does not
    // delete it a second time. Null is harmless.
    delete page;
    pipeline.reset();
    Etat().FlagFinApplication = 0;
    zr8::setMainThreadRunner({}, {});
    BancApercu::TearDown();
}

int BancApercuPairs::ImagesRecues()
{
    const int voie = Etat().IndexVoieApercu;
    // Held over both the lookup and the read; a channel without a receiving object counts as 0
    // pictures.
    VerrouCamera verrou(voie);
    const TH_RecupVideo* objet = ObjetDeVoie(voie);
    return objet ? int(objet->NombreImages) : 0;
}

void BancApercuPairs::ServeurMjpeg(uint16_t port, std::vector<std::string> options)
{
    options.insert(options.end(), {"127.0.0.1", std::to_string(port)});
    serveurMjpeg = std::make_unique<zr8::ChildProgram>(std::string(ZR8_TEST_BIN_DIR) + "/zr8_camera_mjpeg", options,
                                                       fs::path{},
                                                       std::vector<std::string>{zr8::parentLifetimeEntry(::getpid())});
    ASSERT_TRUE(AttendEcoute(port)) << "zr8_camera_mjpeg and ffmpeg are declared test dependencies";
}

// CAM1 of the demo model `modele` on 127.0.0.1 with its MJPEG stream, its page open and the
// preview connected, as the settings window does on selecting its node.
void BancApercuPairs::OuvreCam1(int32_t modele, int32_t compression, uint16_t portRtsp)
{
    const uint16_t port = PortLibre();
    // A fatal assertion leaves just the function it stands in, so this wrapper is what prevents
    // connecting without a server.
    ASSERT_NO_FATAL_FAILURE(ServeurMjpeg(port, {"--size=320x240", "--rate=" + std::to_string(Cadence)}));
    ConnecteCam1(port, modele, compression, portRtsp);
}

// CAM1 of the demo model on 127.0.0.1 with its MJPEG preview on portHttp: its page open and the
// preview connected.
void BancApercuPairs::ConnecteCam1(uint16_t portHttp, int32_t modele, int32_t compression, uint16_t portRtsp)
{
    ParametresCamera& camera = AjouteCamera(1, "CAM1", "127.0.0.1");
    camera.FixePortHttp(portHttp);
    camera.FixeIndexModele(modele);
    camera.FixeCompression(compression);
    // 0 leaves the record's RTSP port as it is.
    if (portRtsp != 0)
        camera.FixePortRtsp(portRtsp);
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

