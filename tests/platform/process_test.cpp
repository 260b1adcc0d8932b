/*
 * Exercises program lookup, child processes and the instance lock on the real system, with a small
 * recorder program as the child. Environment variables steer that program: they name the files it
 * writes, keep it running or choose its exit code. The child inherits them at its start, so each
 * ScopedEnv must be set before the ChildProgram is built. The child runs on its own time, so the
 * tests wait for its file or exit status before comparing.
 */
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

#include "platform/instance_lock.h"
#include "platform/process.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using zr8::test::ScopedEnv;
using zr8::test::TempFolder;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

const fs::path Recorder = fs::path(ZR8_TEST_BIN_DIR) / "zr8_record_args";

void copyProgram(const fs::path& to)
{
    fs::create_directories(to.parent_path());
    // copy_file also copies the permissions, so the copy stays executable, which findProgram
    // requires.
    fs::copy_file(Recorder, to, fs::copy_options::overwrite_existing);
}

// Waits (bounded) for the recorder's line.
std::string recorded(const fs::path& file)
{
    for (int i = 0; i < 1000 && readFile(file).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return readFile(file);
}

} // namespace

TEST(FindProgram, BesideTheExecutableFirstThenPath)
{
    TempFolder t;
    copyProgram(t / "beside" / "ZEL_Plaques");
    copyProgram(t / "path1" / "ZEL_Plaques");
    copyProgram(t / "path2" / "Other");
    writeFile(t / "path1" / "NotExecutable", "x");
    // The leading colons make empty PATH entries, which a shell takes as the current folder; the
    // lookup has to get past them and the missing folder to reach path1.
    ScopedEnv path("PATH", "::" + (t / "missing").string() + ":" + (t / "path1").string() + ":" + (t / "path2").string());
    EXPECT_EQ(zr8::findProgram("ZEL_Plaques.exe", t / "beside"), t / "beside" / "ZEL_Plaques");
    // The .exe ending is dropped in either case, and the folder given here does not exist, so the
    // search goes on to PATH.
    EXPECT_EQ(zr8::findProgram("ZEL_Plaques.EXE", t / "elsewhere"), t / "path1" / "ZEL_Plaques");
    EXPECT_EQ(zr8::findProgram("Other", t / "beside"), t / "path2" / "Other");
    EXPECT_FALSE(zr8::findProgram("NotExecutable", t / "beside"));
    EXPECT_FALSE(zr8::findProgram("Absent.exe", t / "beside"));
    EXPECT_FALSE(zr8::findProgram("../beside/ZEL_Plaques", t / "path1")) << "names only, never paths";
    // Once the ending is dropped, no name is left to look for.
    EXPECT_FALSE(zr8::findProgram(".exe", t / "beside"));
}

TEST(ChildProgram, StartsWithItsArgumentsInItsWorkFolder)
{
    TempFolder t;
    fs::create_directory(t / "work");
    ScopedEnv record("ZR8_RECORD_FILE", (t / "record.txt").string());
    // The space and the semicolons must come back inside their own arguments, which shows that no
    // shell parses them.
    zr8::ChildProgram child(Recorder, {"9008", "two words", "; rm -rf /"}, t / "work");
    ASSERT_TRUE(child.started());
    EXPECT_EQ(recorded(t / "record.txt"), (t / "work").string() + "|9008|two words|; rm -rf /\n");
}

TEST(ChildProgram, AnAbsentProgramOrFolderIsNotStarted)
{
    TempFolder t;
    EXPECT_FALSE(zr8::ChildProgram(t / "absent", {}).started());
    EXPECT_FALSE(zr8::ChildProgram(Recorder, {}, t / "no-such-folder").started());
}

TEST(ChildProgram, TerminateEndsARunningProgram)
{
    TempFolder t;
    ScopedEnv stay("ZR8_RECORD_STAY", "1");
    zr8::ChildProgram child(Recorder, {});
    ASSERT_TRUE(child.started());
    EXPECT_TRUE(child.running());
    EXPECT_TRUE(child.terminate());
    EXPECT_FALSE(child.running());
    EXPECT_FALSE(child.terminate());
}

