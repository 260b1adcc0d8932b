// The real Visualisateur (offscreen, DIRECT) on the demo configuration against the recorder
// stand-in in its hostile kinds, one viewer per kind on the same port: the viewer takes the
// garbage its panes' streams get and still closes at once on the session's end signal (its event
// loop answers). Its peak memory per kind is printed.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/fichier_octets.h"
#include "services/recorder/configuration_demo.h"
#include "support/attente.h"
#include "support/loopback_port.h"
#include "support/temp_folder.h"
#include "tests/support/process/child_process.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "viewer/live/enregistreur_test.h"

namespace fs = std::filesystem;

namespace {

const std::string Programme = std::string(ZR8_TEST_BIN_DIR) + "/Visualisateur";

// The "VmHWM:" of a process, in kB; -1 once it has gone.
int64_t PicMemoireKo(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string ligne; std::getline(status, ligne);)
        if (ligne.starts_with("VmHWM:"))
            return std::stoll(ligne.substr(6));
    return -1;
}

// The demo configuration with its recorder on `port` of loopback, and its reload datagram on a
// port of its own (other tests send theirs to the usual one).
bool EcritRacine(const fs::path& racine, uint16_t port)
{
    fs::copy(fs::path(ZR8_SOURCE_DIR) / "demo", racine, fs::copy_options::recursive);
    fs::copy_file(fs::path(ZR8_SOURCE_DIR) / "viewer/shell/langues.csv", racine / "langues.csv");
    if (!EcritConfigurationDemo(racine, {}))
        return false;
    const fs::path fichier = racine / "DONNEES" / "enregistreurs_v1.dat";
    std::string octets = zr8::readFileBytes(fichier).value_or("");
    if (octets.size() < ParametresEnregistreur::Taille)
        return false;
    ParametresEnregistreur r{};
    std::memcpy(r.octets(), octets.data(), ParametresEnregistreur::Taille);
    r.FixePortRedistributionVideo(port);
    r.FixePortAlarmeConfiguration(zr8::test::freeLoopbackUdpPort());
    octets.replace(0, ParametresEnregistreur::Taille, reinterpret_cast<const char*>(r.octets()),
                   ParametresEnregistreur::Taille);
    zr8::test::writeFile(fichier, octets);
    return true;
}

TEST(VisuHostile, TheViewerTakesEveryGarbageKindAndStillClosesOnTheEndSignal)
{
    zr8::test::TempFolder racine;
    zr8::test::ScopedEnv racineEnv("ZR8_ROOT", racine.path().string());
    zr8::test::ScopedEnv runtimeEnv("ZR8_RUNTIME_DIR", (racine / "run").string());
    zr8::test::ScopedEnv plateformeEnv("QT_QPA_PLATFORM", "offscreen");
    const uint16_t port = zr8::test::freeLoopbackPort();
    ASSERT_TRUE(EcritRacine(racine.path(), port));
    for (const std::string genre : {"random", "cut", "huge", "trickle", "close"}) {
        SCOPED_TRACE(genre);
        live_test::Enregistreur hostile("127.0.0.1", port, racine / (genre + ".log"), {"--hostile=" + genre});
        ASSERT_TRUE(hostile.pret());
        zr8::test::ChildProcess visu(Programme, {"DIRECT"});
        ASSERT_TRUE(visu.started());
        // Every stream of the panes was answered with the garbage; the cut pictures went out
        // whole, and at least one pane took a whole 100 MB picture.
        EXPECT_TRUE(hostile.attend("hostile " + genre + " answer to XNC;CAM", 16)) << hostile.journal();
        const std::string entier = "hostile " + genre + " answer sent whole";
        if (genre == "cut") {
            EXPECT_TRUE(hostile.attend(entier, 16)) << hostile.journal();
        } else if (genre == "huge") {
            EXPECT_TRUE(zr8::test::waitUntil([&] { return hostile.compte(entier) >= 1; }, 150000));
        }
        EXPECT_FALSE(visu.waitExit(0).has_value()) << "the viewer is still up";
        std::printf("%-8s viewer peak %lld kB\n", genre.c_str(), static_cast<long long>(PicMemoireKo(visu.pid())));
        EXPECT_TRUE(visu.signal(SIGTERM));
        EXPECT_EQ(visu.waitExit(20000), 0) << "the viewer's event loop took the end signal";
    }
}

} // namespace
