// Recorder paths mapped under one root on this machine: drives, shares, case, refusals.
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "platform/recorder_path.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using zr8::localPathOfRecorderPath;

TEST(RecorderPath, MapsDrivesAndSharesUnderTheRoot)
{
    const fs::path root = "/racine";
    // Each entry pairs a recorder path with the local path expected. The drive letter becomes a
    // lower-case folder, both kinds of slash separate, and repeated separators, "." parts and
    // trailing separators vanish: "d:/videos//cam1\.\" gives /racine/d/videos/cam1. A share goes
    // below "unc" as server, then share. A name of three dots is an ordinary name and is kept.
    struct Cas {
        std::string recorder;
        std::string local;
    } cas[] = {
        {"c:\\zr8\\general.csv", "/racine/c/zr8/general.csv"},
        {"C:\\zr8\\general.csv", "/racine/c/zr8/general.csv"},
        {"d:/videos//cam1\\.\\", "/racine/d/videos/cam1"},
        {"e:", "/racine/e"},
        {"e:\\", "/racine/e"},
        {"\\\\serveur\\partage\\general.csv", "/racine/unc/serveur/partage/general.csv"},
        {"//serveur/partage", "/racine/unc/serveur/partage"},
        {zr8::ansi("c:\\vidéo\\entrée"), "/racine/c/vidéo/entrée"}, // named in UTF-8 here
        {"c:\\a b\\c.d.csv", "/racine/c/a b/c.d.csv"},
        {"c:\\...\\x", "/racine/c/.../x"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.recorder);
        const auto local = localPathOfRecorderPath(c.recorder, root);
        // ASSERT rather than EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(local);
        EXPECT_EQ(local->string(), c.local);
    }
}

TEST(RecorderPath, RefusesWhatCouldLeaveTheRootOrIsNoWindowsPath)
{
    // Refused are texts with no drive or share, a drive without a separator, a ".." part even
    // where it would stay below the drive, a server without a share, a drive that is no letter,
    // and names holding ":", "?", a tab or a NUL. The NUL entry gives its length, 6, because a
    // string built from the literal alone would stop at "c:\a", which is a valid path.
    for (const std::string& refuse :
        std::initializer_list<std::string>{"", "general.csv", "zr8\\general.csv", "\\zr8\\general.csv", "/etc/passwd",
            "c:zr8", "c:\\..\\..\\etc\\passwd", "c:\\zr8\\..\\x", "\\\\serveur", "\\\\serveur\\", "\\\\..\\x\\y",
            "c:\\a\\b:c", "c:\\a?b", "c:\\a\tb", std::string("c:\\a\0b", 6), "1:\\x", "\\\\?\\c:\\x"}) {
        SCOPED_TRACE(refuse);
        EXPECT_FALSE(localPathOfRecorderPath(refuse, "/racine"));
    }
}

TEST(RecorderPath, ExistingEntriesAreFoundWithoutRegardToCase)
{
    zr8::test::TempFolder root;
    fs::create_directories(root / "C" / "ZR8");
    // "E" and "e" exist side by side, so the test needs a file system that tells case apart.
    fs::create_directories(root / "E");
    fs::create_directories(root / "e");
    fs::create_directories(root / "d" / "Vidéo");
    zr8::test::writeFile(root / "C" / "ZR8" / "General.CSV", "x");
    // The result carries the spelling found on disk, not the one asked for.
    EXPECT_EQ(*localPathOfRecorderPath("c:\\zr8\\general.csv", root.path()), root / "C" / "ZR8" / "General.CSV");
    // A last part that does not exist keeps the asked spelling, below the folders that were found.
    EXPECT_EQ(*localPathOfRecorderPath("c:\\zr8\\nouveau.csv", root.path()), root / "C" / "ZR8" / "nouveau.csv");
    EXPECT_EQ(*localPathOfRecorderPath("E:\\x", root.path()), root / "e" / "x"); // the exact name first
    // The text asked for is Windows-1252 and the folder name on disk is UTF-8, so the match has to
    // fold "É" to "é" across the two encodings.
    EXPECT_EQ(*localPathOfRecorderPath(zr8::ansi("D:\\VIDÉO\\x"), root.path()), root / "d" / "Vidéo" / "x");
}

