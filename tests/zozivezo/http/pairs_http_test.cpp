// The HTTP camera client against real servers: ffmpeg serving an MJPEG stream, and lighttpd
// serving a snapshot behind Basic or Digest authentication.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "objet_http.h"
#include "serveur_local.h"
#include "support/temp_folder.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/http/clients_http.h"
#include "libs/codec/photo_jpeg.h"
#include "zozivezo/acquisition/rtsp/digest_rtsp.h"

using namespace zr8::test;
using namespace std::chrono_literals;

namespace {

// Runs the client until the buffer holds the wanted pictures (at most 20 s), then stops it.
std::vector<ImageRvb> Lis(TH_RecupVideo& o, int nombre)
{
    // The client runs on its own thread and is called again each time it returns, so a server that
    // closes after one answer is simply asked anew until the object is terminated.
    auto fin = std::async(std::launch::async, [&o] {
        while (!o.Terminated()) {
            o.HeureDerniereDonnee = HeureSecondes(); // as the acquisition loop does each cycle
            ClientHttp(o, CycleCamera{"admin:secret"});
        }
    });
    for (int i = 0; i < 1000 && o.NombreImages < nombre; ++i)
        std::this_thread::sleep_for(20ms);
    // The loop above ends only on this flag. Waiting for the thread before reading the buffer
    // ensures that no picture is being added while the pictures are decoded.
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
    // The server sends 10 pictures a second in real time, as a camera would, instead of as fast as
    // it can produce them.
    Programme serveur(*ffmpeg, ArgumentsFfmpegMjpeg("320x240", 10, true,
                                                    "http://127.0.0.1:" + std::to_string(port) + "/video.mjpg"));
    ASSERT_TRUE(AttendEcoute(port));
    CameraHttp c;
    c.port = port;
    auto o = dossier.Objet(c);
    o->CheminCgiMjpeg = "/video.mjpg";
    const auto images = Lis(*o, 8);
    // The wait is for 8 pictures, but 7 that decode are enough.
    ASSERT_GE(images.size(), 7u);
    for (const ImageRvb& image : images) {
        EXPECT_EQ(image.largeur, 320);
        EXPECT_EQ(image.hauteur, 240);
    }
}

// lighttpd serving "snap.jpg" behind the given authentication ("basic" or "digest").
class Lighttpd {
public:
    // Builds a whole site in a temporary folder, with the picture, the user file, the
    // configuration and the error log, then starts the server on it.
    explicit Lighttpd(const std::string& methode) : port_(PortLibre())
    {
        std::filesystem::create_directories(dossier_ / "www");
        // A plain grey picture, three bytes per pixel; the tests recognise it by its width of 64.
        ImageRvb image{64, 48, std::vector<uint8_t>(64 * 48 * 3, 0x80)};
        const auto jpeg = EncodeJpeg(image);
        writeFile(dossier_ / "www/snap.jpg", std::string(jpeg->begin(), jpeg->end()));
        // The two methods need different user files: digest reads name, realm and hash, basic
        // reads name and password. The realm is part of the hash, so the word "camera" must be the
        // same in the user line, in the hashed text and in the configuration's realm.
        const bool digest = methode == "digest";
        // htdigest lines hold MD5("admin:camera:secret").
        writeFile(dossier_ / "utilisateurs",
                  digest ? "admin:camera:" + Md5Hex("admin:camera:secret") + "\n" : "admin:secret\n");
        const std::string d = dossier_.path().string();
        writeFile(dossier_ / "lighttpd.conf",
                  "server.document-root = \"" + d + "/www\"\nserver.bind = \"127.0.0.1\"\nserver.port = " +
                      std::to_string(port_) + "\nserver.errorlog = \"" + d +
                      "/erreurs.log\"\nserver.modules = (\"mod_auth\", \"mod_authn_file\")\n"
                      "mimetype.assign = (\".jpg\" => \"image/jpeg\")\n"
                      "auth.backend = \"" + (digest ? "htdigest" : "plain") + "\"\nauth.backend." +
                      (digest ? "htdigest" : "plain") + ".userfile = \"" + d +
                      "/utilisateurs\"\nauth.require = (\"/\" => (\"method\" => \"" + methode +
                      "\", \"realm\" => \"camera\", \"require\" => \"valid-user\"))\n");
        // The search also covers /usr/sbin, which an ordinary user's path may leave out. The -D
        // option keeps lighttpd in the foreground, so the process started here is the server
        // itself. If the program is not found, the pointer stays null.
        if (const auto programme = zr8::findProgram("lighttpd", std::filesystem::path("/usr/sbin")))
            serveur_ = std::make_unique<Programme>(
                *programme, std::vector<std::string>{"-D", "-f", (dossier_ / "lighttpd.conf").string()});
    }
    // Without a started program this answers false at once instead of waiting for the port.
    bool Pret() const { return serveur_ && AttendEcoute(port_); }
    uint16_t Port() const { return port_; }
    std::string Erreurs() const { return readFile(dossier_ / "erreurs.log"); }

private:
    // The order matters: members are destroyed from last to first, so the server object goes
    // before the folder its files lie in. The constructor body also needs the folder and the port
    // to be set already.
    TempFolder dossier_;
    uint16_t port_;
    std::unique_ptr<Programme> serveur_;
};

TEST(PairsHttp, LighttpdSnapshotBehindBasicAndDigest)
{
    struct Cas {
        const char* methode;
        uint8_t photo;
        int images;
    };
    // The last case asks for 3 pictures, so that photo mode has to repeat its request; one picture
    // is enough to show that an authentication was accepted.
    const Cas cas[] = {
        {"basic", 0, 1},
        {"digest", 0, 1},
        {"basic", 1, 3}, // photo mode asks again on the same connection after each picture
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.methode) + (c.photo ? " photo" : ""));
        DossierHttp dossier;
        Lighttpd serveur(c.methode);
        ASSERT_TRUE(serveur.Pret()) << "lighttpd is a declared test dependency";
        CameraHttp camera;
        camera.port = serveur.Port();
        auto o = dossier.Objet(camera);
        o->CheminCgiMjpeg = "/snap.jpg";
        o->PhotoCgi = c.photo;
        const auto images = Lis(*o, c.images);
        // More pictures than asked may arrive between the last look at the count and the stop,
        // hence a lower bound. The server's error log is added to the failure message.
        EXPECT_GE(int(images.size()), c.images) << serveur.Erreurs();
        for (const ImageRvb& image : images)
            EXPECT_EQ(image.largeur, 64);
    }
}

} // namespace
