/*
 * Checks that the program, runtime and work folders follow the environment variables, and that an
 * unusable runtime path gives an error text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/folders.h"
#include "support/temp_folder.h"

using namespace zr8;

TEST(Folders, RootAndRuntimeComeFromTheEnvironment)
{
    test::TempFolder tmp;
    test::ScopedEnv root("ZR8_ROOT", tmp.path().string());
    test::ScopedEnv runtime("ZR8_RUNTIME_DIR", (tmp / "run").string());
    EXPECT_EQ(programFolder(), tmp.path());
    auto folder = runtimeFolder();
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, tmp / "run");
    struct stat st {};
    ASSERT_EQ(stat(folder->c_str(), &st), 0);
    // The runtime folder did not exist before the call, so it was created with these rights: open
    // to its owner and nobody else.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    auto work = workFolder();
    ASSERT_TRUE(work);
    EXPECT_EQ(*work, tmp / "run" / "work");
}

TEST(Folders, RuntimeFolderThatIsAFileIsRefused)
{
    test::TempFolder tmp;
    test::writeFile(tmp / "run", "x");
    test::ScopedEnv runtime("ZR8_RUNTIME_DIR", (tmp / "run").string());
    std::string error;
    EXPECT_FALSE(runtimeFolder(&error));
    EXPECT_FALSE(error.empty());
}
