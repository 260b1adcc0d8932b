// The preview connection against two cameras of the demo's MJPEG model, played by ffmpeg's HTTP
// MJPEG server on 127.0.0.1 and 127.0.0.2: the preview object's acquisition loop runs for real,
// and a switch ends the first camera's stream and fills the preview from the second.
#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/support/acquisition/objet_http.h"
#include "tests/support/attente.h"
#include "tests/support/http/camera_factice.h"
#include "tests/support/http/serveur_local.h"
#include "banc_apercu.h"
#include "zozivezo/acquisition/modele_camera.h"
#include "zozivezo/acquisition/ptz/canal_uniview.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "libs/store/tables/tables_parametres.h"

using namespace zr8::test;

namespace {

class PairsApercu : public BancApercu {
protected:
    void SetUp() override
    {
        BancApercu::SetUp();
        zr8::setClock(nullptr); // the acquisition loop and the switch's polls take real time
        std::filesystem::copy(std::filesystem::path(ZR8_SOURCE_DIR) / "demo" / "DEVICES", racine / "DEVICES",
                              std::filesystem::copy_options::recursive);
        ParametresAcquisition p{};
        apercu = std::make_unique<TH_RecupVideo>(false, &p, 0);
        Moteur().ThreadsRecupVideo[0] = apercu.get();
    }
    void TearDown() override
    {
        apercu->Terminate();
        EXPECT_TRUE(apercu->WaitFor(10000));
        BancApercu::TearDown();
    }

    // Waits at most 20 s until the preview object has received n more pictures; returns the
    // size of the last one in its buffer.
    std::pair<int, int> AttendImages(int n)
    {
        const int attendu = apercu->NombreImages + n;
        for (int i = 0; i < 1000 && apercu->NombreImages < attendu; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::vector<ImageRvb> images = Images(OctetsEntree(*apercu));
        if (apercu->NombreImages < attendu || images.empty())
            return {0, 0};
        return {images.back().largeur, images.back().hauteur};
    }
};

TEST_F(PairsApercu, SwitchEndsTheFirstCamerasStreamAndReadsTheSecond)
{
    const auto ffmpeg = zr8::findProgram("ffmpeg");
    ASSERT_TRUE(ffmpeg) << "ffmpeg is a declared test dependency";
    const uint16_t port1 = PortLibre(), port2 = PortLibre();
    AjouteCamera(1, "Parking", "127.0.0.1").FixePortHttp(port1);
    AjouteCamera(2, "Entree", "127.0.0.2").FixePortHttp(port2);
    for (int i = 0; i < 2; ++i)
        Tables().ParametresCameras[size_t(i)].FixeIndexModele(0);
    // The demo model's MJPEG path, as the connection loads it.
    ParametresAcquisition modele{};
    TH_RecupVideo lu(true, &modele, 0);
    ASSERT_EQ(ChargeModeleCamera(&lu, 0), 0);
    const std::string chemin = lu.CheminCgiMjpeg.str();
    zr8::ChildProgram premiere(*ffmpeg, ArgumentsFfmpegMjpeg("320x240", 10, true,
                                                             "http://127.0.0.1:" + std::to_string(port1) + chemin));
    zr8::ChildProgram seconde(*ffmpeg, ArgumentsFfmpegMjpeg("160x120", 10, true,
                                                            "http://127.0.0.2:" + std::to_string(port2) + chemin));
    ASSERT_TRUE(AttendEcoute(port1) && AttendEcoute(port2));

    int32_t cameraApercu = 0, cameraCourante = 0;
    ASSERT_TRUE(connexion->ChangeCamera(cameraApercu, 1, cameraCourante));
    EXPECT_EQ(AttendImages(3), std::make_pair(320, 240));
    const int octetsPremiere = apercu->LongueurEntree;

    ASSERT_TRUE(connexion->ChangeCamera(cameraApercu, 2, cameraCourante));
    EXPECT_EQ(apercu->AdresseCamera.str(), "127.0.0.2");
    EXPECT_EQ(AttendImages(3), std::make_pair(160, 120));
    // ffmpeg serves one client: its end shows the first stream was closed by the switch.
    for (int i = 0; i < 500 && premiere.running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(premiere.running());
    EXPECT_TRUE(seconde.running());
    RecordProperty("octets_premiere", octetsPremiere);
    RecordProperty("octets_seconde", apercu->LongueurEntree.load());
}

// The Uniview text channel of the preview object follows it to the next camera: a command after
// the switch goes to the new camera, and the old camera's connection is closed. Two cameras of
// the test's own on 127.0.0.1 and 127.0.0.2 record what they receive; the objects are idle,
// the test plays the thread that serves the PTZ requests.
TEST_F(BancApercu, UniviewCommandsAfterASwitchGoToTheNewCamera)
{
    std::atomic<bool> premiereFermee{false};
    CameraFactice premiere({[&](ConnexionFactice& c) { premiereFermee = !c.AttendFermeture(); }}, "127.0.0.1");
    CameraFactice seconde({[](ConnexionFactice& c) { c.AttendFermeture(); }}, "127.0.0.2");
    ASSERT_TRUE(premiere.Ecoute() && seconde.Ecoute());
    AjouteCamera(1, "Parking", "127.0.0.1").FixePortHttp(premiere.Port());
    AjouteCamera(2, "Entree", "127.0.0.2").FixePortHttp(seconde.Port());

    int32_t cameraApercu = 0, cameraCourante = 0;
    ASSERT_TRUE(connexion->ChangeCamera(cameraApercu, 1, cameraCourante));
    EcritUniview(*apercu, "9;2;");
    ASSERT_TRUE(premiere.AttendConnexions(1));
    ASSERT_TRUE(connexion->ChangeCamera(cameraApercu, 2, cameraCourante));
    EcritUniview(*apercu, "3;8;0;2;");

    EXPECT_TRUE(waitUntil([&] { return seconde.Recus() == std::vector<std::string>{"3;8;0;2;"}; }));
    EXPECT_TRUE(waitUntil([&] { return premiereFermee.load(); })) << "the old camera's channel stays open";
    EXPECT_EQ(premiere.Recus(), std::vector<std::string>{"9;2;"});
    EXPECT_EQ(seconde.Recus(), std::vector<std::string>{"3;8;0;2;"});
}

} // namespace
