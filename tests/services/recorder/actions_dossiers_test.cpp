// The deferred folder actions carried out in a drives folder of the test's own: lines in the
// file's order, each on its own; a rename never onto an existing folder and never outside the
// drives (a "..", a relative or foreign path, a link on the way); a removal never of a folder
// holding a pushed camera's recordings; a line left is journalled with its reason, and the file
// is gone afterwards.
#include <gtest/gtest.h>

#include <map>

#include "platform/fichier_octets.h"
#include "services/recorder/actions_dossiers.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class ActionsDossiersTest : public ::testing::Test {
protected:
    ActionsDossiersTest()
    {
        for (const char* camera : {"CAM1", "CAM2", "CAM3"})
            ecrit("c/zr8/" + std::string(camera) + "/18-12-2026/10/m.264", camera);
        fs::create_directories(ailleurs);
        zr8::test::writeFile(ailleurs / "garde.txt", "hors des disques");
        fs::create_directory_symlink(ailleurs, disques / "c" / "lien");
    }
    void ecrit(const std::string& relatif, const std::string& octets)
    {
        fs::create_directories((disques / relatif).parent_path());
        zr8::test::writeFile(disques / relatif, octets);
    }
    // Carries out the lines (CR LF each) with the pushed cameras' roots; the count done.
    int execute(const std::string& lignes, std::vector<std::string> cameras = {})
    {
        zr8::test::writeFile(fichier, lignes);
        return ExecuteActionsDossiers(fichier, {disques, std::move(cameras), journal, {}, {}});
    }
    // Every file under the drives (links not followed) with its bytes.
    std::map<std::string, std::string> arbre() const
    {
        std::map<std::string, std::string> fichiers;
        for (const auto& e : fs::recursive_directory_iterator(disques))
            if (e.is_regular_file() && !e.is_symlink())
                fichiers[e.path().lexically_relative(disques).generic_string()] =
                    zr8::readFileBytes(e.path()).value_or("?");
        return fichiers;
    }
    std::string journalLu() const { return zr8::readFileBytes(dossier / "journal.log").value_or(""); }

    zr8::test::TempFolder dossier;
    fs::path disques = dossier / "drives";
    fs::path ailleurs = dossier / "ailleurs";
    fs::path fichier = dossier / "RECEPTION" / "filemanager.txt";
    JournalEnregistreur journal{dossier / "journal.log"};
};

TEST_F(ActionsDossiersTest, ARenameMovesTheFolderWholeThenTheFileIsGone)
{
    fs::create_directories(fichier.parent_path());
    EXPECT_EQ(execute("RenameDir\tc:\\zr8\\CAM2\tC:\\ZR8\\ENTREE2\r\n"), 1);
    EXPECT_FALSE(fs::exists(disques / "c/zr8/CAM2"));
    EXPECT_EQ(zr8::readFileBytes(disques / "c/zr8/ENTREE2/18-12-2026/10/m.264"), "CAM2");
    EXPECT_FALSE(fs::exists(fichier)) << "a later push's end must not carry it out again";
    EXPECT_NE(journalLu().find("folder action 1 done: RenameDir c:\\zr8\\CAM2 C:\\ZR8\\ENTREE2"), std::string::npos);
    // A new folder in a folder that does not exist yet; the command word in any case.
    EXPECT_EQ(execute("renamedir\tc:\\zr8\\CAM3\td:\\archives\\2026\\CAM3\r\n"), 1);
    EXPECT_EQ(zr8::readFileBytes(disques / "d/archives/2026/CAM3/18-12-2026/10/m.264"), "CAM3");
}

TEST_F(ActionsDossiersTest, ASwapThroughATemporaryNameRunsInTheFilesOrder)
{
    fs::create_directories(fichier.parent_path());
    EXPECT_EQ(execute("RenameDir\tc:\\zr8\\CAM1\tc:\\zr8\\~tmp\r\n"
                      "RenameDir\tc:\\zr8\\CAM2\tc:\\zr8\\CAM1\r\n"
                      "RenameDir\tc:\\zr8\\~tmp\tc:\\zr8\\CAM2\r\n"),
              3);
    EXPECT_EQ(zr8::readFileBytes(disques / "c/zr8/CAM1/18-12-2026/10/m.264"), "CAM2");
    EXPECT_EQ(zr8::readFileBytes(disques / "c/zr8/CAM2/18-12-2026/10/m.264"), "CAM1");
    EXPECT_FALSE(fs::exists(disques / "c/zr8/~tmp"));
}

