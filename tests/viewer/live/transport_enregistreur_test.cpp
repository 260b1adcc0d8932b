// The live transport threads against the recorder stand-in: keep-alive silence, the command
// words as the stand-in logs them with the 17 threads running, and two recorders in multi-site
// mode.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "enregistreur_test.h"
#include "serveur_flux_scripte.h"
#include "support/attente.h"
#include "support/loopback_port.h"
#include "transport_fixture.h"

namespace live_test {
namespace {

using zr8::test::waitUntil;

class TransportEnregistreur : public TransportTest {
protected:
    // A fatal failure here makes gtest skip the test body, so no thread starts without the demo
    // root.
    void SetUp() override { ASSERT_FALSE(RacineDemo().empty()) << "the demo root with ffmpeg's media"; }

    // The transport threads of the given panes, on the test clock.
    std::vector<std::unique_ptr<TH_TransportClient>> Threads(std::initializer_list<int> voies)
    {
        std::vector<std::unique_ptr<TH_TransportClient>> t;
        for (int voie : voies)
            t.push_back(std::make_unique<TH_TransportClient>(false, voie, horloge));
        return t;
    }
    std::vector<std::unique_ptr<TH_TransportClient>> DixSeptThreads()
    {
        return Threads({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    }
    // The stand-in on 127.0.0.1, the global recorder port set to its port.
    bool Demarre(const std::vector<std::string>& options = {})
    {
        enregistreur = std::make_unique<Enregistreur>("127.0.0.1", 0, dossier / "enregistreur.log", options);
        Visu().PortServeur = enregistreur->port();
        return enregistreur->pret();
    }

    HorlogeTest horloge;
    std::unique_ptr<Enregistreur> enregistreur;
};

// Each round holds the clock exactly at the limit, where the pane is flagged as interrupted but
// stays connected, then goes past it with the camera marked faulty, and last clears that mark to
// let the drop happen.
TEST_F(TransportEnregistreur, KeepAlivesAloneAreDroppedAfterTheSilenceLimitUnlessCameraFaulty)
{
    ASSERT_TRUE(Demarre({"--keepalive-only=CAM1", "--keepalive-ms=50"}));
    Camera(0, "CAM1", "127.0.0.1", 0);
    struct Cas {
        uint8_t lente;
        int64_t limite;
        const char* flux;
    };
    // Limits are in seconds and the clock in milliseconds: 20 becomes 20000, 40 becomes 40000. The
    // two log texts differ, so the count of connections starts from zero in each round.
    for (const Cas& c : {Cas{0, 20, "live stream of CAM1"}, Cas{1, 40, "slow-link stream of CAM1"}}) {
        Lecteur().LiaisonLente = c.lente;
        auto t = Threads({0});
        ASSERT_TRUE(enregistreur->attend(c.flux, 1));
        horloge.avance(c.limite * 1000);
        // Keep-alives come every 50 ms; a late read finds several together, and they are still
        // no data.
        EXPECT_TRUE(waitUntil([&] { return Lit(0, [](FicheVoie& v) { return v.FluxInterrompu; }) == 1; }));
        EXPECT_EQ(enregistreur->compte(c.flux), 1) << "not dropped at the limit itself";
        EXPECT_EQ(Remplissage(*t[0]), 0) << "keep-alives are not kept";

        // Marked before the clock moves; otherwise the thread could see the silence past the limit
        // and drop the connection first.
        Voie(0, [](FicheVoie& v) { v.CameraEnDefaut = 1; });
        horloge.avance(100000);
        // Nothing signals that a drop did not happen, so real time is given: about four
        // keep-alives arrive in 200 ms, and the thread's sleeps last only 1 ms each.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(enregistreur->compte(c.flux), 1) << "a faulty camera keeps its connection";
        // The clock need not move again: 20000 + 100000 ms of silence is already past the limit.
        Voie(0, [](FicheVoie& v) { v.CameraEnDefaut = 0; });
        EXPECT_TRUE(enregistreur->attend(c.flux, 2)) << "dropped past the limit, and connected again";
    }
}

// The requests sit on panes 7 and 9, which have no camera, while only panes 0 to 3 are connected
// (CAM4 to CAM7).
TEST_F(TransportEnregistreur, AnInputOutputRequestIsSentOnceWithSeventeenThreadsRunning)
{
    ASSERT_TRUE(Demarre());
    for (int n = 0; n < 4; ++n)
        Camera(n, ("CAM" + std::to_string(n + 4)).c_str(), "127.0.0.1", 0);
    auto t = DixSeptThreads();
    ASSERT_TRUE(enregistreur->attend("live stream of CAM", 4));
    // All fields are set in one call, under one lock, so no thread can read a half-filled request.
    // Key 9, output 2 and state 1 give CMD_IO;9;2;1;.
    Voie(7, [](FicheVoie& v) { v.DemandeIO = 1, v.SortieIO = 2, v.EtatIO = 1, v.CleCamera = 9; });
    ASSERT_TRUE(enregistreur->attend("command CMD_IO;9;2;1;"));
    Voie(9, [](FicheVoie& v) { v.DemandeBaxis = 1, v.SortieBaxis = 1; });
    ASSERT_TRUE(enregistreur->attend("command CMD_BAXIS;;1;0;"));
    // Counted after the later BAXIS word has arrived, which leaves the other threads time to send
    // a duplicate.
    EXPECT_EQ(enregistreur->compte("command CMD_IO;"), 1);
}

// No pane has a camera, so the word must travel on a connection opened for it to the global
// address and port. The last check matches both live and slow-link streams.
TEST_F(TransportEnregistreur, NetioWithNoPaneConnectedReachesTheDefaultRecorderThroughAnIdleThread)
{
    ASSERT_TRUE(Demarre());
    auto t = DixSeptThreads();
    Voie(3, [](FicheVoie& v) {
        std::strcpy(v.NomNetio, "NETIO1");
        v.DemandeNetio = 1, v.SortieNetio = 2, v.EtatNetio = 1, v.ValeurNetio = 0;
    });
    ASSERT_TRUE(enregistreur->attend("command CMD_NETIO;NETIO1;2;1;0;"));
    EXPECT_EQ(enregistreur->compte("stream of"), 0);
}

TEST_F(TransportEnregistreur, NodixLeavesThroughIdleThreadsAndCameraWordsThroughConnectedOnes)
{
    ASSERT_TRUE(Demarre());
    Camera(0, "CAM1", "127.0.0.1", 0);
    Camera(1, "CAM4", "127.0.0.1", 0);
    // Must follow Camera, which sets VoieActive to 1.
    Voie(1, [](FicheVoie& v) { v.VoieActive = 0, v.DemandeZoomPlus = 1; });
    auto connecte = Threads({0});
    ASSERT_TRUE(enregistreur->attend("live stream of CAM1"));
    // Posted before the NETIO request: when that later word arrives, the only running thread has
    // already had the chance to take this one and left it.
    Voie(0, [](FicheVoie& v) { v.DemandeNodix1 = 1, v.EtatNodix1 = 1; });
    Voie(2, [](FicheVoie& v) { v.DemandeNetio = 1, v.SortieNetio = 8; });
    ASSERT_TRUE(enregistreur->attend("command CMD_NETIO;;8;0;0;")) << "the connected thread ran its cycle";
    EXPECT_EQ(Lit(0, [](FicheVoie& v) { return v.DemandeNodix1; }), 1) << "not sent by a connected thread";

    auto inactif = Threads({1});
    ASSERT_TRUE(enregistreur->attend("command CMD_NODIX_IO;1;1;"));
    EXPECT_EQ(Lit(1, [](FicheVoie& v) { return v.DemandeZoomPlus; }), 1) << "not sent by an idle thread";
    Voie(1, [](FicheVoie& v) { v.VoieActive = 1; });
    EXPECT_TRUE(enregistreur->attend("command ZOO;CAM4;P;"));
    // The three are NETIO, NODIX and ZOO, so none was sent twice.
    EXPECT_EQ(enregistreur->compte("command "), 3);
}

// A request that cannot be delivered is dropped, not kept for another try. The second round shows
// that the thread still serves requests after a failed connection.
TEST_F(TransportEnregistreur, ARequestToARefusedPortIsClearedAndTheThreadGoesOn)
{
    Visu().PortServeur = zr8::test::freeLoopbackPort();
    auto t = Threads({0});
    for (int tour = 0; tour < 2; ++tour) {
        Voie(4, [](FicheVoie& v) { v.DemandeNetio = 1; });
        EXPECT_TRUE(waitUntil([] { return Lit(4, [](FicheVoie& v) { return v.DemandeNetio; }) == 0; }));
    }
}

TEST_F(TransportEnregistreur, MultiSitePanesUseTheirOwnRecordersAndHostNamesAreResolved)
{
    Visu().Mots.ModeMultiSites = 1;
    Enregistreur site2("127.0.0.2", 0, dossier / "site2.log");
    Enregistreur site3("127.0.0.3", 0, dossier / "site3.log");
    ServeurFluxScripte parNom("127.0.0.1");
    ASSERT_TRUE(site2.pret() && site3.pret());
    Lecteur().AdresseServeur = "127.0.0.2";
    Visu().PortServeur = site2.port();
    Camera(0, "CAM1", "127.0.0.2", site2.port());
    Camera(1, "CAM4", "127.0.0.3", site3.port());
    Camera(2, "CAM5", "localhost", parNom.port());
    // Declared after the three servers, so the threads end before the servers do.
    auto t = Threads({0, 1, 2});
    ASSERT_TRUE(site2.attend("live stream of CAM1"));
    ASSERT_TRUE(site3.attend("live stream of CAM4"));
    ASSERT_TRUE(waitUntil([&] { return parNom.nombreFlux() == 1; }));
    EXPECT_EQ(parNom.requetes()[0], "XNC;CAM5;");
    // Pane 2 was given a name and pane 0 a numeric address, and the trace words them differently.
    // The fixture turns traces on through ModeDebug.
    EXPECT_NE(Trace(2).find("host:\r\n"), std::string::npos);
    EXPECT_NE(Trace(2).find("localhost\r\n"), std::string::npos);
    EXPECT_NE(Trace(0).find("adresse:\r\n"), std::string::npos);

    // An I/O word goes to the recorder of the pane that holds it, or the default one; camera
    // words to the pane's own recorder, by name too.
    Voie(1, [](FicheVoie& v) { v.DemandeNetio = 1, v.SortieNetio = 31; });
    // Pane 3 has neither a recorder nor a running thread of its own, so another thread sends its
    // word to the default recorder, site2.
    Voie(3, [](FicheVoie& v) { v.DemandeNetio = 1, v.SortieNetio = 33; });
    Voie(0, [](FicheVoie& v) { v.DemandeZoomMoins = 1; });
    Voie(2, [](FicheVoie& v) { v.DemandeZoomPlus = 1; });
    EXPECT_TRUE(site3.attend("command CMD_NETIO;;31;0;0;"));
    EXPECT_TRUE(site2.attend("command CMD_NETIO;;33;0;0;"));
    EXPECT_TRUE(site2.attend("command ZOO;CAM1;M;"));
    EXPECT_TRUE(waitUntil([&] { return parNom.commandes() == std::vector<std::string>{"ZOO;CAM5;P;"}; }));
    // Checked once all four words have arrived, so that a word sent to the wrong site would show
    // up here.
    EXPECT_EQ(site2.compte("CMD_NETIO;;31;"), 0);
    EXPECT_EQ(site3.compte("command "), 1);
}

} // namespace
} // namespace live_test
