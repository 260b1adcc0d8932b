// The PTZ kinds that do more than send one request: PTZ_DAHUA through the SDK layer, the reply
// of PTZ_DAHUU and its Digest retry, and the text channel of PTZ_UNIVIEW, against recording
// cameras on loopback with the test's clock.
#include <gtest/gtest.h>
#include <md5.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/http/camera_factice.h"
#include "tests/support/acquisition/objet_http.h"
#include "tests/support/attente.h"
#include "tests/support/http/serveur_local.h"
#include "horloge_ptz.h"
#include "relais_hote.h"
#include "libs/ptz_sdk/ptz_sdk.h"
#include "platform/tcp_client.h"
#include "platform/tcp_io.h"
#include "requetes_ptz.h"
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/commande_ptz.h"
#include "zozivezo/acquisition/ptz/reponse_dahua.h"
#include "zozivezo/acquisition/ptz/traite_ptz.h"
#include "zozivezo/acquisition/verrou_camera.h"

namespace zr8::test {
namespace {

using Recus = std::vector<std::string>;

constexpr const char* Ok = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

std::string Dahuu(const std::string& suite)
{
    return "GET /cgi-bin/ptz.cgi?" + suite + " HTTP/1.1\r\nAuthorization: Basic " + BasicCamera + "\r\n\r\n";
}

// The path of each request received ("" for a connection without a request).
Recus Chemins(const Recus& requetes)
{
    // With no space in the text, find gives npos and adding 1 wraps to 0, hence the test on debut.
    // In "GET /a HTTP/1.1" debut is 4 and fin is 6, which gives "/a".
    Recus chemins;
    for (const std::string& r : requetes) {
        const std::size_t debut = r.find(' ') + 1, fin = r.find(" HTTP/");
        chemins.push_back(debut == 0 || fin == std::string::npos ? "" : r.substr(debut, fin - debut));
    }
    return chemins;
}

std::string Md5(const std::string& texte)
{
    // 32 hexadecimal digits and the closing null.
    char hex[33];
    MD5Data(reinterpret_cast<const uint8_t*>(texte.data()), texte.size(), hex);
    return hex;
}

// The name="value" or name=value fields of a Digest header line.
std::map<std::string, std::string> ChampsDigest(const std::string& requete)
{
    std::map<std::string, std::string> champs;
    // Skips the seven characters of "Digest " and keeps the rest of that header line.
    const std::size_t debut = requete.find("Digest ") + 7;
    const std::string ligne = requete.substr(debut, requete.find("\r\n", debut) - debut);
    std::size_t i = 0;
    while (i < ligne.size()) {
        const std::size_t egal = ligne.find('=', i);
        std::string nom = ligne.substr(i, egal - i);
        std::size_t fin;
        std::string valeur;
        // A quoted value runs to its closing quote, because it may hold commas or equal signs, as
        // the uri field does. A bare value such as nc=00000001 ends at the next comma or at the
        // end of the line.
        if (ligne[egal + 1] == '"') {
            fin = ligne.find('"', egal + 2);
            valeur = ligne.substr(egal + 2, fin - egal - 2);
            ++fin;
        } else {
            fin = std::min(ligne.find(',', egal), ligne.size());
            valeur = ligne.substr(egal + 1, fin - egal - 1);
        }
        champs[nom] = valeur;
        // After the last field this gives npos, which is beyond the size and ends the loop.
        i = ligne.find_first_not_of(", ", fin);
    }
    return champs;
}

// Shared ground for the PTZ tests: Objet builds an object of the wanted kind aimed at a local
// port, and Demande raises a request in it. horloge_ is declared first, so it is in place before
// the objects are built and outlives dossier_.
class CanauxPtz : public ::testing::Test {
protected:
    std::unique_ptr<TH_RecupVideo> Objet(uint16_t port, int32_t genre)
    {
        CameraHttp c;
        c.port = port;
        auto o = dossier_.Objet(c);
        o->TypePtz = genre;
        // This is the channel=2 of the expected requests.
        o->CanalPtz = 2;
        return o;
    }