// Each line that cannot be carried out leaves every folder as it was, is journalled with its
// reason, and the next line still runs.
TEST_F(ActionsDossiersTest, ALineThatCannotBeCarriedOutIsJournalledAndLeft)
{
    struct Cas {
        const char* nom;
        std::string ligne;
        const char* raison;
    };
    const std::vector<Cas> cas = {
        {"onto an existing folder", "RenameDir\tc:\\zr8\\CAM1\tc:\\zr8\\CAM3", "c:\\zr8\\CAM3 already exists"},
        {"onto an existing folder in another case", "RenameDir\tc:\\zr8\\CAM1\tc:\\zr8\\cam3", "already exists"},
        {"a missing source", "RenameDir\tc:\\zr8\\CAM9\tc:\\zr8\\CAM10", "no folder c:\\zr8\\CAM9"},
        {"a \"..\" leaving the drives", "RenameDir\tc:\\zr8\\CAM1\tc:\\..\\..\\ailleurs\\CAM1", "not a folder"},
        {"a \"..\" as the source", "RenameDir\tc:\\zr8\\..\\..\\ailleurs\tc:\\zr8\\pris", "not a folder"},
        {"a relative path", "RenameDir\tzr8\\CAM1\tzr8\\CAM7", "not a folder"},
        {"an absolute path of this machine", "RenameDir\t" + ailleurs.string() + "\tc:\\zr8\\pris", "not a folder"},
        {"a drive itself", "RenameDir\tc:\\\td:\\tout", "not a folder"},
        {"a link as the source", "RenameDir\tc:\\lien\tc:\\zr8\\pris", "goes through a link"},
        {"a link on the target's way", "RenameDir\tc:\\zr8\\CAM1\tc:\\lien\\CAM1", "goes through a link"},
        {"into itself", "RenameDir\tc:\\zr8\\CAM1\tc:\\zr8\\CAM1\\sous", "lies in"},
        {"removing a pushed camera's folder", "RemoveDir\tc:\\zr8\\CAM2", "holds the recordings of a camera"},
        {"removing a folder above it", "RemoveDir\tc:\\ZR8", "holds the recordings of a camera"},
        {"removing through a link", "RemoveDir\tc:\\lien", "goes through a link"},
        {"removing a missing folder", "RemoveDir\tc:\\zr8\\CAM9", "no folder"},
        {"an unknown action", "MoveDir\tc:\\zr8\\CAM1\tc:\\zr8\\X", "unknown action"},
    };
    fs::create_directories(fichier.parent_path());
    const auto avant = arbre();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::size_t debut = journalLu().size();
        EXPECT_EQ(execute(c.ligne + "\r\nRenameDir\tc:\\zr8\\CAM1\tc:\\zr8\\SUIVANTE\r\n", {"c:\\zr8\\cam2"}), 1);
        const std::string lignes = journalLu().substr(debut);
        EXPECT_NE(lignes.find("folder action 1 left: "), std::string::npos) << lignes;
        EXPECT_NE(lignes.find(c.raison), std::string::npos) << lignes;
        EXPECT_NE(lignes.find("folder action 2 done"), std::string::npos) << "the next line still runs";
        ASSERT_TRUE(fs::is_directory(disques / "c/zr8/SUIVANTE"));
        fs::rename(disques / "c/zr8/SUIVANTE", disques / "c/zr8/CAM1");
        EXPECT_EQ(arbre(), avant) << "nothing moved, merged or lost";
        EXPECT_EQ(zr8::readFileBytes(ailleurs / "garde.txt"), "hors des disques");
    }
}

TEST_F(ActionsDossiersTest, ARemovalTakesTheDeletedCamerasFolderOnly)
{
    fs::create_directories(fichier.parent_path());
    EXPECT_EQ(execute("RemoveDir\tc:\\zr8\\cam3\r\n", {"c:\\zr8\\CAM1", "c:\\zr8\\CAM2"}), 1);
    EXPECT_FALSE(fs::exists(disques / "c/zr8/CAM3"));
    EXPECT_TRUE(fs::exists(disques / "c/zr8/CAM1/18-12-2026/10/m.264"));
    EXPECT_TRUE(fs::exists(disques / "c/zr8/CAM2/18-12-2026/10/m.264"));
}

TEST_F(ActionsDossiersTest, NoFileNothingDone)
{
    EXPECT_EQ(ExecuteActionsDossiers(fichier, {disques, {}, journal, {}, {}}), 0);
    EXPECT_EQ(journalLu(), "");
}

} // namespace
