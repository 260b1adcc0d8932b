// The settings program as real processes on Qt's offscreen platform.
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>

#include "tests/support/process/child_process.h"
#include "tests/support/langue_minimale.h"
#include "tests/support/ports_de_test.h"
#include "tests/support/temp_folder.h"
#include "libs/store/ini/fichier_ini.h"

namespace fs = std::filesystem;
using zr8::test::ChildProcess;
using zr8::test::readFile;
using zr8::test::ScopedEnv;
using zr8::test::TempFolder;
using zr8::test::writeFile;

namespace {

// Runs the built settings program as child processes in a temporary root and judges them by exit
// codes, log files and the endpoints in the bus folder. The first instance must have its endpoint
// before the second starts; the second hands over to it and exits, then SIGTERM closes the first.
// Progress is polled, since the processes run on their own time.
const std::string Programme = std::string(ZR8_TEST_BIN_DIR) + "/zozivezo";

// Sleeps 10 ms up to 2000 times, about 20 seconds. The condition is evaluated once more at the
// end, so it must bear being called again after it was true.
template <class Condition> bool attend(Condition condition)
{
    for (int i = 0; i < 2000 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

size_t nombreEndpoints(const fs::path& bus)
{
    // With the error code, a folder that does not exist yet counts as 0 instead of throwing, which
    // lets the test poll before the program creates it.
    std::error_code ec;
    size_t n = 0;
    for (auto it = fs::directory_iterator(bus, ec); !ec && it != fs::directory_iterator(); ++it)
        n += it->path().filename().string().front() != '.';
    return n;
}

size_t occurrences(const std::string& texte, const std::string& motif)
{
    size_t n = 0;
    for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1))
        ++n;
    return n;
}

} // namespace

TEST(ZozivezoProcesses, ASecondStartBringsTheFirstToTheFrontAndClosingEndsEveryThread)
{
    TempFolder racine;
    ScopedEnv root("ZR8_ROOT", racine.path().string());
    ScopedEnv runtime("ZR8_RUNTIME_DIR", (racine / "run").string());
    ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");
    fs::create_directory(racine / "DEVICES");
    zr8::test::EcritLangueMinimale(racine.path());
    writeFile(racine / "modedebug.txt", "");
    // A recorder whose reload port is the test's own: the closing window sends its "Reload" there.
    fs::create_directory(racine / "DONNEES");
    writeFile(racine / "DONNEES" / "enregistreurs_v1.dat", std::string(ParametresEnregistreur::Taille, '\0'));
    ASSERT_TRUE(zr8::test::DonnePortsDeTest(racine / "DONNEES"));

    ChildProcess premier(Programme, {"operator", "secret-password"});
    ASSERT_TRUE(premier.started());
    // Without this wait, the second process could start before the first can be found and open a
    // window of its own.
    ASSERT_TRUE(attend([&] { return nombreEndpoints(racine / "run" / "bus") == 1; })) << "the first window's endpoint";

    ChildProcess second(Programme, {});
    EXPECT_EQ(second.waitExit(20000), 0);
    const std::string trace = "Message de mise au premier plan reçu";
    // The first process writes this trace in its own time, perhaps after the second has exited, so
    // a single read could come too early.
    EXPECT_TRUE(attend([&] { return readFile(racine / "zozivezo.txt").find(trace) != std::string::npos; }))
        << "the first process received the focus message";
    EXPECT_EQ(occurrences(readFile(racine / "zozivezo.log"), "Fin application"), 1u) << "the second one ended";

    ASSERT_TRUE(premier.signal(SIGTERM));
    EXPECT_EQ(premier.waitExit(20000), 0);
    const std::string journal = readFile(racine / "zozivezo.log"); // UTF-8
    EXPECT_EQ(occurrences(journal, "Début application"), 2u);
    EXPECT_EQ(occurrences(journal, "Fin application"), 2u) << "the orderly close of the first";
    EXPECT_EQ(journal.find("Fin forcée"), std::string::npos) << "every thread stopped in time";
    EXPECT_EQ(nombreEndpoints(racine / "run" / "bus"), 0u);
    EXPECT_EQ(FichierIni(racine / "zozivezo.INI").LitTexte("Interface", "Language", ""), "Francais");
    // Checked after both processes have ended, when nothing more can be written.
    for (const char* fichier : {"zozivezo.log", "zozivezo.txt"})
        EXPECT_EQ(readFile(racine / fichier).find("secret-password"), std::string::npos) << fichier;
}
