// The document opener found beside a folder or in PATH, and where the user's settings file goes.
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include "platform/document.h"
#include "platform/user_settings.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using zr8::test::ScopedEnv;
using zr8::test::TempFolder;
using zr8::test::readFile;

namespace {

// Helper program of the test build: it writes its work folder and its arguments, joined by |, to
// the file named by ZR8_RECORD_FILE.
const fs::path RecorderDocument = fs::path(ZR8_TEST_BIN_DIR) / "zr8_record_args";

std::string recordedDocument(const fs::path& file)
{
    // The opener runs as a separate process, so its file appears later. The wait gives up after
    // 1000 sleeps of 5 ms, about five seconds, and the text is then empty.
    for (int i = 0; i < 1000 && readFile(file).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return readFile(file);
}

} // namespace

TEST(OpenDocument, StartsTheOpenerWithTheFileAsItsOnlyArgument)
{
    TempFolder t;
    fs::create_directories(t / "bin");
    fs::copy_file(RecorderDocument, t / "bin" / "xdg-open");
    ScopedEnv record("ZR8_RECORD_FILE", (t / "args").string());
    // The quote, spaces and semicolon would split this name if a shell parsed it; arriving as one
    // argument shows that none does.
    const fs::path document = t / "Documents" / "mode d'emploi; rm -rf.pdf";
    auto opener = zr8::openDocument(document, t / "bin", t.path());
    ASSERT_TRUE(opener);
    EXPECT_EQ(recordedDocument(t / "args"), t.path().string() + "|" + document.string() + "\n");

    ScopedEnv path("PATH", (t / "nowhere").string());
    EXPECT_FALSE(zr8::openDocument(document, t / "empty")) << "no opener: nothing started";
}

TEST(UserSettingsFile, ConfigurationFolderThenHome)
{
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(zr8::userSettingsFile(), fs::path("/cfg/zr8/zr8.ini"));
    }
    // A relative XDG_CONFIG_HOME is ignored, as the XDG rules ask, and .config under HOME is used
    // instead.
    ScopedEnv relative("XDG_CONFIG_HOME", "relative");
    ScopedEnv home("HOME", "/home/agent");
    EXPECT_EQ(zr8::userSettingsFile(), fs::path("/home/agent/.config/zr8/zr8.ini"));
    ScopedEnv noHome("HOME", "");
    EXPECT_FALSE(zr8::userSettingsFile());
}
