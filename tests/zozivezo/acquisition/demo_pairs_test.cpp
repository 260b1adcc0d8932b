// The demo's MJPEG camera model against ffmpeg's HTTP MJPEG server: the request its HTTP client
// builds from the model reaches the stream, and the hand-off counts the pictures.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "tests/support/acquisition/fixture_acquisition.h"
#include "platform/process.h"
#include "zozivezo/acquisition/ajoute_image.h"
#include "zozivezo/acquisition/modele_camera.h"
#include "libs/codec/photo_jpeg.h"
#include "libs/store/verrous.h"

using namespace zr8::test;

namespace {

// A loopback TCP socket for the test's own use.
class Connexion {
public:
    // fd_ is -1 whenever no socket is held, so a failed Ouvre leaves nothing to close here.
    ~Connexion()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Call it only while no connection is held, because fd_ is overwritten. A failure closes the
    // socket and puts fd_ back to -1, which is what lets the test call it again until the server
    // listens.
    bool Ouvre(uint16_t port)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_port = htons(port);
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0)
            return true;
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    // MSG_NOSIGNAL turns a connection closed by the other side into an error return instead of a
    // SIGPIPE that would end the test program. A partial send counts as failure.
    bool Envoie(const std::string& texte) { return ::send(fd_, texte.data(), texte.size(), MSG_NOSIGNAL) == ssize_t(texte.size()); }
    // Bytes read within timeoutMs; 0 at the end or on time-out.
    ssize_t Lit(uint8_t* tampon, std::size_t capacite, int timeoutMs)
    {
        pollfd attente{fd_, POLLIN, 0};
        if (::poll(&attente, 1, timeoutMs) <= 0)
            return 0;
        // An error gives -1, so callers must test for more than 0 before using the count as a
        // length.
        return ::recv(fd_, tampon, capacite, 0);
    }

private:
    int fd_ = -1;
};

// The port is left at 0 in the address, so bind lets the kernel choose one and getsockname reads
// it back. The socket is then closed for the server to bind that port itself.
uint16_t PortLibre()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof adresse;
    ::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&adresse), &taille);
    ::close(fd);
    return ntohs(adresse.sin_port);
}

TEST(ModeleDemoPair, MjpegModelReadsTheFfmpegHttpServer)
{
    const auto ffmpeg = zr8::findProgram("ffmpeg");
    ASSERT_TRUE(ffmpeg) << "ffmpeg is a declared dependency of the suite";
    TempFolder racine;
    std::filesystem::copy(std::filesystem::path(ZR8_SOURCE_DIR) / "demo" / "DEVICES", racine / "DEVICES");
    // The model is looked up under this root, so the copy and the variable must be in place before
    // ChargeModeleCamera.
    ScopedEnv env("ZR8_ROOT", racine.path().string());
    CreeSemaphores();

    ParametresAcquisition record = RecordReglage(0);
    const uint16_t port = PortLibre();
    record.PortHttp = port;
    auto o = ObjetSuspendu(record);
    ASSERT_EQ(ChargeModeleCamera(o.get(), 0), 0);
    ASSERT_EQ(o->TypeMjpeg, 1);

    // Started only after the model is loaded, because the address served uses the model's own
    // CheminCgiMjpeg: a wrong path in the model would leave the request below without pictures.
    // "-re" paces the source at its 10 pictures per second.
    zr8::ChildProgram serveur(*ffmpeg, {"-hide_banner", "-loglevel", "error", "-re", "-f", "lavfi", "-i",
                                        "testsrc=size=320x240:rate=10", "-f", "mpjpeg", "-listen", "1",
                                        "http://127.0.0.1:" + std::to_string(port) + o->CheminCgiMjpeg.str()});
    ASSERT_TRUE(serveur.started());
    // Ends ffmpeg on every way out, failed ASSERTs included; it is declared after serveur, so it
    // runs before serveur is destroyed.
    struct Arret {
        zr8::ChildProgram& programme;
        ~Arret() { programme.terminate(); }
    } arret{serveur};
    Connexion camera;
    bool connecte = false;
    // ffmpeg needs time before it listens, so connecting is retried every 50 ms, for about 10 s of
    // pauses in all.
    for (int i = 0; i < 200 && !connecte; ++i) {
        connecte = camera.Ouvre(static_cast<uint16_t>(o->PortHttp.load()));
        if (!connecte)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(connecte);
    // The Keep-Alive request of the MJPEG "CGI" kind, user "admin" without password.
    ASSERT_TRUE(camera.Envoie("GET " + o->CheminCgiMjpeg.str() + " HTTP/1.1\r\nHost: " + o->AdresseCamera.str() +
                              "\r\nConnection: Keep-Alive\r\nAuthorization: Basic YWRtaW46\r\n\r\n"));
    std::vector<uint8_t> tampon(65536);
    // At most 200 reads of up to 100 ms each, so about 20 s, and it stops as soon as three
    // pictures are counted.
    for (int i = 0; i < 200 && o->NombreImages < 3; ++i) {
        const ssize_t lu = camera.Lit(tampon.data(), tampon.size(), 100);
        if (lu > 0)
            AjouteImage(o.get(), tampon.data(), static_cast<int>(lu));
    }

    EXPECT_GE(o->NombreImages, 3);
    const uint8_t* d = o->TamponEntree.Donnees();
    // Nothing empties TamponEntree in this test, so it still holds the stream from its first byte,
    // part headers included.
    const std::vector<uint8_t> recu(d, d + o->LongueurEntree);
    const uint8_t debut[] = {0xFF, 0xD8};
    const uint8_t fin[] = {0xFF, 0xD9};
    // Skips the HTTP and part headers up to the JPEG start marker, FF D8.
    const auto premier = std::search(recu.begin(), recu.end(), std::begin(debut), std::end(debut));
    // Without a start marker premier is already the end and this search returns the end as well,
    // so the single ASSERT below covers both markers.
    const auto dernier = std::search(premier, recu.end(), std::begin(fin), std::end(fin));
    ASSERT_NE(dernier, recu.end());
    // The added 2 takes in the end marker's own two bytes.
    const auto image = DecodeJpeg(&*premier, static_cast<std::size_t>(dernier + 2 - premier));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->largeur, 320);
    EXPECT_EQ(image->hauteur, 240);
}

} // namespace