TEST(RecorderPath, RelativeTextsStayUnderTheirBase)
{
    EXPECT_EQ(zr8::localPathUnder("/prog", "images\\fond.bmp")->string(), "/prog/images/fond.bmp");
    EXPECT_EQ(zr8::localPathUnder("/prog", "./a//b/")->string(), "/prog/a/b");
    // Refused here are texts that name nothing below the base ("", "." and a lone separator),
    // those that climb out of it, and those with a drive or a forbidden character.
    for (const char* refuse : {"", ".", "\\", "..\\x", "a\\..\\..\\x", "c:\\x", "a|b"}) {
        SCOPED_TRACE(refuse);
        EXPECT_FALSE(zr8::localPathUnder("/prog", refuse));
    }
}

TEST(RecorderPath, RootFromTheEnvironment)
{
    {
        // The inner scope restores the variable before it is set again below.
        zr8::test::ScopedEnv drives("ZR8_DRIVES", "/disques");
        EXPECT_EQ(localPathOfRecorderPath("c:\\a")->string(), "/disques/c/a");
    }
    // An empty ZR8_DRIVES counts as not set: the root is then the "drives" folder below ZR8_ROOT.
    zr8::test::ScopedEnv drives("ZR8_DRIVES", "");
    zr8::test::ScopedEnv racine("ZR8_ROOT", "/programme");
    EXPECT_EQ(localPathOfRecorderPath("c:\\a")->string(), "/programme/drives/c/a");
}

} // namespace

namespace {

TEST(RecorderPathInverse, GivesTheRecorderTextOfAPathUnderTheRoot)
{
    const fs::path root = "/racine";
    // The local path is normalised before it is turned round, so /racine/d/./a/../b.csv gives
    // "d:\b.csv". A drive folder alone gets its trailing separator, a share does not, and the
    // recorder text comes out in Windows-1252.
    struct Cas {
        std::string local;
        std::string recorder;
    } cas[] = {
        {"/racine/c/zr8/general.csv", "c:\\zr8\\general.csv"},
        {"/racine/c", "c:\\"},
        {"/racine/d/./a/../b.csv", "d:\\b.csv"},
        {"/racine/unc/serveur/partage/general.csv", "\\\\serveur\\partage\\general.csv"},
        {"/racine/unc/serveur/partage", "\\\\serveur\\partage"},
        {"/racine/c/vidéo/entrée.csv", zr8::ansi("c:\\vidéo\\entrée.csv")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.local);
        const auto texte = zr8::recorderPathOfLocalPath(c.local, root);
        ASSERT_TRUE(texte);
        EXPECT_EQ(*texte, c.recorder);
        // and back again to the same place
        EXPECT_EQ(localPathOfRecorderPath(*texte, root)->lexically_normal(), fs::path(c.local).lexically_normal());
    }
}

TEST(RecorderPathInverse, RefusesWhatIsOutsideTheRootOrNoDrive)
{
    const fs::path root = "/racine";
    // "/racine/../c/a.csv" leaves the root once normalised, and "/racinex" only shares its first
    // letters, so the root must be compared part by part and not as a text prefix. "cd" and "1"
    // are no drive letters, and a share needs both server and share.
    for (const char* local : {"/ailleurs/general.csv", "/racine", "/racine/../c/a.csv", "/racinex/c/a.csv",
                              "/racine/cd/a.csv", "/racine/unc/serveur", "/racine/c/a:b.csv", "/racine/1/a.csv"}) {
        SCOPED_TRACE(local);
        EXPECT_FALSE(zr8::recorderPathOfLocalPath(local, root));
    }
}

TEST(RecorderPathInverse, FollowsTheDrivesRootOfTheEnvironment)
{
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv drives("ZR8_DRIVES", dossier.path().string());
    EXPECT_EQ(zr8::recorderPathOfLocalPath(dossier / "c" / "zr8" / "general.csv"), "c:\\zr8\\general.csv");
    EXPECT_FALSE(zr8::recorderPathOfLocalPath(fs::path("/tmp/general.csv")));
}

} // namespace
