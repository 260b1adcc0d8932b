// A PTZ request raised while a camera streams reaches the camera from the HTTP client's read
// loop, from the live-picture polling and from the RTSP session (GStreamer's RTSP server, its HTTP port one of our cameras),
// and the pictures keep arriving. Bounded waits guard against a hang; no timing is asserted.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "tests/support/acquisition/objet_http.h"
#include "tests/zozivezo/acquisition/rtsp/camera_rtsp.h"
#include "tests/support/gstreamer/serveur_gstreamer.h"
#include "camera_flux_ptz.h"
#include "platform/tcp_client.h"
#include "requetes_ptz.h"
#include "zozivezo/acquisition/aiguillage_clients.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/http/clients_http.h"
#include "zozivezo/acquisition/lecture_liveimg.h"
#include "zozivezo/acquisition/verrou_camera.h"

namespace zr8::test {
namespace {

using namespace std::chrono_literals;

const std::string ZoomAvantAxis = E1("/axis-cgi/com/ptz.cgi?camera=1&rzoom=100");

void DemandeZoomAvant(TH_RecupVideo& o)
{
    VerrouCamera verrou(o.IndexCamera);
    o.DemandePTZ.DemandeZoomAvant = 1;
}

// Empties the camera buffer as the display does, so that counting goes on.
void VideTampon(TH_RecupVideo& o)
{
    VerrouCamera verrou(o.IndexCamera);
    o.NombreImages = 0;
    o.LongueurEntree = 0;
}

// Waits at most 10 s for the condition.
template <typename F>
bool Attend(F&& condition)
{
    for (int i = 0; i < 1000 && !condition(); ++i)
        std::this_thread::sleep_for(10ms);
    return condition();
}

// A kind-1 PTZ camera of the HTTP clients, played by a streaming camera of ours; `lecteur` runs
// the client under test on a thread of its own.
class CameraHttpPtz : public ::testing::Test {
protected:
    CameraHttpPtz()
    {
        CameraHttp c;
        c.port = camera.Port();
        objet_ = dossier_.Objet(c);
        o().TypePtz = 1;
        o().Canal = 1;
    }

    TH_RecupVideo& o() { return *objet_; }

    // Raises a zoom-in once pictures arrive, checks that it reached the camera while pictures
    // kept arriving, then stops the client.
    template <typename R>
    void ZoomPendantLeFlux(std::future<R>& lecteur)
    {
        EXPECT_TRUE(Attend([&] { return o().NombreImages >= 3; }));
        DemandeZoomAvant(o());
        EXPECT_TRUE(camera.AttendCommande());
        VideTampon(o());
        EXPECT_TRUE(Attend([&] { return o().NombreImages >= 3; })) << "pictures keep arriving";
        EXPECT_EQ(camera.Commandes(), std::vector<std::string>{ZoomAvantAxis});
        o().Terminate();
        EXPECT_EQ(lecteur.wait_for(10s), std::future_status::ready);
    }

    DossierHttp dossier_;
    CameraFluxPtz camera;
    std::unique_ptr<TH_RecupVideo> objet_;
};

TEST_F(CameraHttpPtz, PtzZoomInReachesAnHttpCameraWhilePicturesKeepArriving)
{
    o().CheminCgiMjpeg = "/video.mjpg";
    o().HeureDerniereDonnee = HeureSecondes();
    auto client = std::async(std::launch::async, [this] { return ClientHttp(o(), CycleCamera{"admin:secret"}); });
    ZoomPendantLeFlux(client);
}

TEST_F(CameraHttpPtz, PtzZoomInReachesALivePictureCameraWhilePicturesKeepArriving)
{
    o().TexteCookie = "Cookie: SID=7f3a";
    TcpClient socket; // open, as the cookie log-in leaves it
    ASSERT_TRUE(socket.connect("127.0.0.1", camera.Port(), 2000));
    auto lecture = std::async(std::launch::async, [&] { return LectureLiveImg(&o(), socket, "admin:secret"); });
    ZoomPendantLeFlux(lecture);
}

TEST(PtzBoutEnBout, AZoomInReachesAnRtspCameraWhilePicturesKeepArriving)
{
    ServeurGStreamer serveur({{"/test=trackID=0"}, "h264", "basic", false});
    ASSERT_NE(serveur.port(), 0) << "GStreamer's RTSP server did not start";
    CameraFluxPtz cameraHttp;
    CameraRtsp camera({FamilleH264, 0, 0, 6}, serveur.port()); // H264_DAHUA
    TH_RecupVideo& o = camera.objet();
    o.CommandeRtsp = "/test";
    o.PortHttp = cameraHttp.Port();
    o.TypePtz = 1;

    int32_t imagesALaDemande = -1;
    camera.Session([&](const TH_RecupVideo& objet) {
        if (imagesALaDemande < 0 && objet.NombreImages >= 10) {
            imagesALaDemande = objet.NombreImages;
            DemandeZoomAvant(o);
        }
        return imagesALaDemande >= 0 && !cameraHttp.Commandes().empty() && objet.NombreImages >= imagesALaDemande + 10;
    });

    EXPECT_FALSE(camera.echecNonTraite());
    EXPECT_GE(imagesALaDemande, 10);
    EXPECT_EQ(cameraHttp.Commandes(), std::vector<std::string>{ZoomAvantAxis});
    EXPECT_GE(o.NombreImages, imagesALaDemande + 10) << "pictures keep arriving";
}

} // namespace
} // namespace zr8::test
