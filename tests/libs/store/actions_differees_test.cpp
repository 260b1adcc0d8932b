/*
 * Checks how folder renames and removals put off until later are kept in two text files of one
 * data folder. Charge builds the working copy "~filemanager.txt" from the committed
 * "filemanager.txt", Ajoute appends a line to it, and Sauve puts it in place of the committed
 * file, after which the working copy is gone. Charge and Sauve also take the folders in use and
 * drop the removals that would hit them. The tests compare the exact bytes of both files, then
 * cover refused lines and files that cannot be opened or replaced.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "libs/store/actions_differees.h"

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::writeFile;
namespace ad = actions_differees;

namespace {

// Each test gets its own fixture object and so its own data folder; no file passes from one test
// to another.
class ActionsDifferees : public ::testing::Test {
protected:
    zr8::test::TempFolder donnees;
    fs::path valide() const { return ad::FichierValide(donnees.path()); }
    fs::path travail() const { return ad::FichierTravail(donnees.path()); }
    std::vector<std::string> fichiers() const
    {
        std::vector<std::string> noms;
        for (const auto& e : fs::directory_iterator(donnees.path()))
            noms.push_back(e.path().filename().string());
        // A directory is listed in no fixed order. Once sorted, "~filemanager.txt" comes after
        // "filemanager.txt", since '~' is above the letters.
        std::sort(noms.begin(), noms.end());
        return noms;
    }
};

} // namespace

TEST_F(ActionsDifferees, NoCommittedFileAndNoActionLeavesNoFile)
{
    // A missing committed file is a success with nothing to copy, unlike one that exists but
    // cannot be examined.
    EXPECT_TRUE(ad::Charge(donnees.path(), {}));
    EXPECT_TRUE(ad::Sauve(donnees.path(), {}));
    EXPECT_TRUE(fichiers().empty());
}

TEST_F(ActionsDifferees, LinesAreCommittedInOrderWithCrLfAndNoTemporaryFileStays)
{
    ASSERT_TRUE(ad::Charge(donnees.path(), {}));
    // The literal is split after \xE9 because a hex escape would also swallow the "e" that
    // follows. The byte must come out of the file unchanged.
    ASSERT_TRUE(ad::Ajoute(donnees.path(), LigneRenommageDossier("c:\\stock\\cam1", "c:\\stock\\entr\xE9" "e")));
    ASSERT_TRUE(ad::Ajoute(donnees.path(), LigneSuppressionDossier("c:\\stock\\cam2")));
    EXPECT_EQ(readFile(travail()), "RenameDir\tc:\\stock\\cam1\tc:\\stock\\entr\xE9" "e\r\nRemoveDir\tc:\\stock\\cam2\r\n");
    // The folder in use is the target of the rename, and the line stays: here being in use costs a
    // folder its removal, not its rename.
    ASSERT_TRUE(ad::Sauve(donnees.path(), {"c:\\stock\\entr\xE9" "e"}));
    EXPECT_EQ(readFile(valide()), "RenameDir\tc:\\stock\\cam1\tc:\\stock\\entr\xE9" "e\r\nRemoveDir\tc:\\stock\\cam2\r\n");
    EXPECT_EQ(fichiers(), std::vector<std::string>{"filemanager.txt"});
}

TEST_F(ActionsDifferees, RemovalOfAFolderUsedAgainIsDroppedAtTheSave)
{
    // The camera of "c:\stock\cam1" is deleted, then a camera takes the folder again before the save.
    const char* dossiersRecrees[] = {"c:\\stock\\cam1", "c:\\stock\\CAM1", "C:/Stock/Cam1/", "c:\\stock\\cam1\\jour"};
    for (const char* recree : dossiersRecrees) {
        // The rounds share one data folder, so both files are cleared first. In the first round
        // neither exists yet.
        ad::Supprime(donnees.path());
        std::error_code ec;
        fs::remove(valide(), ec);
        ASSERT_TRUE(ad::Ajoute(donnees.path(), LigneSuppressionDossier("c:\\stock\\cam1")));
        ASSERT_TRUE(ad::Ajoute(donnees.path(), LigneSuppressionDossier("c:\\stock\\cam9")));
        // The matching folder comes second in the list, so stopping at the first entry would miss
        // it.
        ASSERT_TRUE(ad::Sauve(donnees.path(), {"d:\\autre", recree}));
        EXPECT_EQ(readFile(valide()), "RemoveDir\tc:\\stock\\cam9\r\n") << recree;
        EXPECT_FALSE(fs::exists(travail()));
    }
}

TEST_F(ActionsDifferees, CommittedRemovalOfAFolderInUseDisappearsAtStart)
{
    // The first line goes although its keyword and folder differ in case from the usual form. The
    // others keep their own spelling, the unknown "Autre" line included, and the last one gains
    // the line end it lacks.
    writeFile(valide(), "REMOVEDIR\tc:\\stock\\cam1\r\nremovedir\tc:\\stock\\cam2\r\nAutre\tx\r\n"
                        "RenameDir\tc:\\a\\b\tc:\\a\\c");
    ASSERT_TRUE(ad::Charge(donnees.path(), {"c:\\stock\\Cam1"}));
    EXPECT_EQ(readFile(travail()), "removedir\tc:\\stock\\cam2\r\nAutre\tx\r\nRenameDir\tc:\\a\\b\tc:\\a\\c\r\n");
    // The committed file changes only at the save.
    EXPECT_NE(readFile(valide()).find("REMOVEDIR"), std::string::npos);
    ASSERT_TRUE(ad::Sauve(donnees.path(), {"c:\\stock\\Cam1"}));
    EXPECT_EQ(readFile(valide()), "removedir\tc:\\stock\\cam2\r\nAutre\tx\r\nRenameDir\tc:\\a\\b\tc:\\a\\c\r\n");
}

TEST_F(ActionsDifferees, TwoSavesInOneRun)
{
    writeFile(valide(), "RemoveDir\tc:\\stock\\ancienne\r\n");
    ASSERT_TRUE(ad::Charge(donnees.path(), {}));
    ASSERT_TRUE(ad::Ajoute(donnees.path(), LigneSuppressionDossier("c:\\stock\\a")));
    ASSERT_TRUE(ad::Sauve(donnees.path(), {}));
    // After a successful send the working copy is rebuilt at once.
    ASSERT_TRUE(ad::Charge(donnees.path(), {}));
    ASSERT_TRUE(ad::Ajoute(donnees.path(), LigneSuppressionDossier("c:\\stock\\b")));
    // The second copy starts with "ancienne" and "a", then receives "b". "ancienne" was kept by
    // the first save and goes only now that its folder is in use.
    ASSERT_TRUE(ad::Sauve(donnees.path(), {"c:\\stock\\ancienne"}));
    EXPECT_EQ(readFile(valide()), "RemoveDir\tc:\\stock\\a\r\nRemoveDir\tc:\\stock\\b\r\n");
}

TEST_F(ActionsDifferees, ActionsOnFoldersTheRecorderMustNotTouchAreNeverWritten)
{
    // Covers an empty path, a bare drive, a relative path, the root of a share, "..", a rename
    // with either side bad and a keyword without a path. The last entry puts a drive root behind a
    // valid first line, and the whole text is refused.
    const std::string refusees[] = {
        LigneSuppressionDossier(""),
        LigneSuppressionDossier("c:\\"),
        LigneSuppressionDossier("c:"),
        LigneSuppressionDossier("stock\\cam1"),
        LigneSuppressionDossier("\\\\serveur\\partage"),
        LigneSuppressionDossier("c:\\stock\\.."),
        LigneRenommageDossier("c:\\", "c:\\x"),
        LigneRenommageDossier("c:\\x", ""),
        "RemoveDir",
        LigneSuppressionDossier("c:\\x") + "\r\n" + LigneSuppressionDossier("c:\\"),
    };
    for (const std::string& ligne : refusees) {
        EXPECT_FALSE(ad::Ajoute(donnees.path(), ligne)) << ligne;
        // A refused line must not even leave an empty working copy behind.
        EXPECT_FALSE(fs::exists(travail())) << ligne;
    }
    // Lines written by hand or by an older program are dropped when copied.
    writeFile(valide(), "RemoveDir\tc:\\\r\nRemoveDir\t\r\nRemoveDir\tc:\\ok\r\nRenameDir\tc:\\x\tc:\r\n");
    // Bad lines do not make the load fail: of the four, only "c:\ok" is copied, and the rename
    // goes because its target is a bare drive.
    ASSERT_TRUE(ad::Charge(donnees.path(), {}));
    EXPECT_EQ(readFile(travail()), "RemoveDir\tc:\\ok\r\n");
}

TEST_F(ActionsDifferees, FailedCommitKeepsBothFiles)
{
    ASSERT_TRUE(ad::Ajoute(donnees.path(), LigneSuppressionDossier("c:\\stock\\a")));
    fs::create_directory(valide()); // "filemanager.txt" cannot be replaced
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ad::Sauve(donnees.path(), {}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Impossible d'ouvrir le fichier d'action differees.\n");
    // The working copy outlives the failed save, so the pending action is not lost.
    EXPECT_EQ(readFile(travail()), "RemoveDir\tc:\\stock\\a\r\n");
    EXPECT_TRUE(fs::is_directory(valide()));
    EXPECT_EQ(fichiers(), (std::vector<std::string>{"filemanager.txt", "~filemanager.txt"}));
}

TEST_F(ActionsDifferees, DeletingTheWorkingCopy)
{
    // Nothing to delete counts as success.
    EXPECT_TRUE(ad::Supprime(donnees.path()));
    ASSERT_TRUE(ad::Ajoute(donnees.path(), LigneSuppressionDossier("c:\\stock\\a")));
    EXPECT_TRUE(ad::Supprime(donnees.path()));
    EXPECT_FALSE(fs::exists(travail()));
}

TEST_F(ActionsDifferees, FilesThatCannotBeExaminedFailWithTheirMessage)
{
    // A file name that cannot be looked at (a link to itself) is an open failure, never an exception.
    fs::create_symlink("filemanager.txt", valide());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ad::Charge(donnees.path(), {}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Impossible d'ouvrir le fichier d'action differees.\n");

    // Removes the link itself. The loop then moves to the working copy, whose failure has its own
    // message.
    fs::remove(valide());
    fs::create_symlink("~filemanager.txt", travail());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ad::Sauve(donnees.path(), {}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Impossible d'ouvrir le fichier d'action differees temporaire.\n");
    // symlink_status looks at the name without following it, so even a broken link left there
    // would be noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(valide())));
}
