// The HTTP camera client against real servers: ffmpeg serving an MJPEG stream, and lighttpd
// serving a snapshot behind Basic or Digest authentication.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "tests/support/acquisition/objet_http.h"
#include "tests/support/http/serveur_local.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/http/clients_http.h"
#include "libs/codec/photo_jpeg.h"

using namespace zr8::test;
using namespace std::chrono_literals;

namespace {

// Runs the client until the buffer holds the wanted pictures (at most 20 s), then stops it.
std::vector<ImageRvb> Lis(TH_RecupVideo& o, int nombre)
{
    auto fin = std::async(std::launch::async, [&o] {
        while (!o.Terminated()) {
            o.HeureDerniereDonnee = HeureSecondes(); // as the acquisition loop does each cycle
            ClientHttp(o, CycleCamera{"admin:secret"});
        }
    });
    for (int i = 0; i < 1000 && o.NombreImages < nombre; ++i)
        std::this_thread::sleep_for(20ms);
    o.Terminate();
    fin.wait();
    return Images(OctetsEntree(o));
}

TEST(PairsHttp, FfmpegMjpegStreamDecodes)
{
    const auto ffmpeg = zr8::findProgram("ffmpeg");
    ASSERT_TRUE(ffmpeg);
    DossierHttp dossier;
    const uint16_t port = PortLibre();
    Programme serveur(*ffmpeg, ArgumentsFfmpegMjpeg("320x240", 10, true,
                                                    "http://127.0.0.1:" + std::to_string(port) + "/video.mjpg"));
    ASSERT_TRUE(AttendEcoute(port));
    CameraHttp c;
    c.port = port;
    auto o = dossier.Objet(c);
    o->CheminCgiMjpeg = "/video.mjpg";
    const auto images = Lis(*o, 8);
    ASSERT_GE(images.size(), 7u);
    for (const ImageRvb& image : images) {
        EXPECT_EQ(image.largeur, 320);
        EXPECT_EQ(image.hauteur, 240);
    }
}

// A 64 × 48 grey JPEG picture.
std::string Snapshot()
{
    ImageRvb image{64, 48, std::vector<uint8_t>(64 * 48 * 3, 0x80)};
    const auto jpeg = EncodeJpeg(image);
    return std::string(jpeg->begin(), jpeg->end());
}

TEST(PairsHttp, LighttpdSnapshotBehindBasicAndDigest)
{
    struct Cas {
        const char* methode;
        uint8_t photo;
        int images;
    };
    const Cas cas[] = {
        {"basic", 0, 1},
        {"digest", 0, 1},
        {"basic", 1, 3}, // photo mode asks again on the same connection after each picture
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.methode) + (c.photo ? " photo" : ""));
        DossierHttp dossier;
        Lighttpd serveur(c.methode, {{"snap.jpg", Snapshot()}});
        ASSERT_TRUE(serveur.Pret()) << "lighttpd is a declared test dependency";
        CameraHttp camera;
        camera.port = serveur.Port();
        auto o = dossier.Objet(camera);
        o->CheminCgiMjpeg = "/snap.jpg";
        o->PhotoCgi = c.photo;
        const auto images = Lis(*o, c.images);
        EXPECT_GE(int(images.size()), c.images) << serveur.Erreurs();
        for (const ImageRvb& image : images)
            EXPECT_EQ(image.largeur, 64);
    }
}

} // namespace
