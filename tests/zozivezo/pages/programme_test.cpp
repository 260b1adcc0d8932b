// The settings program with a plate engine configured, as real processes: it starts the
// stand-in engine in its work folder, its client thread connects, and quitting ends the engine.
#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

#include "tests/support/process/child_process.h"
#include "tests/support/process/enfants.h"
#include "tests/support/langue_minimale.h"
#include "tests/support/attente.h"
#include "tests/support/loopback_port.h"
#include "tests/support/ports_de_test.h"
#include "tests/support/temp_folder.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "zozivezo/pages/moteur_plaques.h"

namespace fs = std::filesystem;
using zr8::test::ChildProcess;
using zr8::test::readFile;
using zr8::test::waitUntil;
using zr8::test::ScopedEnv;
using zr8::test::TempFolder;
using zr8::test::writeFile;

namespace {

const std::string Programme = std::string(ZR8_TEST_BIN_DIR) + "/zozivezo";

// The running "ZEL_Plaques" started by the given process, if any.
std::optional<zr8::test::ProcessusEnfant> moteurDe(pid_t parent)
{
    const auto moteurs = zr8::test::enfantsNommes(parent, "ZEL_Plaques");
    return moteurs.empty() ? std::nullopt : std::optional(moteurs.front());
}

// Ends the engine at the end of the test if the program left it running: an engine left
// behind would hold the test's output open.
struct FinMoteur {
    std::optional<pid_t>& pid;
    ~FinMoteur()
    {
        if (pid && fs::exists("/proc/" + std::to_string(*pid)))
            ::kill(*pid, SIGKILL);
    }
};

// The program handles SIGTERM (closing its window) once its window exists.
bool fermeSurSignal(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string ligne; std::getline(status, ligne);)
        if (ligne.rfind("SigCgt:", 0) == 0)
            return std::stoull(ligne.substr(7), nullptr, 16) & (1ull << (SIGTERM - 1));
    return false;
}

} // namespace

// A program folder whose recorder has a plate-engine port and whose engine starts at once, its
// ports the test's own.
class ProgrammePlaques : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(racine / "DEVICES");
        fs::create_directories(racine / "DONNEES");
        ParametresEnregistreur enregistreur;
        enregistreur.FixePortMoteurPlaques(portMoteur - DecalagePortPlaques);
        ecritEnregistrement("enregistreurs_v1.dat", enregistreur);
        ASSERT_TRUE(zr8::test::DonnePortsDeTest(racine / "DONNEES"));
        writeFile(racine / "zozivezo.INI", "[PlateEngine]\r\nStartDelayMs=0\r\n");
        zr8::test::EcritLangueMinimale(racine.path());
    }
    template <class R> void ecritEnregistrement(const char* nom, const R& r)
    {
        writeFile(racine / "DONNEES" / nom, std::string(reinterpret_cast<const char*>(r.octets()), R::Taille));
    }

    TempFolder racine;
    // The engine's port (the record's plate port plus the offset): the test's own.
    const uint16_t portMoteur = zr8::test::freeLoopbackPort();
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    ScopedEnv platform{"QT_QPA_PLATFORM", "offscreen"};
};

TEST_F(ProgrammePlaques, TheProgramStartsTheEngineItsClientConnectsAndQuittingEndsIt)
{
    ChildProcess zozivezo(Programme, {});
    ASSERT_TRUE(zozivezo.started());
    std::optional<pid_t> moteur;
    FinMoteur fin{moteur};
    std::optional<zr8::test::ProcessusEnfant> trouve;
    ASSERT_TRUE(waitUntil([&] { return (trouve = moteurDe(zozivezo.pid())).has_value(); })) << "the engine runs";
    moteur = trouve->pid;
    const fs::path dossier = "/proc/" + std::to_string(*moteur);
    EXPECT_EQ(fs::read_symlink(dossier / "cwd"), racine / "run" / "work");
    EXPECT_EQ(std::vector<std::string>(trouve->arguments.begin() + 1, trouve->arguments.end()),
              std::vector<std::string>{std::to_string(portMoteur)});
    EXPECT_TRUE(waitUntil([&] { return readFile(racine / "Plaque.log").find("Connecté") != std::string::npos; }));

    ASSERT_TRUE(waitUntil([&] { return fermeSurSignal(zozivezo.pid()); })) << "the main window is up";
    const std::string log = readFile(racine / "Plaque.log");
    for (const char* ligne : {"Construction Thread", "Début thread", "Connecté"})
        EXPECT_NE(log.find(ligne), std::string::npos) << ligne;

    ASSERT_TRUE(zozivezo.signal(SIGTERM));
    EXPECT_EQ(zozivezo.waitExit(20000), 0);
    EXPECT_FALSE(fs::exists(dossier)) << "no engine left";
}
