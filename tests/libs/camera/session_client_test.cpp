// Our RTSP session client against a scripted camera that rotates its Digest nonce: the refused
// keep-alive is sent again once with the new nonce and the session goes on streaming.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "libs/camera/session_rtsp_client.h"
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

} // namespace

TEST(SessionRtspClient, AKeepAliveRefusedWithANewNonceIsAnsweredOnceAndTheSessionGoesOn)
{
    const std::string sdp = "v=0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=control:trackID=3\r\n";
    ScriptRtsp script;
    script.reponses = {{Defi(1, "abcdef0123")},
                       {Reponse(2, "Content-Type: application/sdp\r\nContent-Length: " + std::to_string(sdp.size()) +
                                       "\r\n\r\n" + sdp)},
                       {Reponse(3, "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\nSession: 12345678\r\n")},
                       {Reponse(4)}};
    script.flux = FluxScripte::Entrelace;
    script.charges = {std::string("\x41\x9A\x02\x03\x04", 5)};
    script.reponsesFlux = {Defi(5, "fedcba9876"), Reponse(6)};
    ServeurRtspScripte serveur(script);

    HorlogeSautee horloge;
    zr8::setClock(&horloge);
    std::atomic<bool> arret{false};
    FileUnites file;
    int resultat = -1;
    std::thread session([&] {
        resultat = ExecuteSessionRtsp({{"127.0.0.1", serveur.port()}, "/cam", "admin", "secret"}, arret, file);
    });
    std::vector<uint8_t> tampon(100000);
    int octetsApresRelance = 0;
    for (int i = 0; i < 2000 && octetsApresRelance < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const int lus = file.Lit(tampon.data(), tampon.size());
        const std::size_t requetes = serveur.requetes().size();
        if (lus > 0 && requetes < 6)
            horloge.saute(500); // to the keep-alive, less than the silence that ends a session
        if (requetes >= 6)
            octetsApresRelance += lus;
    }
    arret = true;
    session.join();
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
