// The HTTP camera client against small cameras of ours that record the exact bytes they get.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "tests/support/http/camera_factice.h"
#include "tests/support/http/horloge_figee.h"
#include "tests/support/acquisition/objet_http.h"
#include "zozivezo/acquisition/http/clients_http.h"
#include "zozivezo/acquisition/http/cycle_http.h"
#include "zozivezo/acquisition/flux_push.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/http/requete_flux.h"
#include "platform/udp_socket.h"
#include "libs/camera/protocoles/nonce_client.h"
#include "libs/store/etat_programme.h"

using namespace zr8::test;
using namespace std::chrono_literals;

namespace {

constexpr const char* BasicClientHttp = "YWUkaM59x0YpbvG0"; // admin:secret

// 4 + 300 + 2 = 306 bytes, starting with FF D8 and ending with the FF D9 marker that photo mode
// looks for.
const std::string Jpeg = std::string("\xFF\xD8\xFF\xE0", 4) + std::string(300, 'j') + "\xFF\xD9";
const std::string Reponse = "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\n\r\n" + Jpeg;

// Tests compare the whole request text, so the order of the headers and the spacing count as much
// as the values.
std::string KeepAliveClientHttp(const std::string& chemin, const std::string& adresse = "127.0.0.1")
{
    return "GET " + chemin + " HTTP/1.1\r\nHost: " + adresse + "\r\nConnection: Keep-Alive\r\nAuthorization: Basic " +
           BasicClientHttp + "\r\n\r\n";
}

// One cycle of the HTTP client as the acquisition loop starts it.
SuiteBoucle Cycle(TH_RecupVideo& o)
{
    // The time of the last data starts at the current clock, so the cycle does not begin with an
    // old value.
    o.HeureDerniereDonnee = HeureSecondes();
    return ClientHttp(o, CycleCamera{"admin:secret"});
}

// Runs one cycle on a thread of its own; never left running.
class ClientEnCours {
public:
    // The async policy forces a real thread. With a deferred start, wait_for would never report
    // ready and Fini would return false.
    explicit ClientEnCours(TH_RecupVideo& o) : o_(o), fin_(std::async(std::launch::async, [&o] { return Cycle(o); })) {}
    // The stop comes before the wait, or a cycle still reading would block the test. The valid()
    // check covers a test that has already called Suite, which empties the future.
    ~ClientEnCours()
    {
        o_.Terminate();
        if (fin_.valid())
            fin_.wait();
    }
    // Waits at most 10 s for the cycle to end.
    bool Fini() { return fin_.wait_for(10s) == std::future_status::ready; }
    // Blocks without a limit and uses up the future: call it once, after Fini has returned true,
    // and do not call Fini again afterwards.
    SuiteBoucle Suite() { return fin_.get(); }

private:
    // Only a reference is kept, so the object must be declared before the ClientEnCours and
    // outlive it.
    TH_RecupVideo& o_;
    std::future<SuiteBoucle> fin_;
};

// A fixed client nonce for the scope.
struct NonceFixe {
    // This number shows up as cnonce "0123456789abcdef" in the digest request, which makes the
    // expected response hash a constant.
    NonceFixe() { ChoisitSourceNonce([] { return uint64_t(0x0123456789abcdefULL); }); }
    ~NonceFixe() { ChoisitSourceNonce({}); }
};

// Base of the client tests: Objet builds an object for the test camera's port, with an MJPEG type
// of 1 unless the test asks for another.
class ClientHttpTest : public ::testing::Test {
protected:
    std::unique_ptr<TH_RecupVideo> Objet(uint16_t port, int32_t typeMjpeg = 1, const std::string& chemin = "/video.mjpg")
    {
        CameraHttp c;
        c.port = port;
        c.typeMjpeg = typeMjpeg;
        auto o = dossier.Objet(c);
        o->CheminCgiMjpeg = chemin;
        return o;
    }

