// The real Visualisateur on a temporary program folder and runtime folder, on Qt's offscreen
// platform, heard through a bus endpoint of the test.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <map>
#include <string>
#include <thread>

#include "platform/bus/bus.h"
#include "platform/folders.h"
#include "tests/support/attente.h"
#include "tests/support/process/child_process.h"
#include "tests/support/process/enfants.h"
#include "tests/support/recorder/enregistreur_demo.h"
#include "viewer/shell/enregistrements_visu.h"
#include "support/datagramme_local.h"
#include "support/loopback_port.h"
#include "support/temp_folder.h"
#include "libs/messages/messages_enregistres.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/enregistrements/parametres_utilisateur.h"

namespace fs = std::filesystem;

namespace {

using zr8::test::ChildProcess;
using zr8::test::readFile;

const std::string Programme = std::string(ZR8_TEST_BIN_DIR) + "/Visualisateur";
// The main thread and the 35 threads of the whole run.
constexpr std::size_t ThreadsDuVisualisateur = 36;

// A whole program starts and ends here: up to 20 s.
template <class Condition> bool Attend(Condition condition) { return zr8::test::waitUntil(condition, 20000); }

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
          plateformeEnv_("QT_QPA_PLATFORM", "offscreen"), messagesEnv_("ZR8_MESSAGES", "console")
    {
        // A recorder on another host that lets viewers in without users; panes without DirectX.
        ParametresEnregistreur enregistreur{};
        enregistreur.FixeAdresseServeur("127.0.0.2");
        enregistreur.FixePortRedistributionVideo(zr8::test::freeLoopbackPort());
        enregistreur.FixeAccesAnonyme(1);
        EcritFichier(racine / "DONNEES" / "enregistreurs_v1.dat", std::vector<ParametresEnregistreur>{enregistreur});
        zr8::test::writeFile(racine / "zr8_directx.ini", "0\r\n");
        fs::copy_file(fs::path(ZR8_SOURCE_DIR) / "viewer/base/langues.csv", racine / "langues.csv");
        zr8::ensurePrivateFolder(racine / "run");
        zr8::bus::Options options;
        options.folder = BusDossier();
        bus = std::make_unique<zr8::bus::Bus>(TableSecoursBus(CopieTableMessages::Visualisateur), options);
        ids = EnregistreMessages(*bus);
        EXPECT_TRUE(bus->openEndpoint()) << bus->error();
    }

    fs::path BusDossier() const { return racine / "run" / "bus"; }

    // Starts the viewer and waits until every thread of the whole run is up: its window exists.
    // DIRECT comes first: without it the start asks to download the site's configuration.
    std::unique_ptr<ChildProcess> Lance(std::vector<std::string> arguments, const std::string& programme = Programme)
    {
        arguments.insert(arguments.begin(), "DIRECT");
        auto visu = std::make_unique<ChildProcess>(programme, arguments);
        EXPECT_TRUE(visu->started());
        const fs::path taches = "/proc/" + std::to_string(visu->pid()) + "/task";
        EXPECT_TRUE(Attend([&] { return Entrees(taches) >= ThreadsDuVisualisateur; })) << "the viewer's threads";
        return visu;
    }

    // Ends the session as the system does, with one signal; the viewer's exit status.
    std::optional<int> Ferme(ChildProcess& visu, int signal = SIGTERM)
    {
        EXPECT_TRUE(visu.signal(signal));
        return visu.waitExit(20000);
    }

    zr8::test::TempFolder racine;
    std::unique_ptr<zr8::bus::Bus> bus;
    IdsMessages ids;

private:
    zr8::test::ScopedEnv racineEnv_, runtimeEnv_, plateformeEnv_, messagesEnv_;
};