TEST(ChildProgram, WaitGivesTheExitStatus)
{
    zr8::ChildProgram echec(*zr8::findProgram("false"), {});
    EXPECT_EQ(echec.wait(), 1);
    EXPECT_EQ(echec.wait(), 1) << "kept once collected";
    zr8::ChildProgram succes(Recorder, {});
    // The system lets a child be collected just once, so the status that running() picks up has to
    // be kept for wait.
    while (succes.running()) {
    }
    EXPECT_EQ(succes.wait(), 0) << "collected by running() first";
    ScopedEnv stay("ZR8_RECORD_STAY", "1");
    zr8::ChildProgram tue(Recorder, {});
    tue.terminate();
    EXPECT_EQ(tue.wait(), std::nullopt) << "ended by a signal";
    EXPECT_EQ(zr8::ChildProgram(fs::path("/absent"), {}).wait(), std::nullopt);
}

TEST(ChildProgram, ItsStandardInputReadsTheGivenBytesThenItsEnd)
{
    TempFolder t;
    ScopedEnv record("ZR8_RECORD_STDIN", (t / "stdin.txt").string());
    for (const std::string& octets : {std::string("s3cret; $(id)\n\0x", 16), std::string()}) {
        zr8::ChildProgram child(Recorder, {}, {}, {}, octets);
        ASSERT_TRUE(child.started());
        EXPECT_EQ(child.wait(), 0) << "the end of its input reached";
    }
    // Each run appends its input, then -- and a newline: 16 + 3 bytes for the first, 0 + 3 for the
    // empty one, 22 in all.
    EXPECT_EQ(recorded(t / "stdin.txt"), std::string("s3cret; $(id)\n\0x--\n--\n", 22));
    EXPECT_FALSE(zr8::ChildProgram(Recorder, {}, {}, {}, std::string(zr8::ChildProgram::MaxInput + 1, 'x')).started())
        << "an input that might not fit is refused";
}

TEST(ChildProgram, AChildThatNeverReadsItsInputDoesNotStopTheCaller)
{
    ScopedEnv code("ZR8_RECORD_EXIT", "3");
    zr8::ChildProgram child(Recorder, {}, {}, {}, std::string(zr8::ChildProgram::MaxInput, 'p'));
    EXPECT_EQ(child.wait(), 3) << "the exit code the child chose";
}

TEST(InstanceLock, OneHolderAtATimeAndNotInheritedByStartedPrograms)
{
    TempFolder t;
    ScopedEnv runtime("ZR8_RUNTIME_DIR", (t / "run").string());
    ScopedEnv stay("ZR8_RECORD_STAY", "1");
    zr8::InstanceLock::Result result;
    auto first = zr8::InstanceLock::tryAcquire("QuelvSetUp", result);
    ASSERT_TRUE(first);
    EXPECT_EQ(result, zr8::InstanceLock::Result::Acquired);
    EXPECT_TRUE(fs::exists(t / "run" / "QuelvSetUp.lock"));
    // The lock is refused even to the process that already holds it, so a second attempt needs no
    // second program to fail.
    EXPECT_FALSE(zr8::InstanceLock::tryAcquire("QuelvSetUp", result));
    EXPECT_EQ(result, zr8::InstanceLock::Result::HeldElsewhere);
    EXPECT_TRUE(zr8::InstanceLock::tryAcquire("Other", result));

    zr8::ChildProgram child(Recorder, {});
    ASSERT_TRUE(child.started());
    // The child was started while the lock was held and is still running, so if it had inherited
    // the lock, this release would not free it.
    first.reset();
    EXPECT_TRUE(zr8::InstanceLock::tryAcquire("QuelvSetUp", result)) << "the child does not hold it";
    child.terminate();
}

TEST(InstanceLock, AFolderOfAnotherKindFails)
{
    TempFolder t;
    // A regular file stands where the runtime folder should go. The result must be Failed and not
    // HeldElsewhere, so that a caller can tell a broken setup from a running instance.
    writeFile(t / "run", "not a folder");
    ScopedEnv runtime("ZR8_RUNTIME_DIR", (t / "run").string());
    zr8::InstanceLock::Result result;
    std::string error;
    EXPECT_FALSE(zr8::InstanceLock::tryAcquire("QuelvSetUp", result, &error));
    EXPECT_EQ(result, zr8::InstanceLock::Result::Failed);
    EXPECT_FALSE(error.empty());
}
