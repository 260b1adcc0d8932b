// The 17 live transport threads on the real clock against the stand-in serving the demo root:
// panes 0..15 given the 16 demo cameras by the camera copy and a consumer emptying the buffers, as the
// decode threads do. Every pane receives (its rate is printed), the panes connect again after
// the stand-in is killed and restarted, and the queued commands reach it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "consommateur_flux.h"
#include "enregistreur_test.h"
#include "support/attente.h"
#include "support/loopback_port.h"
#include "transport_fixture.h"
#include "viewer/panes/copie_camera.h"

namespace live_test {
namespace {

using zr8::test::waitUntil;

TEST(TransportDemo, SeventeenThreadsReceiveReconnectAndSendTheQueuedCommands)
{
    ASSERT_FALSE(RacineDemo().empty());
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv racine("ZR8_ROOT", dossier.path().string());
    zr8::test::ScopedEnv runtime("ZR8_RUNTIME_DIR", (dossier / "run").string());
    CreeSemaphores();
    const uint16_t port = zr8::test::freeLoopbackPort();
    auto enregistreur = std::make_unique<Enregistreur>("127.0.0.1", port, dossier / "avant.log");
    ASSERT_TRUE(enregistreur->pret());
    Visu().PortServeur = port;
    Lecteur().AdresseServeur = "127.0.0.1";
    CopieCamerasDemo(port);
    std::vector<std::unique_ptr<TH_TransportClient>> threads;
    for (int n = 0; n < NombreVoies; ++n)
        threads.push_back(std::make_unique<TH_TransportClient>(false, n));
    {
        Consommateur consommateur(threads);
        ASSERT_TRUE(enregistreur->attend("live stream of ", 16));
        ASSERT_TRUE(waitUntil([&] {
            for (int n = 0; n < 16; ++n)
                if (threads[static_cast<std::size_t>(n)]->OctetsRecus.load() == 0)
                    return false;
            return true;
        }));
        for (int n = 0; n < 16; ++n)
            std::printf("pane %2d CAM%-2d %9lld bytes received %9lld bytes taken\n", n, n + 1,
                        static_cast<long long>(threads[static_cast<std::size_t>(n)]->OctetsRecus.load()),
                        static_cast<long long>(consommateur.Recus(n)));

        enregistreur->tue();
        enregistreur = std::make_unique<Enregistreur>("127.0.0.1", port, dossier / "apres.log");
        ASSERT_TRUE(enregistreur->pret());
        ASSERT_TRUE(enregistreur->attend("live stream of ", 16)) << "every pane connected again";
        std::array<int64_t, 16> avant{};
        for (int n = 0; n < 16; ++n)
            avant[static_cast<std::size_t>(n)] = consommateur.Recus(n);
        EXPECT_TRUE(waitUntil([&] {
            for (int n = 0; n < 16; ++n)
                if (consommateur.Recus(n) == avant[static_cast<std::size_t>(n)])
                    return false;
            return true;
        })) << "every pane receives again";
    }
    {
        GardeSectionUnitaire garde(0);
        TableVoies[0].DemandeGotoPreset = 1;
        TableVoies[0].Preset = 3;
    }
    {
        GardeSectionUnitaire garde(5);
        TableVoies[5].DemandeIO = 1;
        TableVoies[5].CleCamera = 6;
        TableVoies[5].SortieIO = 1;
        TableVoies[5].EtatIO = 1;
    }
    EXPECT_TRUE(enregistreur->attend("command GPR;CAM1;3;"));
    EXPECT_TRUE(enregistreur->attend("command CMD_IO;6;1;1;"));
    ArreteTransports(threads);
}

} // namespace
} // namespace live_test