    template <typename F>
    static void Demande(TH_RecupVideo& o, F&& f)
    {
        // The request block is changed only while the camera's lock is held, and the lock is
        // released before the test calls TraitePTZ.
        VerrouCamera verrou(o.IndexCamera);
        f(o.DemandePTZ);
    }

    HorlogePtz horloge_;
    DossierHttp dossier_;
};

// Calls ConstruitCommandePTZ directly and checks both the state it leaves in the object and the
// requests that the SDK layer sends for it.
TEST_F(CanauxPtz, DahuaCommandsGoThroughTheSdkLogIn)
{
    // The SDK port is a fixed one, so the test looks for a loopback address where it is free
    // instead of choosing a port.
    const std::string adresse = AdresseLibre(PortSdk);
    ASSERT_FALSE(adresse.empty());
    // Eight connections are expected, the log-in and seven commands; the other scenarios are
    // spare.
    std::vector<CameraFactice::Scenario> scenarios(12, [](ConnexionFactice& c) {
        c.LitRequete();
        c.Envoie(Ok);
    });
    CameraFactice sdk(scenarios, adresse, PortSdk);
    ASSERT_TRUE(sdk.Ecoute());
    auto o = Objet(80, TypePtzDahua);
    // requete and longueur start with values that would fail the checks, which proves that the
    // call resets both. An SDK command leaves no request text for the caller to send.
    auto compose = [&](int32_t action, int32_t x = 0, int32_t y = 0, int32_t preset = 0) {
        std::string requete = "reste";
        int32_t longueur = -1;
        ConstruitCommandePTZ(o.get(), false, action, x, y, 640, 480, preset, requete, longueur);
        EXPECT_EQ(longueur, 0);
        EXPECT_EQ(requete, "");
    };

    compose(ActionDeplacement, -5, 7);
    EXPECT_EQ(sdk.Connexions(), 0) << "without a log-in nothing reaches the camera";

    InfoEquipementSdk info;
    int erreur = -1;
    o->SessionDahua = CLIENT_Login(adresse.c_str(), PortSdk, "admin", "secret", &info, &erreur);
    ASSERT_NE(o->SessionDahua, 0);
    const std::string sdkPtz = "/cgi-bin/ptz.cgi?action=";
    // A diagonal move needs two SDK commands: x = -5 gives Left and y = 7 gives Up. Both are
    // remembered because the stop that follows must name each of them.
    compose(ActionDeplacement, -5, 7);
    EXPECT_EQ(o->CommandeSdkEnCours, PtzSdkGauche);
    EXPECT_EQ(o->CommandeSdkSeconde, PtzSdkHaut);
    compose(ActionArret);
    EXPECT_EQ(o->CommandeSdkSeconde, -1);
    compose(ActionZoomAvant);
    // Zooming in also arms the delayed stop, stamped with the test clock's time.
    EXPECT_EQ(o->DemandePTZ.ArretZoomAttendu, 1);
    EXPECT_EQ(o->HorlogeArretZoom, horloge_.nowMs());
    compose(ActionArretZoom);
    compose(ActionAllerPreset, 0, 0, 3);
    EXPECT_EQ(o->CommandeSdkEnCours, -1);
    compose(ActionArret); // command -1: the layer sends nothing
    // The second argument is 1 for moves and zooms but carries the preset number, 3, for
    // GotoPreset. Neither the move tried before the log-in nor the last stop appears.
    EXPECT_EQ(Chemins(sdk.Recus()), (Recus{
                                        CheminLoginSdk,
                                        sdkPtz + "start&channel=2&code=Left&arg1=0&arg2=1&arg3=0",
                                        sdkPtz + "start&channel=2&code=Up&arg1=0&arg2=1&arg3=0",
                                        sdkPtz + "stop&channel=2&code=Left&arg1=0&arg2=1&arg3=0",
                                        sdkPtz + "stop&channel=2&code=Up&arg1=0&arg2=1&arg3=0",
                                        sdkPtz + "start&channel=2&code=ZoomTele&arg1=0&arg2=1&arg3=0",
                                        sdkPtz + "stop&channel=2&code=ZoomTele&arg1=0&arg2=1&arg3=0",
                                        sdkPtz + "start&channel=2&code=GotoPreset&arg1=0&arg2=3&arg3=0",
                                    }));
}

// Steps the clock by hand around the end of the pulse: the stop is due only once more than 300 ms
// have passed, so 300 does nothing and 301 sends it.
TEST_F(CanauxPtz, DahuuZoomPulseStopsWithZoomWideAfter300Ms)
{
    CameraFactice camera({});
    auto o = Objet(camera.Port(), TypePtzDahuu);
    Demande(*o, [](BlocDemandePTZ& d) { d.DemandeZoomAvant = 1; });
    TraitePTZ(o.get());
    ASSERT_TRUE(camera.AttendConnexions(1));
    const int64_t debut = o->HorlogeArretZoom;
    // Computed from the stored start, so the clock lands exactly on start + 300 even if it moved
    // during the first TraitePTZ.
    horloge_.avance(debut + 300 - horloge_.nowMs());
    TraitePTZ(o.get());
    EXPECT_EQ(o->DemandePTZ.ArretZoomAttendu, 1) << "300 ms into the pulse: nothing yet";
    horloge_.avance(1);
    TraitePTZ(o.get());
    EXPECT_EQ(o->DemandePTZ.ArretZoomAttendu, 0);
    const Recus attendus{Dahuu("action=start&channel=2&code=ZoomTele&arg1=0&arg2=0&arg3=0"),
                         Dahuu("action=stop&channel=2&code=ZoomWide&arg1=0&arg2=0&arg3=0")};
    // A connection accepted is not yet read: look once the camera has read the stop request.
    waitUntil([&] { return camera.Recus() == attendus; });
    o.reset();
    EXPECT_EQ(camera.Recus(), attendus);
}

// A PTZ_DAHUU camera answering the first request with `reponse`; the test's clock lets the
// answer arrive before the sender reads it.
class ReponseDahuu : public CanauxPtz {
protected:
    // Runs one zoom-in request against the scripted answer and returns everything the camera
    // received, without the test's own marker. Only the first connection has a script; a Digest
    // retry and the marker are simply recorded.
    Recus Envoie(const std::string& reponse)
    {
        // Written by the camera's thread and read by the sender's, hence atomic.
        std::atomic<bool> repondu{false};
        CameraFactice camera({[&](ConnexionFactice& c) {
            c.LitRequete();
            c.Envoie(reponse);
            repondu = true;
            // Keeps the connection open until the sender closes it, so the answer can still be
            // read after the wait.
            c.AttendFermeture();
        }});
        // Called before a sleep on the test's clock. Only the sender's wait for an answer is held
        // back, until the camera has replied or about 10 s have passed; other sleeps go straight
        // on.
        horloge_.avantSommeil = [&](int64_t ms) {
            for (int i = 0; ms == AttenteReponseDahuaMs && !repondu && i < 10000; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        o_ = Objet(camera.Port(), TypePtzDahuu);
        o_->Utilisateur = "admin";
        Demande(*o_, [](BlocDemandePTZ& d) { d.DemandeZoomAvant = 1; });
        EXPECT_NO_THROW(TraitePTZ(o_.get()));
        // The hook refers to variables of this function, so it must be gone before they are.
        horloge_.avantSommeil = nullptr;
        // A last connection of the test's own: once it is recorded, so is every one before.
        TcpClient marqueur;
        EXPECT_TRUE(marqueur.connect("127.0.0.1", camera.Port(), 2000));
        sendAll(marqueur, "fin", 3, 2000);
        marqueur.close();
        Recus recus;
        // At most 2000 tries of 5 ms, about 10 s.
        for (int i = 0; i < 2000 && (recus.empty() || recus.back() != "fin"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            recus = camera.Recus();
        }
        EXPECT_EQ(recus.back(), "fin");
        recus.pop_back();
        return recus;
    }

    // Kept as a member so that a test can read ReponsePtz after Envoie has returned.
    std::unique_ptr<TH_RecupVideo> o_;
};

// Answers the Basic request with a 401 challenge, then takes the retry apart and computes the
// Digest response independently. Long realm and nonce values show that neither is cut on the way.
TEST_F(ReponseDahuu, UnauthorizedIsAnsweredOnceWithDigestOfTheValuesSent)
{
    const std::string realm(52, 'r'); // beyond the 40 characters that a cut hash would keep
    // Four rounds of the 16 digits, 64 characters in all.
    std::string nonce;
    for (int i = 0; i < 64; ++i)
        nonce += "0123456789abcdef"[i % 16];
    const std::string defi = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"" + realm +
                             "\", qop=\"auth\", nonce=\"" + nonce + "\"\r\nContent-Length: 0\r\n\r\n";
    const Recus recus = Envoie(defi);
    ASSERT_EQ(recus.size(), 2u);
    // The stored reply is the one to the first request; the retry does not replace it.
    EXPECT_EQ(o_->ReponsePtz.str(), defi);
    const std::string uri = "/cgi-bin/ptz.cgi?action=start&channel=2&code=ZoomTele&arg1=0&arg2=0&arg3=0";
    EXPECT_EQ(recus[0], Dahuu("action=start&channel=2&code=ZoomTele&arg1=0&arg2=0&arg3=0"));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(recus[1].rfind("GET " + uri + " HTTP/1.1\r\nAuthorization: Digest username=\"admin\", ", 0), 0u)
        << recus[1];
    EXPECT_NE(recus[1].find("\r\nConnection: keep-alive\r\nUpgrade-Insecure-Requests: 1\r\n\r\n"), std::string::npos);
    auto champs = ChampsDigest(recus[1]);
    EXPECT_EQ(champs["realm"], realm);
    EXPECT_EQ(champs["nonce"], nonce);
    EXPECT_EQ(champs["uri"], uri);
    EXPECT_EQ(champs["nc"], "00000001");
    EXPECT_EQ(champs["qop"], "auth");
    EXPECT_EQ(champs["cnonce"].size(), 16u);
    // The Digest rule for qop=auth: one hash covers user, realm and password, another the method
    // and uri, and the response hashes both together with nonce, count and cnonce. The cnonce is
    // the sender's choice, so it is taken from the request received.
    const std::string ha1 = Md5("admin:" + realm + ":secret"), ha2 = Md5("GET:" + uri);
    EXPECT_EQ(champs["response"], Md5(ha1 + ":" + nonce + ":00000001:" + champs["cnonce"] + ":auth:" + ha2));
}

// Counterpart of the 401 case: a 200 answer must be stored and must not trigger a second request.
TEST_F(ReponseDahuu, AnAcceptedRequestIsKeptAndNotSentAgain)
{
    const Recus recus = Envoie(Ok);
    EXPECT_EQ(recus.size(), 1u);
    EXPECT_EQ(o_->ReponsePtz.str(), Ok);
}

// lighttpd behind Digest refuses the Basic request and lets its retry in: the retry's answer is
// computed from lighttpd's own challenge. Each 200 ms wait of the sender lasts until lighttpd has
// answered the request before it.
TEST_F(CanauxPtz, LighttpdLetsTheDahuuDigestRetryIn)
{
    Lighttpd serveur("digest", {{"cgi-bin/ptz.cgi", "OK\r\n"}});
    ASSERT_TRUE(serveur.Pret()) << "lighttpd is a declared test dependency";
    RelaisHote relais(serveur.Port());
    // Counts the sender's waits for an answer. The first wait holds until the relay has passed on
    // one answer, the second until two, so the sender never reads too early.
    std::size_t attendues = 0;
    horloge_.avantSommeil = [&](int64_t ms) {
        if (ms == AttenteReponseDahuaMs)
            relais.AttendReponses(++attendues);
    };
    auto o = Objet(relais.Port(), TypePtzDahuu);
    o->Utilisateur = "admin";
    Demande(*o, [](BlocDemandePTZ& d) { d.DemandeZoomAvant = 1; });
    TraitePTZ(o.get());
    horloge_.avantSommeil = nullptr;
    ASSERT_EQ(attendues, 2u) << "one retry after the refusal";
    const Recus reponses = relais.Reponses();
    ASSERT_EQ(reponses.size(), 2u);
    EXPECT_EQ(reponses[0].rfind("HTTP/1.1 401 ", 0), 0u) << reponses[0];
    // As with the scripted camera, the refusal is what stays stored, although the retry succeeded.
    EXPECT_EQ(o->ReponsePtz.str(), reponses[0]);
    EXPECT_EQ(reponses[1].rfind("HTTP/1.1 200 ", 0), 0u) << reponses[1] << serveur.Erreurs();
}

TEST_F(CanauxPtz, UniviewTextsShareOneConnectionAndReconnectAfterItEnds)
{
    // Scripts go by order of connection. The first reads the 8 bytes of "3;8;0;2;" and then ends
    // the text channel; the next two are the sender's own; the fourth is the reopened channel,
    // read for the 4 bytes of "1;2;".
    CameraFactice camera({[](ConnexionFactice& c) { c.LitOctets(8); }, nullptr, nullptr,
                          [](ConnexionFactice& c) { c.LitOctets(4); }});
    auto o = Objet(camera.Port(), 28);
    Demande(*o, [](BlocDemandePTZ& d) {
        d.PtzX = -40;
        d.PtzY = 0;
        d.PtzLargeur = 640;
        d.PtzHauteur = 480;
        d.DemandeDeplacement = 1;
    });
    TraitePTZ(o.get());
    Demande(*o, [](BlocDemandePTZ& d) { d.DemandeArret = 1; });
    TraitePTZ(o.get());
    // The zoom must wait until the first channel has ended, or it would not need a new connection.
    // The third connection being accepted shows this, since the camera takes them in turn.
    ASSERT_TRUE(camera.AttendConnexions(3)) << "the camera ended the text channel";
    Demande(*o, [](BlocDemandePTZ& d) { d.DemandeZoomAvant = 1; });
    TraitePTZ(o.get());
    // The new channel stays open after the command, ready for the next text.
    EXPECT_TRUE(o->SocketUniview.isOpen());
    // The text channel, then the sender's own connections, on which nothing is written; the
    // camera may accept the fifth before it has read the fourth.
    const Recus attendus{"3;8;0;2;", "", "", "1;2;", ""};
    waitUntil([&] { return camera.Recus() == attendus; });
    EXPECT_EQ(camera.Recus(), attendus);
}

// The port is still known after the camera stops listening, so the connection is refused at once.
// The sender must get through this without an exception and without keeping a half-open channel.
TEST_F(CanauxPtz, UniviewRefusedConnectLeavesTheChannelClosed)
{
    CameraFactice camera({});
    camera.FermeEcoute();
    auto o = Objet(camera.Port(), 28);
    Demande(*o, [](BlocDemandePTZ& d) { d.DemandeZoomAvant = 1; });
    EXPECT_NO_THROW(TraitePTZ(o.get()));
    EXPECT_FALSE(o->SocketUniview.isOpen());
    EXPECT_EQ(camera.Connexions(), 0);
}

} // namespace
} // namespace zr8::test
