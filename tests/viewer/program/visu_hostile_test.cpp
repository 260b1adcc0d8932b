// The viewer's own entry (offscreen, DIRECT) on the demo configuration against the recorder
// stand-in in each of its hostile kinds, then against the normal stand-in on the same port. The
// viewer's peak memory per kind is printed.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "services/recorder/configuration_demo.h"
#include "support/attente.h"
#include "support/ports_de_test.h"
#include "support/temp_folder.h"
#include "tests/support/process/child_process.h"
#include "viewer/live/enregistreur_test.h"

namespace fs = std::filesystem;

namespace {

// The viewer's own entry, driven through its input (visu_commandee.cpp).
const std::string Pilote = std::string(ZR8_TEST_BIN_DIR) + "/zr8_visu_commandee";

// The "VmHWM:" of a process, in kB; -1 once it has gone.
int64_t PicMemoireKo(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string ligne; std::getline(status, ligne);)
        if (ligne.starts_with("VmHWM:"))
            return std::stoll(ligne.substr(6));
    return -1;
}

// The demo configuration with its recorder on `port` of loopback, its other ports the test's own.
bool EcritRacine(const fs::path& racine, uint16_t port)
{
    fs::copy(fs::path(ZR8_SOURCE_DIR) / "demo", racine, fs::copy_options::recursive);
    fs::copy_file(fs::path(ZR8_SOURCE_DIR) / "viewer/base/langues.csv", racine / "langues.csv");
    return EcritConfigurationDemo(racine, {}) && zr8::test::DonnePortsDeTest(racine / "DONNEES", port);
}

// The pane letters of the pilot's "etat" answer; empty when it did not answer in time.
std::string EtatVoies(zr8::test::ChildProcess& visu)
{
    if (!visu.writeLine("etat"))
        return "";
    const std::string ligne = visu.readLine(10000).value_or("");
    return ligne.starts_with("etat ") ? ligne.substr(5) : "";
}

// Asks for the panes' state until `voulu` holds for it (generous deadline); the last state.
template <class Condition> std::string AttendEtat(zr8::test::ChildProcess& visu, Condition voulu, int secondes)
{
    std::string etat;
    zr8::test::waitUntil([&] { return voulu(etat = EtatVoies(visu)); }, secondes * 1000);
    return etat;
}

bool SansImage(const std::string& etat)
{
    return etat.size() == 16 && etat.find_first_not_of("DL") == std::string::npos;
}

bool ToutesImages(const std::string& etat) { return etat == std::string(16, 'I'); }

// A temporary root whose recorder is the stand-in in the kind of the test's parameter, on a port
// of loopback the normal stand-in can take afterwards.
class VisuHostile : public ::testing::TestWithParam<std::string> {
protected:
    VisuHostile()
        : genre(GetParam()), racineEnv_("ZR8_ROOT", racine.path().string()),
          runtimeEnv_("ZR8_RUNTIME_DIR", (racine / "run").string()), plateformeEnv_("QT_QPA_PLATFORM", "offscreen"),
          hostile(std::make_unique<live_test::Enregistreur>("127.0.0.1", 0, racine / "hostile.log",
                                                            std::vector<std::string>{"--hostile=" + genre}))
    {
        std::signal(SIGPIPE, SIG_IGN);
    }

    // The viewer started with `arguments` once its start has ended; nullptr when it did not start.
    std::unique_ptr<zr8::test::ChildProcess> Lance(const std::vector<std::string>& arguments)
    {
        if (!hostile->pret() || !EcritRacine(racine.path(), hostile->port()))
            return nullptr;
        auto visu = std::make_unique<zr8::test::ChildProcess>(Pilote, arguments);
        if (visu->readLine(60000) != "pret")
            return nullptr;
        return visu;
    }

    // The viewer's event loop answers a mosaic click; its peak memory is printed.
    void RepondEtNote(zr8::test::ChildProcess& visu, const std::string& quoi)
    {
        EXPECT_TRUE(visu.writeLine("clic"));
        EXPECT_EQ(visu.readLine(10000), "clic") << "the event loop answers a mosaic click";
        std::printf("%-12s %s, viewer peak %lld kB\n", genre.c_str(), quoi.c_str(),
                    static_cast<long long>(PicMemoireKo(visu.pid())));
    }

