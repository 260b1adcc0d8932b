// Each of the four programs started on a $ZR8_ROOT that does not exist says so on its terminal,
// naming the folder, and ends, creating nothing there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/process/child_process.h"
#include "support/temp_folder.h"

namespace {

using namespace zr8::test;

TEST(DemarrageRacine, EveryProgramOnARootThatIsNoFolderSaysSoAndEnds)
{
    TempFolder dossier;
    const std::string racine = (dossier.path() / "absent").string();
    ScopedEnv root("ZR8_ROOT", racine);
    ScopedEnv runtime("ZR8_RUNTIME_DIR", (dossier.path() / "run").string());
    ScopedEnv console("ZR8_MESSAGES", "console");
    ScopedEnv plateforme("QT_QPA_PLATFORM", "offscreen");
    const std::string refus = "Le dossier du programme \"" + racine + "\" (ZR8_ROOT) n'existe pas ou n'est pas un dossier.";
    for (const std::string programme : {"Visualisateur", "zozivezo", "ZR8_ReglagePlaques", "zr8_dis"}) {
        // The terminal's two streams on one pipe.
        ChildProcess enfant("/bin/sh", {"-c", "exec \"$0\" 2>&1", std::string(ZR8_TEST_BIN_DIR) + "/" + programme});
        ASSERT_TRUE(enfant.started()) << programme;
        std::string sortie;
        while (auto ligne = enfant.readLine(20000))
            sortie += *ligne + "\n";
        EXPECT_EQ(enfant.waitExit(5000), 1) << programme;
        EXPECT_NE(sortie.find(programme + ": " + refus), std::string::npos) << programme << " said:\n" << sortie;
        EXPECT_FALSE(std::filesystem::exists(racine)) << programme;
    }
}

} // namespace
