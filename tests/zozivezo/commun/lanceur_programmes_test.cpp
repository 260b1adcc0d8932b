/*
 * Launches the real touch by its absolute path and looks for the file it creates, then checks that
 * a path where no program exists is reported as a failure.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/process.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/commun/lanceur_programmes.h"

TEST(LanceurParDefaut, AnAbsolutePathIsStartedAsItIs)
{
    FixeLanceurLiens(nullptr);
    const auto touch = zr8::findProgram("touch");
    ASSERT_TRUE(touch);
    zr8::test::TempFolder dossier;
    ASSERT_TRUE(LanceProgramme({touch->string(), (dossier / "absolu").string()}));
    // A successful launch does not mean the program has finished, so the file is awaited for up to
    // 500 * 10 ms = 5 s.
    for (int i = 0; i < 500 && !std::filesystem::exists(dossier / "absolu"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(dossier / "absolu"));
    EXPECT_FALSE(LanceProgramme({(dossier / "absent").string()}));
}