    // The viewer still ends at once on the session's end signal.
    static void Ferme(zr8::test::ChildProcess& visu)
    {
        EXPECT_TRUE(visu.signal(SIGTERM));
        EXPECT_EQ(visu.waitExit(20000), 0) << "the viewer's event loop took the end signal";
    }

    const std::string genre;
    zr8::test::TempFolder racine;

private:
    zr8::test::ScopedEnv racineEnv_, runtimeEnv_, plateformeEnv_;

protected:
    std::unique_ptr<live_test::Enregistreur> hostile;
};

using VisuHostileDirect = VisuHostile;
using VisuHostileLecture = VisuHostile;

// One kind: the viewer's 16 panes take the garbage; each shows its fault picture or the logo;
// its event loop answers a mosaic click; then the normal stand-in on the same port brings the
// pictures back on every pane without a restart, and the viewer still ends at once on SIGTERM.
TEST_P(VisuHostileDirect, PanesShowTheirFaultThenPicturesAgainFromTheNormalRecorderOnTheSamePort)
{
    const auto visu = Lance({"DIRECT"});
    ASSERT_TRUE(visu) << hostile->journal();
    EXPECT_TRUE(hostile->attend("hostile " + genre + " answer to XNC;", 16)) << hostile->journal();
    if (genre == "cut") {
        EXPECT_TRUE(hostile->attend("hostile " + genre + " answer sent whole", 16)) << hostile->journal();
    }
    if (genre == "huge") {
        EXPECT_TRUE(zr8::test::waitUntil([&] { return hostile->compte("answer sent whole") >= 16; }, 60000))
            << hostile->compte("answer sent whole") << " of 16 panes took their 100 MB picture";
    }
    const std::string enPanne = AttendEtat(*visu, SansImage, 30);
    EXPECT_TRUE(SansImage(enPanne)) << "each pane shows its fault picture or the logo: " << enPanne;
    RepondEtNote(*visu, "live, panes " + enPanne);

    const uint16_t port = hostile->port();
    hostile.reset();
    live_test::Enregistreur normal("127.0.0.1", port, racine / "normal.log");
    ASSERT_TRUE(normal.pret()) << "the normal stand-in takes the port the hostile one freed";
    const std::string retour = AttendEtat(*visu, ToutesImages, 60);
    EXPECT_TRUE(ToutesImages(retour)) << "every pane shows pictures again: " << retour;
    Ferme(*visu);
}

INSTANTIATE_TEST_SUITE_P(Genres, VisuHostileDirect, ::testing::Values("random", "cut", "huge", "trickle", "close"),
                         [](const auto& info) { return info.param; });

// Playback of the hour 10 on four panes: the viewer's requests for the recorded minutes and the
// hour bar's queries get the garbage; the viewer stays up, its event loop answers a mosaic click,
// its memory stays bounded. The kinds that spoil only live streams (random, cut, huge) leave
// playback alone. The hour bar and the minute markers ask their queries on the main thread: a
// trickled or 10 MB reply fails the first one and the recorder is asked nothing more in that
// fill, so the playback start and the click are answered within seconds, not after the minute
// that 84 queries waiting their replies would take. The time from the playback command to the
// click's answer is printed.
TEST_P(VisuHostileLecture, PlaybackTakesTheGarbageAndTheViewerStaysUp)
{
    const auto visu = Lance({"DIRECT", "MAGNETO"});
    ASSERT_TRUE(visu) << hostile->journal();
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_TRUE(visu->writeLine("lecture"));
    ASSERT_EQ(visu->readLine(15000), "lecture") << "the playback start ends within a bound";
    EXPECT_TRUE(hostile->attend("hostile " + genre + " answer to")) << hostile->journal();
    RepondEtNote(*visu, "playback");
    std::printf("%-12s playback command to the click's answer: %lld ms\n", genre.c_str(),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - debut)
                                           .count()));
    Ferme(*visu);
}

INSTANTIATE_TEST_SUITE_P(Genres, VisuHostileLecture,
                         ::testing::Values("close", "endless", "lengths", "trickle", "huge-control"),
                         [](const auto& info) { return std::string(info.param) == "huge-control" ? std::string("huge_control") : std::string(info.param); });

} // namespace
