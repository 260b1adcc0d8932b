/*
 * Checks the backup of the cameras' pictures and the devices' labels files, and their return when
 * the user quits without saving. Sauve copies the files that exist and writes an index naming
 * them; Restaure follows that index, so a file it does not name is neither put back nor removed.
 * The tests work on real folders side by side under one temporary root, and read the index byte
 * for byte.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"
#include "libs/store/sauvegarde_images.h"

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::writeFile;
namespace si = sauvegarde_images;

namespace {

class SauvegardeImages : public ::testing::Test {
protected:
    SauvegardeImages()
    {
        // Only the data folder exists at the start: Sauve has to create the backup folder itself.
        fs::create_directory(donnees());
    }
    zr8::test::TempFolder racine;
    fs::path donnees() const { return racine / "DONNEES"; }
    fs::path sauvegarde() const { return racine / "DONNEES.TMP"; }
};

} // namespace

TEST_F(SauvegardeImages, ListsTheCopiedPicturesInCameraOrderRefBeforeBmp)
{
    writeFile(donnees() / "CAM2.bmp", "b2");
    writeFile(donnees() / "CAM1.bmp", "b1");
    writeFile(donnees() / "CAM1.ref", "r1");
    // The literal is split because a hex escape takes every hex digit that follows, and the "e"
    // would be read as part of it.
    writeFile(donnees() / "Entr\xE9" "e.ref", "r3");
    writeFile(donnees() / "a_b.bmp", "ab");
    // CAM4 has no picture: no line.
    ASSERT_TRUE(si::Sauve(donnees(), sauvegarde(), {"CAM1", "CAM4", "CAM2", "Entr\xE9" "e", "a/b", ".."}));
    // The lines follow the order of the camera list, not that of the folder. The label "a/b" is
    // looked up as a_b, so its slash cannot act as a path separator, and ".." gives no line.
    EXPECT_EQ(readFile(si::FichierIndex(sauvegarde())), "CAM1.ref\r\nCAM1.bmp\r\nCAM2.bmp\r\nEntr\xE9" "e.ref\r\na_b.bmp\r\n");
    EXPECT_EQ(readFile(sauvegarde() / "CAM1.ref"), "r1");
    EXPECT_EQ(readFile(sauvegarde() / "a_b.bmp"), "ab");
}

TEST_F(SauvegardeImages, CameraWithoutPicturesAddsNoLine)
{
    ASSERT_TRUE(si::Sauve(donnees(), sauvegarde(), {"CAM1"}));
    EXPECT_EQ(readFile(si::FichierIndex(sauvegarde())), "");
}

TEST_F(SauvegardeImages, EmptyingKeepsOtherFiles)
{
    fs::create_directory(sauvegarde());
    // The extension counts in any letter case, and the index goes too. The file named just "bmp"
    // has no extension, so it stays.
    for (const char* nom : {"a.bmp", "b.BMP", "c.Ref", "d.Csv", "index.lst", "x.LST", "notes.txt", "bmp"})
        writeFile(sauvegarde() / nom, "x");
    si::Vide(sauvegarde());
    std::vector<std::string> restants;
    for (const auto& e : fs::directory_iterator(sauvegarde()))
        restants.push_back(e.path().filename().string());
    // Directory iteration has no set order, so the names are sorted before comparing.
    std::sort(restants.begin(), restants.end());
    EXPECT_EQ(restants, (std::vector<std::string>{"bmp", "notes.txt"}));
}

TEST_F(SauvegardeImages, QuitAfterASendRestoresThePicturesOfTheSend)
{
    writeFile(donnees() / "CAM1.bmp", "chargement");
    ASSERT_TRUE(si::Sauve(donnees(), sauvegarde(), {"CAM1"}));
    writeFile(donnees() / "CAM1.bmp", "envoi");
    writeFile(donnees() / "CAM1.ref", "envoi");
    // The second backup replaces the copy made at loading: "envoi" must come back, not
    // "chargement".
    ASSERT_TRUE(si::Sauve(donnees(), sauvegarde(), {"CAM1"}));
    writeFile(donnees() / "CAM1.bmp", "edition");
    fs::remove(donnees() / "CAM1.ref");
    writeFile(donnees() / "CAM2.bmp", "nouvelle"); // created after the last backup
    ASSERT_TRUE(si::Restaure(donnees(), sauvegarde()));
    EXPECT_EQ(readFile(donnees() / "CAM1.bmp"), "envoi");
    EXPECT_EQ(readFile(donnees() / "CAM1.ref"), "envoi");
    EXPECT_EQ(readFile(donnees() / "CAM2.bmp"), "nouvelle");
}

// The devices' labels files are changed by the labels dialog at once: a quit without saving puts
// back the ones of the last send, under the names they had then.
TEST_F(SauvegardeImages, TheDevicesLabelsFilesComeBackWithThePictures)
{
    writeFile(donnees() / "CAM1.bmp", "b1");
    writeFile(donnees() / "PERIPH 1.csv", "envoi");
    writeFile(donnees() / "Caf\xC3\xA9 2.csv", "envoi 2");
    // Labels are given in cp1252 and the index keeps those bytes, while the file on disk has a
    // UTF-8 name: \xE9 in the list stands for \xC3\xA9 in the folder. PERIPH 3 has no file, hence
    // no line.
    ASSERT_TRUE(si::Sauve(donnees(), sauvegarde(), {"CAM1"}, {"PERIPH 1", "Caf\xE9 2", "PERIPH 3"}));
    EXPECT_EQ(readFile(si::FichierIndex(sauvegarde())), "CAM1.bmp\r\nPERIPH 1.csv\r\nCaf\xE9 2.csv\r\n");
    writeFile(donnees() / "PERIPH 1.csv", "edition");
    fs::remove(donnees() / "Caf\xC3\xA9 2.csv");
    ASSERT_TRUE(si::Restaure(donnees(), sauvegarde()));
    EXPECT_EQ(readFile(donnees() / "PERIPH 1.csv"), "envoi");
    EXPECT_EQ(readFile(donnees() / "Caf\xC3\xA9 2.csv"), "envoi 2");
}

TEST_F(SauvegardeImages, RestoreNeverLeavesTheDataFolder)
{
    fs::create_directories(sauvegarde() / "sous");
    writeFile(sauvegarde() / "sous" / "x.bmp", "x");
    // This file really exists where "../y.bmp" leads from the backup folder, so a missing source
    // cannot be what keeps it out.
    writeFile(racine / "y.bmp", "y");
    writeFile(sauvegarde() / "z.txt", "z");
    writeFile(sauvegarde() / "ok.bmp", "ok");
    // Refused in turn: two names with a path, the parent folder, an extension that is not backed
    // up, and a copy that does not exist. None of them stops the restore, and the last name counts
    // even without a line end.
    writeFile(si::FichierIndex(sauvegarde()), "sous/x.bmp\r\n../y.bmp\r\n..\r\nz.txt\r\nabsent.bmp\r\nok.bmp");
    ASSERT_TRUE(si::Restaure(donnees(), sauvegarde()));
    std::vector<std::string> restaures;
    // The walk is recursive so that a "sous" folder created by mistake would show up as well.
    for (const auto& e : fs::recursive_directory_iterator(donnees()))
        restaures.push_back(fs::relative(e.path(), donnees()).string());
    EXPECT_EQ(restaures, std::vector<std::string>{"ok.bmp"});
}

TEST_F(SauvegardeImages, FailuresOfTheList)
{
    testing::internal::CaptureStderr();
    EXPECT_FALSE(si::Restaure(donnees(), sauvegarde()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Impossible d'ouvrir la liste des backups de fichiers images.\n");

    // A folder that is not empty takes the index's place, so no file can be opened for writing
    // under that name.
    fs::create_directories(si::FichierIndex(sauvegarde()) / "plein"); // the list cannot be created
    testing::internal::CaptureStderr();
    EXPECT_FALSE(si::Sauve(donnees(), sauvegarde(), {"CAM1"}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Impossible de cr\xE9" "er la liste des backups de fichiers images.\n");
}
