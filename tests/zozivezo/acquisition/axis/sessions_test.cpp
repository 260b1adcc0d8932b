// The library paths of the acquisition loop against real peers: the Axis-library MJPEG and H.264
// sessions with GStreamer's RTSP server, the CGI-library session with ffmpeg's HTTP MJPEG server,
// and their failures with scripted cameras.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/http/camera_factice.h"
#include "libs/camera/cible.h"
#include "tests/support/acquisition/objet_http.h"
#include "tests/zozivezo/acquisition/objet_test.h"
#include "platform/cp1252.h"
#include "tests/support/gstreamer/serveur_gstreamer.h"
#include "tests/support/http/serveur_local.h"
#include "tests/support/fake_clock.h"
#include "zozivezo/acquisition/axis/log_axis.h"
#include "zozivezo/acquisition/axis/sessions_bibliotheques.h"
#include "zozivezo/acquisition/axis/th_recup_axis.h"
#include "libs/camera/protocoles/base64.h"
#include "zozivezo/acquisition/boucle_acquisition.h"
#include "libs/codec/photo_jpeg.h"
#include "zozivezo/acquisition/slots_cgi.h"

using namespace zr8::test;
using namespace std::chrono_literals;

namespace {

// The delays belong to the reader's module and not to an object, so they outlast a test unless
// they are put back; the destructor restores the defaults. Declare it before the acquisition
// object, so that the object is destroyed while the test's delays still hold.
class DelaisCourts {
public:
    explicit DelaisCourts(int64_t attenteDebutMs = 10) { ChoisitDelaisLecteurAxis({attenteDebutMs, 1, 10000}); }
    ~DelaisCourts() { ChoisitDelaisLecteurAxis({}); }
};

// Runs one cycle of the loop with the program's clients until `n` pictures were counted (at most
// 20 s), then makes the camera unwanted and waits for the cycle's end.
void Cycle(TH_RecupVideo& o, int n)
{
    // The cycle blocks for as long as its session lasts, so it runs on a second thread while this
    // one watches the picture count.
    auto cycle = std::async(std::launch::async, [&o] { return CycleAcquisition(o, ClientsParDefaut()); });
    // The waiting is done in the condition itself: 2000 turns of at most 10 ms give the 20 s. A
    // cycle that ends by itself stops the loop early, so a failed session does not cost the full
    // time.
    for (int i = 0; i < 2000 && o.NombreImages < n && cycle.wait_for(10ms) != std::future_status::ready; ++i) {
    }
    // Both requests are withdrawn before get(), which would otherwise wait on a session that still
    // has a reason to go on.
    o.DemandeConnexion = 0;
    o.AcquisitionActive = 0;
    EXPECT_EQ(cycle.get(), IssueCycle::Connexion);
}

// Looks for the password both in clear and in the Base64 form that a Basic header carries, in each
// regular file under the folder. It works with the admin/secret pair that Camera() sets; another
// pair there would make the check pass without testing anything.
bool SecretEcrit(const std::filesystem::path& dossier)
{
    for (const auto& f : std::filesystem::recursive_directory_iterator(dossier)) {
        if (!f.is_regular_file())
            continue;
        const std::string texte = readFile(f.path());
        if (texte.find("secret") != std::string::npos || texte.find(Encode64Texte("admin:secret")) != std::string::npos)
            return true;
    }
    return false;
}

// Frozen and keeping real pace until the camera has answered, then moved only by the time slept:
// the session's fault waits pass at once, and neither its setup limit nor the reader's sleeps can
// end the session before the answer is there to read.
class HorlogeApresReponse final : public zr8::Clock {
public:
    int64_t nowMs() override { return maintenant_.load(); }
    void sleepMs(int64_t ms) override
    {
        // Before the answer, any positive sleep costs 1 real ms and leaves the time unchanged, so
        // waiting loops neither spin nor reach their limits. After it, a sleep of 3000 returns at
        // once and moves the time by 3000.
        if (repondu_.load())
            maintenant_ += ms > 0 ? ms : 0;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(ms > 0 ? 1 : 0));
    }
    void Repondu(bool repondu) { repondu_ = repondu; }

private:
    // Atomic because the scripted camera reports its answer from its own scenario while the
    // session and its reader read the clock and sleep on it.
    std::atomic<int64_t> maintenant_{1000000};
    std::atomic<bool> repondu_{false};
};

