// The 17 live transport threads against the hostile recorder: one stand-in after the other on
// the same port, each answering every stream with garbage of one kind, then the normal stand-in.
// The threads take each kind without a crash or a hang, the process's memory stays bounded (its
// peak is printed per kind), and every pane receives again from the normal stand-in.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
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

constexpr int64_t MemoireMaxKo = 1 << 20;

// A "Vm..:" value of this process, in kB.
int64_t MemoireKo(const std::string& cle)
{
    std::ifstream status("/proc/self/status");
    for (std::string ligne; std::getline(status, ligne);)
        if (ligne.starts_with(cle + ":"))
            return std::stoll(ligne.substr(cle.size() + 1));
    return -1;
}

// Every pane took bytes since `avant`.
bool ToutesRecoivent(const Consommateur& consommateur, const std::array<int64_t, 16>& avant)
{
    for (int n = 0; n < 16; ++n)
        if (consommateur.Recus(n) == avant[std::size_t(n)])
            return false;
    return true;
}

std::array<int64_t, 16> Releve(const Consommateur& consommateur)
{
    std::array<int64_t, 16> recus{};
    for (int n = 0; n < 16; ++n)
        recus[std::size_t(n)] = consommateur.Recus(n);
    return recus;
}

TEST(TransportHostile, EveryGarbageKindIsSurvivedAndThePanesReceiveAgainFromTheNormalRecorder)
{
    ASSERT_FALSE(RacineDemo().empty());
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv racine("ZR8_ROOT", dossier.path().string());
    zr8::test::ScopedEnv runtime("ZR8_RUNTIME_DIR", (dossier / "run").string());
    CreeSemaphores();
    const uint16_t port = zr8::test::freeLoopbackPort();
    Visu().PortServeur = port;
    Lecteur().AdresseServeur = "127.0.0.1";
    CopieCamerasDemo(port);
    std::vector<std::unique_ptr<TH_TransportClient>> threads;
    for (int n = 0; n < NombreVoies; ++n)
        threads.push_back(std::make_unique<TH_TransportClient>(false, n));
    {
        Consommateur consommateur(threads);
        const int64_t debutKo = MemoireKo("VmRSS");
        for (const std::string genre : {"random", "cut", "huge", "trickle", "close"}) {
            // The answers with an end go out whole to every pane before the normal stand-in comes.
            const bool finie = genre == "cut" || genre == "huge";
            SCOPED_TRACE(genre);
            {
                Enregistreur hostile("127.0.0.1", port, dossier / (genre + ".log"), {"--hostile=" + genre});
                ASSERT_TRUE(hostile.pret());
                EXPECT_TRUE(hostile.attend("hostile " + genre + " answer to XNC;", 16)) << hostile.journal();
                if (finie) {
                    EXPECT_TRUE(hostile.attend("hostile " + genre + " answer sent whole", 16)) << hostile.journal();
                }
            }
            const int64_t picKo = MemoireKo("VmHWM");
            std::printf("%-8s peak %lld kB (start %lld kB)\n", genre.c_str(), static_cast<long long>(picKo),
                        static_cast<long long>(debutKo));
            EXPECT_LT(picKo - debutKo, MemoireMaxKo);
            const auto avant = Releve(consommateur);
            Enregistreur normal("127.0.0.1", port, dossier / (genre + "_normal.log"));
            ASSERT_TRUE(normal.pret());
            EXPECT_TRUE(waitUntil([&] { return ToutesRecoivent(consommateur, avant); }, 30000))
                << "every pane receives again";
        }
    }
    ArreteTransports(threads);
}

} // namespace
} // namespace live_test
