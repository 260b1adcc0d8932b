// The real Visualisateur on a temporary program folder and runtime folder, on Qt's offscreen
// platform, heard through a bus endpoint of the test.
#include <gtest/gtest.h>

#include <poll.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/bus/bus.h"
#include "platform/folders.h"
#include "platform_bus/child_process.h"
#include "viewer/shell/enregistrements_visu.h"
#include "support/temp_folder.h"
#include "viewer/shell/messages_enregistres.h"
#include "zozivezo/store/enregistrements/parametres_enregistreur.h"

namespace fs = std::filesystem;

namespace {

using zr8::test::ChildProcess;
using zr8::test::readFile;

const std::string Programme = std::string(ZR8_TEST_BIN_DIR) + "/Visualisateur";
// The main thread and the 35 threads of the whole run.
constexpr std::size_t ThreadsDuVisualisateur = 36;

template <class Condition> bool Attend(Condition condition)
{
    for (int i = 0; i < 2000 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

std::size_t Entrees(const fs::path& dossier)
{
    std::error_code erreur;
    std::size_t n = 0;
    for (auto it = fs::directory_iterator(dossier, erreur); !erreur && it != fs::directory_iterator(); ++it)
        n += it->path().filename().string().front() != '.';
    return n;
}

class ProgrammeVisu : public ::testing::Test {
protected:
    ProgrammeVisu()
        : racineEnv_("ZR8_ROOT", racine.path().string()),
          runtimeEnv_("ZR8_RUNTIME_DIR", (racine / "run").string()),
          plateformeEnv_("QT_QPA_PLATFORM", "offscreen")
    {
        ParametresEnregistreur enregistreur{};
        enregistreur.FixePortRedistributionVideo(2747);
        EcritFichier(racine / "DONNEES" / "enregistreurs_v1.dat", std::vector<ParametresEnregistreur>{enregistreur});
        zr8::ensurePrivateFolder(racine / "run");
        zr8::bus::Options options;
        options.folder = BusDossier();
        bus = std::make_unique<zr8::bus::Bus>(TableSecoursBus(CopieTableMessages::Visualisateur), options);
        ids = EnregistreMessages(*bus);
        EXPECT_TRUE(bus->openEndpoint()) << bus->error();
    }

    fs::path BusDossier() const { return racine / "run" / "bus"; }

    // Starts the viewer and waits until every thread of the whole run is up: its window exists.
    std::unique_ptr<ChildProcess> Lance(const std::vector<std::string>& arguments)
    {
        auto visu = std::make_unique<ChildProcess>(Programme, arguments);
        EXPECT_TRUE(visu->started());
        const fs::path taches = "/proc/" + std::to_string(visu->pid()) + "/task";
        EXPECT_TRUE(Attend([&] { return Entrees(taches) >= ThreadsDuVisualisateur; })) << "the viewer's threads";
        return visu;
    }

    // Closes the window as the end of the session does; the viewer's exit status.
    std::optional<int> Ferme(ChildProcess& visu)
    {
        EXPECT_TRUE(visu.signal(SIGTERM));
        return visu.waitExit(10000);
    }

    zr8::test::TempFolder racine;
    std::unique_ptr<zr8::bus::Bus> bus;
    IdsMessages ids;

private:
    zr8::test::ScopedEnv racineEnv_, runtimeEnv_, plateformeEnv_;
};

TEST_F(ProgrammeVisu, DebugTracesTheCommandLineAndClosingTheWindowEndsWithExitZero)
{
    auto visu = Lance({"DEBUG", "LOGIN:agent1"});
    EXPECT_EQ(Entrees(BusDossier()), 2u) << "the viewer's endpoint beside the test's";
    EXPECT_EQ(Ferme(*visu), 0);
    const std::string trace = readFile(racine / "Visualisateur0.log");
    EXPECT_NE(trace.find(" DEBUG LOGIN:agent1\r\n"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("Fin forcee"), std::string::npos) << "every thread stopped in time";
    EXPECT_EQ(Entrees(BusDossier()), 1u) << "the viewer's endpoint is gone";
    for (const char* dossier : {"DONNEES/PLANS", "DONNEES/CONSIGNES", "PHOTOS", "DONNEES/PUB", "DONNEES/BOUTONS"})
        EXPECT_TRUE(fs::is_directory(racine / dossier)) << dossier;
    EXPECT_TRUE(fs::exists(racine / "run" / "SEM_QUELVOZR8"));
}

TEST_F(ProgrammeVisu, WithoutDebugNoTraceIsWritten)
{
    auto visu = Lance({});
    EXPECT_EQ(Ferme(*visu), 0);
    EXPECT_FALSE(fs::exists(racine / "Visualisateur0.log"));
}

TEST_F(ProgrammeVisu, UniqueAsksTheOtherViewersToStop)
{
    auto visu = Lance({"UNIQUE"});
    std::optional<zr8::bus::Message> recu;
    ASSERT_TRUE(Attend([&] { return (recu = recu ? recu : bus->take()).has_value(); }));
    EXPECT_EQ(ids.trouve(recu->id), MessageZr8::ARRET_DEMANDE);
    EXPECT_EQ(recu->wParam, 0u);
    EXPECT_EQ(recu->lParam, 0u);
    EXPECT_EQ(Ferme(*visu), 0);
}

} // namespace