// The port 80 is only a placeholder for the tests that then set PortRtsp or PortHttp. The
// credential must stay the one that SecretEcrit searches for.
std::unique_ptr<TH_RecupVideo> Camera(int32_t famille, int32_t index)
{
    auto o = CameraVoulue(80, index);
    o->FamilleFlux = famille;
    o->Utilisateur = "admin";
    o->MotDePasse = "secret";
    return o;
}

} // namespace

TEST(SessionsAxis, MjpegRowGivesRepairedDecodablePictures)
{
    ProgrammeTest programme;
    DelaisCourts delais;
    ServeurGStreamer serveur({{"/mjpeg"}, "mjpeg", "digest"});
    ASSERT_NE(serveur.port(), 0);
    // This row is steered by the default RTSP port, where the H.264 tests set PortRtsp on the
    // object. The default is shared by the whole process, so it is put back to 554 as soon as the
    // cycle is over, before any assertion can leave the test.
    ChoisitPortRtspDefaut(serveur.port());
    auto o = Camera(FamilleMjpeg, 20);
    o->TypeMjpeg = 16;
    o->CheminRtsp = "/mjpeg";
    o->HauteurImage = 240;
    o->LargeurImage = 320;
    Cycle(*o, 4);
    ChoisitPortRtspDefaut(554);
    const auto images = Images(OctetsEntree(*o));
    ASSERT_GE(images.size(), 3u);
    EXPECT_EQ(images[0].largeur, 320);
    EXPECT_EQ(images[0].hauteur, 240);
    EXPECT_EQ(o->EnDefaut, 0);
    // Once the cycle has returned, the session must be closed and its reader joined and released,
    // not merely asked to stop.
    EXPECT_EQ(o->SessionZelaxis, 0);
    EXPECT_EQ(o->LecteurAxis, nullptr);
    EXPECT_FALSE(SecretEcrit(programme.Dossier()));
}

TEST(SessionsAxis, H264RowGivesAnnexBPictures)
{
    ProgrammeTest programme;
    DelaisCourts delais;
    ServeurGStreamer serveur({{"/axis-media/media.amp"}, "h264", "basic"});
    ASSERT_NE(serveur.port(), 0);
    auto o = Camera(FamilleH264, 21);
    o->TypeH264 = 4;
    o->PortRtsp = serveur.port();
    Cycle(*o, 5);
    const std::string octets = OctetsEntree(*o);
    EXPECT_GE(o->NombreImages, 5);
    // The stream must open with a four-byte start code. The length is given explicitly because the
    // literal's first zero byte would otherwise end the string.
    EXPECT_EQ(octets.compare(0, 4, std::string("\0\0\0\1", 4)), 0);
    // 0x67 after a start code is a sequence parameter set: its low five bits, 0x67 & 0x1F, give
    // NAL type 7. A decoder needs it before it can decode pictures.
    EXPECT_NE(octets.find(std::string("\0\0\0\1\x67", 5)), std::string::npos);
    EXPECT_EQ(o->ImagesParSecondeH264, 20) << "a rate below 1 becomes 20";
}