TEST_F(ProgrammeVisu, DebugTracesTheCommandLineAndClosingTheWindowEndsWithExitZero)
{
    auto visu = Lance({"DEBUG", "LOGIN:agent1"});
    EXPECT_TRUE(Attend([&] { return Entrees(BusDossier()) == 3u; }))
        << "the viewer's and its dispatcher's endpoints beside the test's";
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

// The threads of the process by the name the system shows (the first 15 characters).
std::map<std::string, int> ThreadsParNom(pid_t pid)
{
    std::map<std::string, int> noms;
    std::error_code erreur;
    const fs::path taches = "/proc/" + std::to_string(pid) + "/task";
    for (auto it = fs::directory_iterator(taches, erreur); !erreur && it != fs::directory_iterator(); ++it) {
        std::string nom = readFile(it->path() / "comm");
        if (!nom.empty() && nom.back() == '\n')
            nom.pop_back();
        ++noms[nom];
    }
    return noms;
}

// The viewer opens live, or in playback with MAGNETO, each thread named after its class; the
// demo-less test root has no data-source file. Closing ends the process with every thread.
TEST_F(ProgrammeVisu, OpensWithTheThreadSetOfItsMode)
{
    struct Cas {
        std::vector<std::string> arguments;
        std::map<std::string, int> jeu;
        std::vector<std::string> absents;
    };
    const std::vector<Cas> cas{
        {{}, {{"TH_TransportCli", 17}, {"TH_DecodeClient", 17}, {"TH_TranspClient", 16}}, {"ThMagnetoVoie", "Th_Comparer"}},
        {{"MAGNETO"},
         {{"ThMagnetoVoie", 16}, {"TH_MagnetoADSLR", 16}, {"ThRecupMagnetoA", 16}, {"ThMagnetoSon", 16}, {"Th_Comparer", 2}},
         {"TH_TransportCli", "TH_DecodeClient", "TH_TranspClient", "ThMagnetoCaisse"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.arguments.empty() ? "live" : c.arguments[0]);
        auto visu = Lance(c.arguments);
        const auto complet = [&] {
            const auto noms = ThreadsParNom(visu->pid());
            for (const auto& [nom, nombre] : c.jeu)
                if (noms.count(nom) == 0 || noms.at(nom) != nombre)
                    return false;
            return true;
        };
        EXPECT_TRUE(Attend(complet));
        const auto noms = ThreadsParNom(visu->pid());
        for (const std::string& absent : c.absents)
            EXPECT_EQ(noms.count(absent), 0u) << absent;
        EXPECT_EQ(Ferme(*visu), 0);
        EXPECT_FALSE(fs::exists("/proc/" + std::to_string(visu->pid()) + "/task"));
    }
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

TEST_F(ProgrammeVisu, TheDispatcherRunsAsTheViewersChildAndClosingEndsBoth)
{
    for (const bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "MULTI" : "single site");
        auto visu = Lance(multi ? std::vector<std::string>{"MULTI"} : std::vector<std::string>{});
        std::vector<zr8::test::ProcessusEnfant> dispatcheurs;
        ASSERT_TRUE(Attend([&] { return (dispatcheurs = zr8::test::enfantsNommes(visu->pid(), "zr8_dis")).size() == 1; }));
        EXPECT_EQ(dispatcheurs[0].arguments.size(), multi ? 2u : 1u);
        if (multi) {
            EXPECT_EQ(dispatcheurs[0].arguments.back(), "MULTI");
        }
        EXPECT_EQ(Ferme(*visu), 0);
        EXPECT_TRUE(zr8::test::enfantsNommes(visu->pid(), "zr8_dis").empty());
        bool finDispatch = false;
        while (auto recu = bus->take())
            finDispatch |= ids.trouve(recu->id) == MessageZr8::DISPATCH_FIN;
        EXPECT_TRUE(finDispatch) << "the dispatcher is told to end";
    }
}

// Killed, the viewer takes its dispatcher with it: its UDP port and bus endpoint are freed for
// the next viewer's.
TEST_F(ProgrammeVisu, TheDispatcherEndsWhenItsViewerIsKilled)
{
    auto visu = Lance({});
    std::vector<zr8::test::ProcessusEnfant> dispatcheurs;
    ASSERT_TRUE(Attend([&] { return (dispatcheurs = zr8::test::enfantsNommes(visu->pid(), "zr8_dis")).size() == 1; }));
    EXPECT_EQ(Ferme(*visu, SIGKILL), 128 + SIGKILL);
    EXPECT_TRUE(Attend([&] { return !zr8::test::processusVivant(dispatcheurs[0].pid); })) << "the dispatcher outlived its viewer";
}

TEST_F(ProgrammeVisu, AMissingDispatcherWritesAnErrorLineToTheJournal)
{
    // The viewer copied alone into its root: no dispatcher beside it, none in PATH.
    const fs::path seul = racine / "Visualisateur";
    fs::copy_file(Programme, seul);
    zr8::test::ScopedEnv chemin("PATH", (racine / "vide").string());
    auto visu = Lance({}, seul.string());
    EXPECT_EQ(Ferme(*visu), 0);
    const std::string journal = readFile(racine / "DONNEES" / "historique.txt");
    EXPECT_NE(journal.find("\tDispatcheur\tV\tERREUR 2 (2)\t\t\t\t\r\n"), std::string::npos) << journal;
}

// On the recorder's own PC, LOGIN: logs the named user marked for the automatic log-on on
// without the dialog and the journal says so. The end of the session closes the viewer with one
// signal whether or not the user may quit.
TEST_F(ProgrammeVisu, LoginLogsTheNamedUserOnAndTheEndOfTheSessionClosesWhateverTheRight)
{
    ParametresEnregistreur enregistreur{};
    enregistreur.FixeAdresseServeur("127.0.0.1");
    enregistreur.FixeAdresseGestionAlarmes("127.0.0.1");
    enregistreur.FixePortRedistributionVideo(zr8::test::freeLoopbackPort());
    EcritFichier(racine / "DONNEES" / "enregistreurs_v1.dat", std::vector<ParametresEnregistreur>{enregistreur});
    for (const uint8_t droitQuitter : {1, 0}) {
        SCOPED_TRACE(droitQuitter ? "may quit" : "may not quit");
        auto agent = UtilisateurEcrit("agent", "secret", 1);
        agent.FixeDroitQuitter(droitQuitter);
        agent.FixeLoginAutomatique(1);
        EcritFichier(racine / "DONNEES" / "utilisateurs_v1.dat", std::vector{UtilisateurEcrit("chef", "autre", 2), agent});
        const fs::path journal = racine / "DONNEES" / "historique.txt";
        fs::remove(journal);
        auto visu = Lance({"MONITORING_LOCAL", "LOGIN:agent"});
        EXPECT_TRUE(Attend([&] { return readFile(journal).find("\tLogon Automatique\tV\tagent\t") != std::string::npos; }))
            << readFile(journal);
        EXPECT_EQ(Ferme(*visu), 0);
        EXPECT_EQ(readFile(journal).find("secret"), std::string::npos);
    }
}

// A stop request while a box of the start is open (no user defined; the question offering the
// settings program on the recorder's own monitor): the box closes as cancelled, the start ends
// there, nothing is started and the viewer ends as usual.
TEST_F(ProgrammeVisu, AStopWhileABoxOfTheStartIsOpenStartsNothingAndEnds)
{
    const fs::path lances = racine / "lances.txt";
    fs::copy_file(fs::path(ZR8_TEST_BIN_DIR) / "zr8_record_args", racine / "zozivezo");
    zr8::test::ScopedEnv enregistre{"ZR8_RECORD_FILE", lances.string()};
    zr8::test::ScopedEnv boites{"ZR8_MESSAGES", "qt"};
    zr8::test::writeFile(racine / "DONNEES" / "reseau.adsl", "0"); // no link question at the window's creation
    struct Cas {
        const char* nom;
        uint8_t anonyme;
        std::vector<std::string> mots;
        const char* avantBoite; // the trace line written just before the box
    };
    const Cas cas[] = {
        {"no user defined", 0, {"DEBUG"}, "TimerInitTimer 4"},
        {"the recorder's address is not local", 1, {"DEBUG", "MONITORING_LOCAL"}, "TimerInitTimer 6"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ParametresEnregistreur enregistreur{};
        enregistreur.FixeAdresseServeur("127.0.0.2");
        enregistreur.FixePortRedistributionVideo(2747);
        enregistreur.FixeAccesAnonyme(c.anonyme);
        EcritFichier(racine / "DONNEES" / "enregistreurs_v1.dat", std::vector<ParametresEnregistreur>{enregistreur});
        const fs::path trace = racine / "Visualisateur0.log";
        fs::remove(trace);
        fs::remove(lances);
        auto visu = Lance(c.mots);
        ASSERT_TRUE(Attend([&] { return readFile(trace).find(c.avantBoite) != std::string::npos; }));
        std::this_thread::sleep_for(std::chrono::seconds(1)); // the box is open
        EXPECT_EQ(Ferme(*visu), 0);
        EXPECT_EQ(readFile(trace).find("TimerInitTimer 7"), std::string::npos) << "the start ended at the box";
        EXPECT_FALSE(fs::exists(lances)) << readFile(lances);
        EXPECT_TRUE(Attend([&] { return Entrees(BusDossier()) == 1u; })) << "no dispatcher left";
    }
}

} // namespace

namespace {

using zr8::test::EnvoieUdp;

// The stop datagram reaches the viewer through the dispatcher it started: once the viewer has
// run 10 seconds (the earlier requests are ignored, as the window's own tests show), it ends.
TEST_F(ProgrammeVisu, TheStopDatagramEndsTheViewerOnceItHasRunTenSeconds)
{
    const uint16_t port = zr8::test::freeLoopbackUdpPort();
    ParametresEnregistreur enregistreur{};
    enregistreur.FixeAdresseServeur("127.0.0.2");
    enregistreur.FixePortRedistributionVideo(zr8::test::freeLoopbackPort());
    enregistreur.FixeAccesAnonyme(1);
    enregistreur.FixePortAlarmeMonitoring(port);
    EcritFichier(racine / "DONNEES" / "enregistreurs_v1.dat", std::vector<ParametresEnregistreur>{enregistreur});
    auto visu = Lance({});
    ASSERT_TRUE(Attend([&] { return Entrees(BusDossier()) == 3u; })) << "the dispatcher is on the bus";
    ASSERT_FALSE(zr8::test::udpPortFree(port)) << "the dispatcher holds its UDP port " << port;
    // The viewer counts its ten seconds from its window's creation, which starts the dispatcher:
    // on a loaded machine that can come well after the process started. Whole seconds: 11.
    std::this_thread::sleep_for(std::chrono::seconds(11));
    EnvoieUdp(port, "ARRET_DEMANDE;");
    EXPECT_EQ(visu->waitExit(10000), 0);
    EXPECT_TRUE(Attend([&] { return Entrees(BusDossier()) == 1u; })) << "the dispatcher has ended too";
}

// On a client PC the settings program's "Reload" makes the viewer push the configuration to the
// recorder and close itself with the status that asks for a restart: the demo's restart script
// starts it again, on the same recorder stand-in, and the user's close of that viewer ends the
// script as it ends the demo.
TEST_F(ProgrammeVisu, AfterAPushTheViewerClosesWithTheRestartStatusAndTheDemoStartsItAgain)
{
    recorder_test::Enregistreur enregistreurDemo("127.0.0.2", 0, racine / "zr8_recorder.log");
    ASSERT_TRUE(enregistreurDemo.pret());
    const uint16_t portConfiguration = zr8::test::freeLoopbackUdpPort();
    ParametresEnregistreur enregistreur{};
    enregistreur.FixeAdresseServeur("127.0.0.2");
    enregistreur.FixePortRedistributionVideo(enregistreurDemo.port());
    enregistreur.FixeAccesAnonyme(1);
    enregistreur.FixePortAlarmeConfiguration(portConfiguration);
    EcritFichier(racine / "DONNEES" / "enregistreurs_v1.dat", std::vector<ParametresEnregistreur>{enregistreur});
    ChildProcess relance(std::string(ZR8_SOURCE_DIR) + "/scripts/relance-visu", {Programme, "DIRECT"});
    // The push sends sixteen files with its pauses (about 12 s), then each viewer starts: 90 s.
    const auto attendLongtemps = [](auto condition) { return zr8::test::waitUntil(condition, 90000); };
    std::vector<zr8::test::ProcessusEnfant> visus;
    const auto visu = [&] { return (visus = zr8::test::enfantsNommes(relance.pid(), "Visualisateur")).size() == 1; };
    ASSERT_TRUE(attendLongtemps(visu));
    const pid_t premier = visus[0].pid;
    ASSERT_TRUE(attendLongtemps([&] { return !zr8::test::udpPortFree(portConfiguration); })) << "the viewer listens";
    EnvoieUdp(portConfiguration, "Reload");
    EXPECT_TRUE(attendLongtemps([&] { return enregistreurDemo.compte("command FIN_TRF;RELOAD;") == 1; }))
        << enregistreurDemo.journal();
    ASSERT_TRUE(attendLongtemps([&] { return visu() && visus[0].pid != premier; })) << "the viewer is started again";
    EXPECT_FALSE(zr8::test::processusVivant(premier));
    const fs::path taches = "/proc/" + std::to_string(visus[0].pid) + "/task";
    EXPECT_TRUE(attendLongtemps([&] { return Entrees(taches) >= ThreadsDuVisualisateur; })) << "the new viewer's threads";
    ASSERT_EQ(::kill(visus[0].pid, SIGTERM), 0);
    EXPECT_EQ(relance.waitExit(20000), 0) << "a user's close ends the demo";
    EXPECT_EQ(enregistreurDemo.compte("command FIN_TRF;RELOAD;"), 1) << "one push: the new viewer was not told to push";
}

} // namespace
