// Refused starts of the settings program, run in this process with scripted boxes.
#include <gtest/gtest.h>
#include <poll.h>

#include "platform/bus/bus.h"
#include "platform/cp1252.h"
#include "platform/instance_lock.h"
#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/entree.h"
#include "libs/store/etat_programme.h"

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::ScopedEnv;
using zr8::test::TempFolder;
using zr8::test::writeFile;

namespace {

// Runs WinMain inside the test process against a temporary root, then checks the boxes shown, the
// log file and what was created on disk. Both starts tested here end early and still return 0, so
// the return value alone does not tell a refusal.
class WinMainTest : public ::testing::Test {
protected:
    // Declared before root and runtime because their initialisers use its path. Members are
    // destroyed in reverse order, so the folder outlives both.
    TempFolder racine;
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    zr8::test::ScriptedMessages boites;

    void SetUp() override
    {
        zr8::test::guiApp();
        Etat().NomProgramme = "zozivezo";
        Etat().FlagFinApplication = 0;
        Etat().Reglages = ReglagesProgramme{};
        // English differs from the default "fr", which lets a test tell whether this file was
        // read.
        writeFile(racine / "zozivezo.INI", "[Interface]\nLanguage=English\n");
    }
    // The flag is shared by the whole process and must not reach the next test raised.
    void TearDown() override { Etat().FlagFinApplication = 0; }

    std::string journal() { return readFile(racine / "zozivezo.log"); }
};

} // namespace

TEST_F(WinMainTest, WithoutDevicesTheStartIsRefusedBeforeAnyFileIsRead)
{
    EXPECT_EQ(WinMain({}), 0);
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, zr8::ansi("Répertoire DEVICES (pilotes) introuvable"));
    EXPECT_EQ(boites.shown[0].titre, "ERREUR FATALE");
    const std::string j = journal();
    EXPECT_NE(j.find("Début application\n"), std::string::npos);
    EXPECT_NE(j.find("Fin application\n"), std::string::npos);
    EXPECT_EQ(Etat().Reglages.LangueInterface, "fr") << "the program INI was not read";
    // fs::is_empty throws on a missing path, so run/bus must exist as well as be empty.
    EXPECT_TRUE(fs::is_empty(racine / "run" / "bus")) << "no window, no endpoint";
    zr8::InstanceLock::Result r;
    EXPECT_TRUE(zr8::InstanceLock::tryAcquire("QuelvSetUp", r)) << "the single-instance lock was released";
}

TEST_F(WinMainTest, ASecondInstanceBroadcastsTheFocusMessageAndEnds)
{
    zr8::InstanceLock::Result r;
    // Plays the first instance. It has to stay alive during WinMain, or the lock would be free.
    auto premiere = zr8::InstanceLock::tryAcquire("QuelvSetUp", r);
    ASSERT_TRUE(premiere);
    zr8::bus::Bus bus;
    zr8::bus::MessageId focus = bus.registerName("QuelvoZr8WM_ZOZIVEZO_GETFOCUS");
    // Opened before the run, so that there is an endpoint to receive the broadcast.
    ASSERT_TRUE(bus.openEndpoint());
    // Gets the start past the DEVICES check, so no box is expected.
    fs::create_directory(racine / "DEVICES");

    // The word also counts inside a longer argument.
    EXPECT_EQ(WinMain({"user", "xLIMITEEy"}), 0);
    EXPECT_EQ(Etat().ModeLimite.load(), 1);
    pollfd p{bus.notifyFd(), POLLIN, 0};
    // Waits at most 5 seconds, so a lost message fails the test instead of hanging it.
    ASSERT_EQ(::poll(&p, 1, 5000), 1);
    auto m = bus.take();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id, focus);
    EXPECT_EQ(m->wParam, 0u);
    EXPECT_EQ(m->lParam, 0u);
    EXPECT_TRUE(boites.shown.empty());
    EXPECT_FALSE(fs::exists(racine / "DONNEES")) << "ends before the data folders";
    const std::string j = journal();
    EXPECT_NE(j.find("Début application\n"), std::string::npos);
    EXPECT_NE(j.find("Fin application\n"), std::string::npos);
    EXPECT_EQ(j.find("LIMITEE"), std::string::npos) << "the command line is never journalled";
    EXPECT_EQ(j.find("user"), std::string::npos);
}

TEST(WinMainModeLimite, OnlyTheCapitalWordSetsIt)
{
    TempFolder racine;
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    zr8::test::guiApp();
    zr8::test::ScriptedMessages boites; // the DEVICES box
    Etat().NomProgramme = "zozivezo";
    // Each run stops at the missing DEVICES folder, so the arguments are handled before that
    // check. The last two cases follow runs that left 1, so a start must also put the value back
    // to 0.
    const std::pair<std::vector<std::string>, uint8_t> cas[] = {
        {{"LIMITEE"}, 1}, {{"a", "b", "LIMITEE"}, 1}, {{"limitee"}, 0}, {{}, 0}};
    for (const auto& [arguments, attendu] : cas) {
        WinMain(arguments);
        EXPECT_EQ(Etat().ModeLimite.load(), attendu);
    }
    // This test has no fixture, so it lowers the flag itself.
    Etat().FlagFinApplication = 0;
}