TEST(SessionsAxis, H264RowChoosesItsConnectionAndFailsWithCode2)
{
    // The rows also check precedence. The Mobotix row has PTZ kind 13 as well, yet gets the
    // Mobotix path, and both PTZ rows ignore the profile "Q". Kind 13 asks for camera=1 and fps=20
    // although the object says channel 2 and rate 12. Each path ends in a blank, which closes the
    // request target, so an extra parameter would fail.
    struct Cas {
        const char* nom;
        uint8_t mobotix;
        int32_t typePtz;
        const char* profil;
        const char* chemin;
    } cas[] = {
        {"Mobotix stream", 1, 13, "Q", "/mobotix.h264 "},
        {"PTZ kind 13", 0, 13, "Q", "/axis-media/media.amp?videocodec=h264&camera=1&fps=20 "},
        {"PTZ kind 21", 0, 21, "Q", "/video1 "},
        {"recording profile", 0, 0, "Qualite", "/axis-media/media.amp?videocodec=h264&camera=2&streamprofile=Qualite "},
        {"channel and rate", 0, 0, "", "/axis-media/media.amp?videocodec=h264&camera=2&fps=12 "},
    };
    ProgrammeTest programme;
    HorlogeApresReponse horloge;
    HorlogeInstallee installee{horloge};
    // The reader stays in its first wait until joined.
    DelaisCourts delais(int64_t(1) << 40);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The clock is shared by all the rows, so it has to be frozen again before the next camera
        // exists; otherwise the time could run out before that camera's answer.
        horloge.Repondu(false);
        CameraFactice camera({[&horloge](ConnexionFactice& x) {
            x.LitRequete();
            x.Envoie("RTSP/1.0 404 Not Found\r\nCSeq: 1\r\n\r\n");
            // Called after the send, so that time starts to move only once the refusal is on its
            // way.
            horloge.Repondu(true);
        }});
        auto o = Camera(FamilleH264, 22);
        o->PortRtsp = camera.Port();
        o->FluxMobotix = c.mobotix;
        o->TypePtz = c.typePtz;
        o->ProfilEnregistrement = c.profil;
        o->Canal = 2;
        o->ImagesParSecondeH264 = 12;
        // Only sleeps made after the answer move this clock, so the difference measures the pauses
        // that follow the fault: at least 3000 + 1500 = 4500 ms. It is a lower bound because the
        // reader sleeps on the same clock.
        const int64_t debut = horloge.nowMs();
        SessionAxisH264(*o, CycleCamera{});
        EXPECT_EQ(o->CodeDefaut, DefautSessionAxis);
        EXPECT_EQ(o->EnDefaut, 1);
        EXPECT_GE(horloge.nowMs() - debut, 3000 + 1500);
        // A refused DESCRIBE ends the session: no second request and no second try within the same
        // call.
        ASSERT_EQ(camera.Recus().size(), 1u);
        const std::string attendu = "DESCRIBE rtsp://127.0.0.1:" + std::to_string(camera.Port()) + c.chemin;
        EXPECT_EQ(camera.Recus()[0].rfind(attendu, 0), 0u) << camera.Recus()[0];
    }
}

TEST(SessionsCgi, FfmpegStreamGivesDecodablePictures)
{
    const auto ffmpeg = zr8::findProgram("ffmpeg");
    ASSERT_TRUE(ffmpeg);
    ProgrammeTest programme;
    const uint16_t port = PortLibre();
    Programme serveur(*ffmpeg, ArgumentsFfmpegMjpeg("320x240", 10, true,
                                                    "http://127.0.0.1:" + std::to_string(port) + "/video.mjpg"));
    // ffmpeg is the HTTP server here and needs time to start. Connecting before it listens would
    // give a connection fault instead of pictures.
    ASSERT_TRUE(AttendEcoute(port));
    auto o = Camera(FamilleMjpeg, 23);
    o->TypeMjpeg = 13;
    o->PortHttp = port;
    o->CheminCgiMjpeg = "/video.mjpg";
    Cycle(*o, 5);
    const auto images = Images(OctetsEntree(*o));
    ASSERT_GE(images.size(), 4u);
    EXPECT_EQ(images[0].largeur, 320);
    // With all slots free, the first one handed out is 0, so a slot kept by the session would show
    // as another number. The check takes the slot itself and has to give it back for the tests
    // that follow.
    EXPECT_EQ(PrendSlotCGI(), 0) << "the slot was given back";
    LibereSlotCGI(0);
}