    DossierHttp dossier;
};

// The buffer must hold the answer as it came, HTTP headers included, and the picture must be
// counted once.
TEST_F(ClientHttpTest, StreamRequestThenBytesToTheBufferUntilTheCameraCloses)
{
    HorlogeFigee horloge;
    CameraFactice camera({[](ConnexionFactice& c) {
        c.LitRequete();
        c.Envoie(Reponse);
    }});
    auto o = Objet(camera.Port());
    ClientEnCours client(*o);
    ASSERT_TRUE(client.Fini()); // eleven empty reads after the camera closed end the cycle
    EXPECT_EQ(client.Suite(), SuiteBoucle::Continuer);
    EXPECT_EQ(camera.Recus(), std::vector<std::string>{KeepAliveClientHttp("/video.mjpg")});
    EXPECT_EQ(OctetsEntree(*o), Reponse);
    EXPECT_EQ(o->NombreImages, 1);
    EXPECT_EQ(o->CodeDefaut, 1); // not a fault
}

// Type 14 opens with a fixed frame instead of an HTTP request: 16 characters and 40 zero bytes, 56
// in total.
TEST_F(ClientHttpTest, BinaryKindSendsItsLogInFrame)
{
    HorlogeFigee horloge;
    CameraFactice camera({[](ConnexionFactice& c) {
        // The frame has a fixed length, so the camera counts its bytes rather than reading an HTTP
        // request.
        c.LitOctets(56);
        c.Envoie(Jpeg);
    }});
    auto o = Objet(camera.Port(), 14);
    ClientEnCours client(*o);
    ASSERT_TRUE(client.Fini());
    EXPECT_EQ(camera.Recus(), std::vector<std::string>{std::string("cXVlbDp6ZXBoeXIA") + std::string(40, '\0')});
    EXPECT_EQ(OctetsEntree(*o), Jpeg);
}

// The first connection gets the plain request and refuses it; the digest answer comes on a second
// connection. A refusal there is passed on to the buffer like any other bytes.
TEST_F(ClientHttpTest, OneDigestAnswerPerCycleWithTheWholeNonce)
{
    HorlogeFigee horloge;
    // Must be in place before the client starts, as the response hash depends on the client nonce.
    NonceFixe nonce;
    const std::string nonceCamera = "7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a";
    const std::string deuxiemeRefus = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"x\", nonce=\"y\"\r\n\r\n";
    CameraFactice camera({[&](ConnexionFactice& c) {
                              c.LitRequete();
                              c.Envoie("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"camera\", "
                                       "qop=\"auth\", nonce=\"" +
                                       nonceCamera + "\"\r\nContent-Length: 0\r\n\r\n");
                              // Keeps the first connection open until the client itself drops it
                              // to send the digest answer.
                              c.AttendFermeture();
                          },
                          [&](ConnexionFactice& c) {
                              c.LitRequete();
                              c.Envoie(deuxiemeRefus);
                              c.Envoie(Jpeg);
                          }});
    auto o = Objet(camera.Port());
    ClientEnCours client(*o);
    ASSERT_TRUE(client.Fini());
    const auto recus = camera.Recus();
    ASSERT_EQ(recus.size(), 2u); // a second "Unauthorized" gets no new answer
    EXPECT_EQ(recus[0], KeepAliveClientHttp("/video.mjpg"));
    EXPECT_EQ(recus[1], "GET /video.mjpg HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Digest username=\"admin\", "
                        "realm=\"camera\", nc=00000001, cnonce=\"0123456789abcdef\", qop=auth, nonce=\"" +
                            nonceCamera +
                            "\", uri=\"/video.mjpg\", response=\"bd13afe219e36e5c65fe2ced5bc20f92\"\r\n"
                            "Connection: keep-alive\r\nUpgrade-Insecure-Requests: 1\r\n\r\n");
    EXPECT_EQ(OctetsEntree(*o), deuxiemeRefus + Jpeg); // the first challenge is not stream data
}

// One connection carries three requests: the first at the start and one more after each of the two
// pictures. The third is left unanswered, so two pictures are counted.
TEST_F(ClientHttpTest, PhotoModeAsksForTheNextPictureAtEachEnd)
{
    HorlogeFigee horloge;
    CameraFactice camera({[](ConnexionFactice& c) {
        c.LitRequete();
        c.Envoie(Reponse); // the end marker ends the read
        c.LitRequete();
        c.Envoie("HTTP/1.1 200 OK\r\n\r\n\xFF\xD8" + std::string(200, 'k'));
        // The pause lets the client read the picture's body first, so that the end marker arrives
        // in a read of its own.
        std::this_thread::sleep_for(30ms);
        c.Envoie("\xFF\xD9"); // the end marker starts a read
        c.LitRequete();
    }});
    auto o = Objet(camera.Port(), 1, "/snap.jpg");
    o->PhotoCgi = 1;
    ClientEnCours client(*o);
    ASSERT_TRUE(client.Fini());
    // Recus holds one string per connection, hence a single entry with the three requests joined.
    EXPECT_EQ(camera.Recus(), std::vector<std::string>{KeepAliveClientHttp("/snap.jpg") + KeepAliveClientHttp("/snap.jpg") +
                                                       KeepAliveClientHttp("/snap.jpg")});
    EXPECT_EQ(o->NombreImages, 2);
}

// Runs the object's own thread instead of a single cycle, because the reconnection is the loop's
// work and not the client's.
TEST_F(ClientHttpTest, SilentCameraGivesCode10AndTheLoopConnectsAgain)
{
    HorlogeFigee horloge;
    CameraFactice camera({});
    auto o = Objet(camera.Port());
    // A leftover session id, there to show that the fault clears it.
    o->IdentifiantSession = "old";
    o->Start();
    ASSERT_TRUE(camera.AttendConnexions(1));
    // Ten seconds and more pass without a byte from the camera.
    for (int i = 0; i < 2000 && camera.Connexions() < 2; ++i) {
        horloge.avance(100);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(camera.Connexions(), 2);
    EXPECT_EQ(o->CodeDefaut, CodeSilenceHttp);
    EXPECT_EQ(o->EnDefaut, 1);
    EXPECT_TRUE(o->IdentifiantSession.empty());
    o->Terminate();
}

// The first connection logs in and yields the id; the second asks for the stream with "?sid="
// added to the path and no Authorization header.
TEST_F(ClientHttpTest, JsonLogInGivesTheSessionIdOfTheStreamRequest)
{
    HorlogeFigee horloge;
    CameraFactice camera({[](ConnexionFactice& c) {
                              c.LitRequete();
                              c.Envoie("HTTP/1.1 200 OK\r\n\r\n{ \"sid\" : \"abc123\" }");
                              c.AttendFermeture();
                          },
                          [](ConnexionFactice& c) {
                              c.LitRequete();
                              c.Envoie(Jpeg);
                          }});
    auto o = Objet(camera.Port());
    o->LoginPost = 1;
    // The quote in the password is escaped in the JSON body but sent raw in the cookie. The
    // backslash counts towards the length of 38.
    o->MotDePasse = "se\"cret";
    ClientEnCours client(*o);
    ASSERT_TRUE(client.Fini());
    const auto recus = camera.Recus();
    ASSERT_EQ(recus.size(), 2u);
    EXPECT_EQ(recus[0], "POST /login HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                        "Accept: application/json, text/javascript, */*; q=0.01\r\nContent-Type: application/json\r\n"
                        "X-Requested-With: XMLHttpRequest\r\nContent-Length:38\r\n"
                        "Cookie: user=admin; password=se\"cret\r\nConnection: keep-alive\r\n\r\n"
                        "{\"User\":\"admin\",\"Password\":\"se\\\"cret\"}");
    EXPECT_EQ(recus[1], "GET /video.mjpg?sid=abc123 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: Keep-Alive\r\n\r\n");
    EXPECT_EQ(o->IdentifiantSession.str(), "abc123");
    EXPECT_EQ(OctetsEntree(*o), Jpeg);
}

// The log-in succeeds but the reconnection after it is refused, which gives the write code. In the
// next cycle the very first connection fails, which gives the connection code instead.
TEST_F(ClientHttpTest, RequestWriteFailureIsACycleFailure)
{
    HorlogeFigee horloge;
    // The scenario needs the camera that is being built from it, so it reaches it through this
    // pointer, set before the client starts.
    CameraFactice* ecoute = nullptr;
    CameraFactice camera({[&](ConnexionFactice& c) {
        c.LitRequete();
        // Closing the listener before the answer is sent matters: the client reconnects once it
        // has the answer and could otherwise still get in.
        ecoute->FermeEcoute(); // the log-in's reconnection is refused: the request cannot be written
        c.Envoie("HTTP/1.1 200 OK\r\n\r\n{ \"sid\" : \"abc123\" }");
        c.AttendFermeture();
    }});
    ecoute = &camera;
    auto o = Objet(camera.Port());
    o->LoginPost = 1;
    {
        // The inner scope ends the client's thread before the same object is used again for a
        // cycle on the test's own thread.
        ClientEnCours client(*o);
        ASSERT_TRUE(client.Fini());
        EXPECT_EQ(client.Suite(), SuiteBoucle::Continuer);
    }
    EXPECT_EQ(o->CodeDefaut, CodeEcritureRequete);
    // With the id gone, the next cycle cannot reuse a session whose stream request failed.
    EXPECT_TRUE(o->IdentifiantSession.empty());
    // The next cycle tries again.
    EXPECT_EQ(Cycle(*o), SuiteBoucle::Continuer);
    EXPECT_EQ(o->CodeDefaut, CodeConnexionHttp);
}

// The HTTP request only starts the push; the stream itself arrives as UDP datagrams on a port
// derived from the camera slot.
TEST_F(ClientHttpTest, PushedStreamHandsDatagramsOverAndEndsOnSilence)
{
    HorlogeFigee horloge;
    CameraFactice camera({});
    CameraHttp c;
    c.port = camera.Port();
    c.famille = FamilleMpeg4;
    c.typeMp4 = TypeMp4CgiRtp;
    auto o = dossier.Objet(c);
    o->CheminCgiMp4 = "/push.cgi";
    // A slot whose push port this test can bind (other tests may run beside it).
    for (int32_t index = 100; index < 1000 && o->SocketPush.localPort() == 0; ++index) {
        o->SocketPush.close();
        o->IndexCamera = index;
        OuvrePortPush(o.get());
    }
    ASSERT_NE(o->SocketPush.localPort(), 0);
    ClientEnCours client(*o);
    ASSERT_TRUE(camera.AttendConnexions(1));
    zr8::UdpSocket envoi;
    ASSERT_TRUE(envoi.open());
    const uint16_t port = uint16_t(PortPushBase + o->IndexCamera);
    const std::string court(16, 'h');                              // dropped
    const std::string long_ = std::string(16, 'h') + std::string(24, 'v'); // its last 24 bytes kept
    // The short datagram goes first: if it were kept, its bytes would show in the buffer beside
    // those of the second one.
    envoi.sendTo("127.0.0.1", port, court.data(), court.size());
    envoi.sendTo("127.0.0.1", port, long_.data(), long_.size());
    // Up to 5 s of real time. The clock seen by the client stands still meanwhile, so silence
    // cannot end the cycle before the datagram is in.
    for (int i = 0; i < 500 && o->LongueurEntree == 0; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(OctetsEntree(*o), std::string(24, 'v'));
    for (int i = 0; i < 2000 && o->CodeDefaut != CodeSilenceHttp; ++i) {
        horloge.avance(100);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(client.Fini());
    EXPECT_EQ(o->CodeDefaut, CodeSilenceHttp);
    EXPECT_EQ(camera.Recus()[0],
              "GET /push.cgi HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Basic " + std::string(BasicClientHttp) + "\r\n\r\n");
}

// Each case runs one cycle of the cookie client on the test's thread and checks which step gave
// the fault code.
TEST_F(ClientHttpTest, CookieKindFaultCodes)
{
    const auto reponse = [](const std::string& texte) {
        // The text is captured by value because the scenario runs after this call has returned.
        return [texte](ConnexionFactice& c) {
            c.LitRequete();
            c.Envoie(texte);
        };
    };
    struct Cas {
        const char* nom;
        std::vector<CameraFactice::Scenario> scenarios;
        bool ecoute;
        int32_t code;
    };
    const Cas cas[] = {
        {"nobody listens", {}, false, CodeConnexionCookie},
        {"log-in with credentials gives no cookie",
         {{}, reponse("HTTP/1.1 200 OK\r\n\r\n"), reponse("HTTP/1.1 200 OK\r\n\r\nno cookie")}, true,
         CodeLoginAvecIdentifiants},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        HorlogeFigee horloge;
        CameraFactice camera(c.scenarios);
        // The camera is built first to obtain a port number, then stops listening, so the
        // connection to that port is refused.
        if (!c.ecoute)
            camera.FermeEcoute();
        auto o = Objet(camera.Port(), 2);
        o->HeureDerniereDonnee = HeureSecondes();
        EXPECT_EQ(ClientCookie(*o, CycleCamera{"admin:secret"}), SuiteBoucle::Continuer);
        EXPECT_EQ(o->CodeDefaut, c.code);
        EXPECT_EQ(o->EnDefaut, 1);
    }
}

// The session kind takes three paths: the first gives a session value, which is then appended to
// the second and the third.
class SessionTest : public ClientHttpTest {
protected:
    std::unique_ptr<TH_RecupVideo> ObjetSession(const std::string& adresse, uint16_t port)
    {
        CameraHttp c;
        c.adresse = adresse;
        c.port = port;
        c.typeMjpeg = TypeMjpegSession;
        auto o = dossier.Objet(c);
        o->CheminSession1 = "/login.cgi";
        // Ends in "s=" because the value follows directly: "/start.cgi?s=" and "S3SS10N" give
        // "/start.cgi?s=S3SS10N".
        o->CheminSession2 = "/start.cgi?s=";
        o->CheminSession3 = "/stream.cgi?s=";
        return o;
    }
};

// Two cameras share one address: the first answers the log-in and the start request on its own
// port, the second serves the stream on 8080.
TEST_F(SessionTest, ThreeRequestsEndOnTheStreamPort)
{
    HorlogeFigee horloge;
    // The stream port is fixed at 8080, so the test looks for an address where that port is free
    // instead of choosing another port.
    const std::string adresse = AdresseLibre(8080);
    ASSERT_FALSE(adresse.empty());
    CameraFactice camera({[](ConnexionFactice& c) {
                              c.LitRequete();
                              c.Envoie("HTTP/1.1 200 OK\r\n\r\nUser=1\r\nSession=S3SS10N\r\n");
                              c.AttendFermeture();
                          },
                          [](ConnexionFactice& c) {
                              c.LitRequete();
                              c.AttendFermeture();
                          }},
                         adresse);
    CameraFactice flux({[](ConnexionFactice& c) {
                           c.LitRequete();
                           c.Envoie(Reponse);
                       }},
                       adresse, 8080);
    // Without the listener on 8080 the third request could not connect, and the checks below would
    // fail for a reason of their own.
    ASSERT_TRUE(flux.Ecoute());
    auto o = ObjetSession(adresse, camera.Port());
    ClientEnCours client(*o);
    ASSERT_TRUE(client.Fini());
    EXPECT_EQ(camera.Recus(), (std::vector<std::string>{KeepAliveClientHttp("/login.cgi", adresse),
                                                        KeepAliveClientHttp("/start.cgi?s=S3SS10N", adresse)}));
    // The object was given the first camera's port, yet the third request must arrive at 8080.
    EXPECT_EQ(flux.Recus(), std::vector<std::string>{KeepAliveClientHttp("/stream.cgi?s=S3SS10N", adresse)});
    EXPECT_EQ(OctetsEntree(*o), Reponse);
}

// No camera listens on 8080 here, so the cycle fails at its third step.
TEST_F(SessionTest, ClosedStreamPortGivesCode77AndTheNextCycleStartsAgain)
{
    HorlogeFigee horloge;
    const std::string adresse = AdresseLibre(8080);
    ASSERT_FALSE(adresse.empty());
    const auto session = [](ConnexionFactice& c) {
        c.LitRequete();
        c.Envoie("Session=1\r\n");
        c.AttendFermeture();
    };
    CameraFactice camera({session, {}, session}, adresse);
    auto o = ObjetSession(adresse, camera.Port());
    EXPECT_EQ(Cycle(*o), SuiteBoucle::Continuer);
    EXPECT_EQ(o->CodeDefaut, CodeConnexionSession);
    Cycle(*o);
    // Two connections per cycle, log-in and start: the second cycle logs in again rather than
    // reusing the old session, which makes 4.
    EXPECT_EQ(camera.Connexions(), 4);
}

// The clock is left running here: the stop alone must end the read, and the code of 1 shows that
// it is not taken for a fault.
TEST_F(SessionTest, StopEndsTheSessionReadAtOnce)
{
    const std::string adresse = AdresseLibre(8080);
    ASSERT_FALSE(adresse.empty());
    struct Cas {
        const char* nom;
        std::function<void(TH_RecupVideo&)> arrete;
    };
    const Cas cas[] = {
        {"thread told to stop", [](TH_RecupVideo& o) { o.Terminate(); }},
        {"program stops", [](TH_RecupVideo&) { Etat().FlagFinApplication = 1; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CameraFactice camera({}, adresse); // reads the first request, then says nothing
        auto o = ObjetSession(adresse, camera.Port());
        ClientEnCours client(*o);
        ASSERT_TRUE(camera.AttendConnexions(1));
        // Waits up to 5 s for the first request, so that the stop falls while the client is
        // waiting for the answer.
        for (int i = 0; i < 500 && camera.Recus()[0].empty(); ++i)
            std::this_thread::sleep_for(10ms);
        c.arrete(*o);
        EXPECT_TRUE(client.Fini());
        // Reset only after the cycle has ended, or the client could miss the stop; left set, it
        // would also stop the tests that follow.
        Etat().FlagFinApplication = 0;
        EXPECT_EQ(camera.Connexions(), 1);
        EXPECT_EQ(o->CodeDefaut, 1);
    }
}

// Silence during the log-in ends the cycle at once: the single connection shows that no later
// request was tried.
TEST_F(SessionTest, SilentSessionAnswerGivesCode10)
{
    HorlogeFigee horloge;
    const std::string adresse = AdresseLibre(8080);
    ASSERT_FALSE(adresse.empty());
    CameraFactice camera({}, adresse);
    auto o = ObjetSession(adresse, camera.Port());
    ClientEnCours client(*o);
    ASSERT_TRUE(camera.AttendConnexions(1));
    for (int i = 0; i < 2000 && o->CodeDefaut != CodeSilenceHttp; ++i) {
        horloge.avance(100);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(client.Fini());
    EXPECT_EQ(o->CodeDefaut, CodeSilenceHttp);
    EXPECT_EQ(camera.Connexions(), 1);
}

TEST_F(ClientHttpTest, VendorHeadersRemovedFromTheStream)
{
    const std::string entete48 = "MJPG" + std::string(44, '\x01');
    const std::string entete20 = std::string("3297\x14", 5) + std::string(15, '\x02');
    // The length is given explicitly because the text starts with zero bytes, which would
    // otherwise end it at once.
    const std::string nal = std::string("\0\0\0\x01\x65", 5) + std::string(90, 'n');
    struct Cas {
        const char* nom;
        int32_t famille;
        // The three pictures or units, each behind its header. The expected text drops the headers
        // and the held tail: 3 * 306 - 48 = 870 bytes for MJPG, 3 * 95 - 30 = 255 for H.264.
        std::string flux;
        std::string attendu; // what reaches the buffer (the last bytes stay held)
    };
    const Cas cas[] = {
        {"48-byte MJPG headers", FamilleMjpeg, entete48 + Jpeg + entete48 + Jpeg + entete48 + Jpeg,
         (Jpeg + Jpeg + Jpeg).substr(0, 3 * Jpeg.size() - 48)},
        {"20-byte H.264 headers", FamilleH264, entete20 + nal + entete20 + nal + entete20 + nal,
         (nal + nal + nal).substr(0, 3 * nal.size() - 30)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        HorlogeFigee horloge;
        CameraFactice camera({[&](ConnexionFactice& connexion) {
            connexion.LitRequete();
            // Three sends: a header is split between the first two.
            connexion.Envoie(c.flux.substr(0, 30));
            // The pauses keep the sends apart so that they tend to arrive as separate reads. In
            // the MJPG case the first 30 bytes stop inside the 48-byte header.
            std::this_thread::sleep_for(20ms);
            connexion.Envoie(c.flux.substr(30, 200));
            std::this_thread::sleep_for(20ms);
            connexion.Envoie(c.flux.substr(230));
        }});
        CameraHttp camera2;
        camera2.port = camera.Port();
        camera2.famille = c.famille;
        camera2.typeMjpeg = 1;
        camera2.typeH264 = 8;
        auto o = dossier.Objet(camera2);
        o->CheminCgiMjpeg = "/v.mjpg";
        o->CheminCgiH264 = "/v.264";
        // Each removal mode is switched on for its own family only, so a case cannot pass through
        // the other one.
        o->SansEntete = c.famille == FamilleMjpeg;
        o->AvecEnteteH264 = c.famille == FamilleH264;
        ClientEnCours client(*o);
        ASSERT_TRUE(client.Fini());
        EXPECT_EQ(OctetsEntree(*o), c.attendu);
    }
}

} // namespace
