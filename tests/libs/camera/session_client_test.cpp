// ZELAXIS sessions against a scripted camera: each request byte for byte, and a camera that
// rotates its Digest nonce, whose refused keep-alive is sent again once with the new nonce
// while the session goes on streaming.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "libs/camera/session_zelaxis.h"
#include "libs/camera/zelaxis.h"
#include "tests/support/horloge_sautee.h"
#include "tests/support/rtsp/serveur_scripte.h"
#include "tests/support/rtsp/signature_digest.h"

using namespace zr8::test;

namespace {

std::string Reponse(int cseq, const std::string& suite = "")
{
    return "RTSP/1.0 200 OK\r\nCSeq: " + std::to_string(cseq) + "\r\n" + suite + "\r\n";
}

std::string Defi(int cseq, const std::string& nonce)
{
    return "RTSP/1.0 401 Unauthorized\r\nCSeq: " + std::to_string(cseq) +
           "\r\nWWW-Authenticate: Digest realm=\"Zr8Cam\", nonce=\"" + nonce + "\"\r\n\r\n";
}

std::string Ligne(const std::string& requete)
{
    return requete.substr(0, requete.find("\r\n"));
}

std::string ReponseDescribe(int cseq, const std::string& entetes)
{
    const std::string sdp = "v=0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=control:trackID=3\r\n";
    return Reponse(cseq, entetes + "Content-Type: application/sdp\r\nContent-Length: " + std::to_string(sdp.size()) +
                             "\r\n\r\n" + sdp);
}

// A connection of `index` to the server with user "admin", password "secret", on a thread of
// its own; every 10 ms `suite` gets the count of bytes read then, until it says to stop (at
// most 20 s). Returns the connection's result once disconnected.
int Connexion(const ServeurRtspScripte& serveur, int index, const char* chemin, const std::function<bool(int)>& suite)
{
    const std::string cible = "127.0.0.1:" + std::to_string(serveur.port());
    int resultat = -1;
    std::thread session([&] { resultat = ZELAXIS_ConnectionCameraAutre(index, cible.c_str(), "admin", "secret", chemin); });
    std::vector<uint8_t> tampon(100000);
    for (int i = 0; i < 2000; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!suite(ZELAXIS_LectureBuffer(index, tampon.data(), int(tampon.size()))))
            break;
    }
    ZELAXIS_DeconnectionCamera(index);
    session.join();
    return resultat;
}

} // namespace

// The path without its '/', the SDP's base and control, the session of the SETUP reply, Basic
// credentials on every request, and a TEARDOWN on the stop.
TEST(SessionRtspClient, EveryRequestIsExact)
{
    ScriptRtsp script;
    script.reponses = {{ReponseDescribe(1, "Content-Base: rtsp://127.0.0.1/cam/\r\n")},
                       {Reponse(2, "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\nSession: 12345678;timeout=60\r\n")},
                       {Reponse(3)}};
    script.flux = FluxScripte::Entrelace;
    script.charges = {std::string("\x41\x9A\x02\x03\x04", 5)};
    ServeurRtspScripte serveur(script);
    int octets = 0;
    const int resultat = Connexion(serveur, 43, "cam", [&](int lus) { return (octets += lus) < 50; });
    ASSERT_TRUE(serveur.attendRequetes(4, 2000));

    EXPECT_EQ(resultat, FinSessionNormale);
    EXPECT_GE(octets, 50);
    const std::string entetes = "\r\nUser-Agent: ZR8\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n";
    const std::string base = "rtsp://127.0.0.1/cam/";
    EXPECT_EQ(serveur.requetes(),
              (std::vector<std::string>{
                  "DESCRIBE rtsp://127.0.0.1:" + std::to_string(serveur.port()) + "/cam RTSP/1.0\r\nCSeq: 1" + entetes +
                      "Accept: application/sdp\r\n\r\n",
                  "SETUP " + base + "trackID=3 RTSP/1.0\r\nCSeq: 2" + entetes +
                      "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n",
                  "PLAY " + base + " RTSP/1.0\r\nCSeq: 3" + entetes + "Session: 12345678\r\nRange: npt=0.000-\r\n\r\n",
                  "TEARDOWN " + base + " RTSP/1.0\r\nCSeq: 4" + entetes + "Session: 12345678\r\n\r\n"}));
}

TEST(SessionRtspClient, AKeepAliveRefusedWithANewNonceIsAnsweredOnceAndTheSessionGoesOn)
{
    ScriptRtsp script;
    script.reponses = {{Defi(1, "abcdef0123")},
                       {ReponseDescribe(2, "")},
                       {Reponse(3, "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\nSession: 12345678\r\n")},
                       {Reponse(4)}};
    script.flux = FluxScripte::Entrelace;
    script.charges = {std::string("\x41\x9A\x02\x03\x04", 5)};
    script.reponsesFlux = {Defi(5, "fedcba9876"), Reponse(6)};
    ServeurRtspScripte serveur(script);

    HorlogeSautee horloge;
    zr8::setClock(&horloge);
    int octetsApresRelance = 0;
    const int resultat = Connexion(serveur, 42, "/cam", [&](int lus) {
        const std::size_t requetes = serveur.requetes().size();
        if (lus > 0 && requetes < 6)
            horloge.saute(500); // to the keep-alive, less than the silence that ends a session
        if (requetes >= 6)
            octetsApresRelance += lus;
        return octetsApresRelance < 50;
    });
    zr8::setClock(nullptr);
    ASSERT_TRUE(serveur.attendRequetes(7, 2000));

    EXPECT_EQ(resultat, FinSessionNormale);
    EXPECT_GE(octetsApresRelance, 50) << "the stream goes on";
    const std::vector<std::string> requetes = serveur.requetes();
    ASSERT_EQ(requetes.size(), 7u) << "one connection";
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(serveur.port()) + "/cam";
    EXPECT_EQ(Ligne(requetes[4]), "OPTIONS " + url + " RTSP/1.0");
    EXPECT_EQ(Ligne(requetes[5]), "OPTIONS " + url + " RTSP/1.0");
    EXPECT_EQ(Ligne(requetes[6]), "TEARDOWN " + url + " RTSP/1.0");
    for (std::size_t i = 1; i <= 4; ++i)
        SigneePourSaRequete(requetes[i], "abcdef0123");
    SigneePourSaRequete(requetes[5], "fedcba9876");
    SigneePourSaRequete(requetes[6], "fedcba9876");
}