TEST(SessionsCgi, FailuresGiveTheirCodes)
{
    ProgrammeTest programme;
    FakeClock horloge;
    HorlogeInstallee installee{horloge};
    auto o = Camera(FamilleMjpeg, 24);
    o->TypeMjpeg = 13;

    std::vector<int> pris;
    // Takes slots until the call returns a negative number, so that the session below finds none
    // free.
    for (int slot; (slot = PrendSlotCGI()) >= 0;)
        pris.push_back(slot);
    int64_t debut = horloge.nowMs();
    SessionCgi(*o, CycleCamera{});
    EXPECT_EQ(o->CodeDefaut, DefautSlotCgi);
    // The clock is a fake one, so the 500 ms spent before giving up are exact and take no real
    // time.
    EXPECT_EQ(horloge.nowMs() - debut, 500);
    // Without this the next session would stop again for want of a slot and never reach its
    // connection.
    for (int slot : pris)
        LibereSlotCGI(slot);

    o->PortHttp = PortFerme();
    SessionCgi(*o, CycleCamera{});
    EXPECT_EQ(o->CodeDefaut, DefautConnexionCgi);
    EXPECT_EQ(PrendSlotCGI(), 0) << "the slot was given back";
    LibereSlotCGI(0);

    // The answer announces a multipart stream but no part follows. The connection stays open until
    // the other side closes it, so the fault can only come from the silence and not from a lost
    // connection.
    CameraFactice muette({[](ConnexionFactice& x) {
        x.LitRequete();
        x.Envoie("HTTP/1.0 200 OK\r\nContent-Type: multipart/x-mixed-replace;boundary=x\r\n\r\n");
        x.AttendFermeture();
    }});
    o->PortHttp = muette.Port();
    // The earlier failures may have left the fault set; clearing it shows that the silence sets it
    // by itself.
    o->EnDefaut = 0;
    debut = horloge.nowMs();
    SessionCgi(*o, CycleCamera{});
    EXPECT_EQ(o->CodeDefaut, DefautSilenceCgi);
    EXPECT_EQ(o->EnDefaut, 1);
    EXPECT_GE(horloge.nowMs() - debut, 10000);
    // The credential is already in the first request, without waiting for a challenge.
    EXPECT_NE(muette.Recus()[0].find("Authorization: Basic " + Encode64Texte("admin:secret")), std::string::npos);
}

// A camera that sets up its stream and then sends nothing: the reader's 10 s without a picture
// set the fault and end the session, on the acquisition object's own thread.
TEST(SessionsAxis, SilentStreamEndsByTheReadersTimeOut)
{
    ProgrammeTest programme;
    // Time stands until the stream is set up, so that only the silence after it can time out.
    HorlogeApresReponse horloge;
    HorlogeInstallee installee{horloge};
    DelaisCourts delais;
    // The smallest description used here: one H.264 candidate track with its control name and no
    // parameter sets.
    const std::string sdp = "v=0\r\nm=video 0 RTP/AVP 96\r\na=control:trackID=1\r\n";
    // Three exchanges bring the stream up: the description, then the session number, then the
    // start of play. After that the connection stays open and empty.
    CameraFactice camera({[&sdp, &horloge](ConnexionFactice& x) {
        x.LitRequete();
        x.Envoie("RTSP/1.0 200 OK\r\nCSeq: 1\r\nContent-Length: " + std::to_string(sdp.size()) + "\r\n\r\n" + sdp);
        x.LitRequete();
        x.Envoie("RTSP/1.0 200 OK\r\nCSeq: 2\r\nSession: 42;timeout=60\r\n\r\n");
        x.LitRequete();
        x.Envoie("RTSP/1.0 200 OK\r\nCSeq: 3\r\n\r\n");
        horloge.Repondu(true);
        x.AttendFermeture();
    }});
    auto o = Camera(FamilleH264, 25);
    o->TypeH264 = 4;
    o->PortRtsp = camera.Port();
    // The object's own thread runs the whole loop here, unlike Cycle(), which runs a single cycle.
    // That is why the test ends with Terminate and WaitFor.
    o->Start();
    const auto log = FichierLogAxis(25);
    for (int i = 0; i < 1000 && readFile(log).find("TimeOut") == std::string::npos; ++i)
        std::this_thread::sleep_for(10ms);
    o->Terminate();
    EXPECT_TRUE(o->WaitFor(10000));
    const std::string texte = readFile(log);
    const std::size_t timeOut = texte.find("TimeOut\r\n");
    ASSERT_NE(timeOut, std::string::npos) << texte;
    // The search starts at the time-out, so a disconnection logged before it does not count.
    EXPECT_NE(texte.find("Déconnecté", timeOut), std::string::npos);
    EXPECT_EQ(o->EnDefaut, 1);
    // At least one, because the loop is free to connect again between the time-out and Terminate.
    EXPECT_GE(camera.Connexions(), 1);
}
