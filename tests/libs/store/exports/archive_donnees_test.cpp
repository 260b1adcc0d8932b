// The archive of the data folder: every file copied under its whole name, byte for byte, the
// sub-folders left out, the copies replaced by a later archive, and the box.
#include <gtest/gtest.h>

#include <map>

#include "platform/cp1252.h"
#include "tests/support/temp_folder.h"
#include "libs/store/exports/archive_donnees.h"

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

// Runs the archive on real files in a temporary program folder and compares the resulting folder,
// as a map from file name to bytes, with what is expected. ArchiveDonneesProgramme is given the
// program folder and finds ARCHIVES below it, while the lower-level function takes the target
// folder itself and returns the number of files copied. The two paths are built from programme, so
// that member has to be declared before them.
class ArchiveDonnees : public ::testing::Test {
protected:
    zr8::test::TempFolder programme;
    fs::path donnees = programme / "DONNEES";
    fs::path archives = programme / "ARCHIVES";

    void SetUp() override { fs::create_directory(donnees); }

    std::map<std::string, std::string> contenu(const fs::path& dossier) const
    {
        std::map<std::string, std::string> fichiers;
        // A folder gets a marker text instead of bytes, so a sub-folder copied by mistake shows up
        // as an extra entry.
        for (const auto& e : fs::directory_iterator(dossier))
            fichiers[e.path().filename().string()] = e.is_directory() ? "<dossier>" : readFile(e.path());
        return fichiers;
    }
};

TEST_F(ArchiveDonnees, EveryFileIsCopiedUnderItsWholeNameTheSubFoldersAreNot)
{
    // The explicit length 5 keeps the bytes after the embedded zero, where a plain literal would
    // stop after one byte. The line ending in it would reveal a copy made in text mode.
    const std::map<std::string, std::string> fichiers{
        {"cameras_v1.dat", std::string("\x01\x00\xff\r\n", 5)},
        {"camera_libelle_long1.ref", "24 characters in the name"},
        {"Entrée caméra.txt", "accents"},
    };
    for (const auto& [nom, octets] : fichiers)
        writeFile(donnees / nom, octets);
    fs::create_directory(donnees / "SITE1");
    writeFile(donnees / "SITE1" / "cameras_v1.dat", "site");

    const ResultatExport r = ArchiveDonneesProgramme(donnees, programme.path());

    EXPECT_EQ(contenu(archives), fichiers);
    EXPECT_TRUE(r.reussi);
    EXPECT_EQ(r.texte, zr8::ansi("3 fichiers archivés dans le répertoire ARCHIVES"));
    EXPECT_EQ(r.titre, zr8::ansi("Réglages"));
}

TEST_F(ArchiveDonnees, ASecondArchiveReplacesTheCopies)
{
    writeFile(donnees / "alarmes_v1.dat", "first");
    // The leading :: is needed because the fixture has the same name as the function and would be
    // found first inside a test.
    ASSERT_EQ(::ArchiveDonnees(donnees, archives), 1);
    writeFile(donnees / "alarmes_v1.dat", "second, longer");
    writeFile(archives / "ancien.dat", "kept");

    EXPECT_EQ(::ArchiveDonnees(donnees, archives), 1);

    // A file that is only in the archive stays, so archiving overwrites by name and does not
    // mirror the data folder. It is not counted either: the second call still returns 1.
    EXPECT_EQ(contenu(archives),
              (std::map<std::string, std::string>{{"alarmes_v1.dat", "second, longer"}, {"ancien.dat", "kept"}}));
}

TEST_F(ArchiveDonnees, NothingCopiedIsAnArchiveError)
{
    writeFile(donnees / "cameras_v1.dat", "x");
    writeFile(archives, "a file where the folder should be");
    const ResultatExport plein = ArchiveDonneesProgramme(donnees, programme.path());
    // The blocking file goes away first, so that the empty data folder is the only reason left for
    // the second failure. An archive of zero files counts as an error too.
    fs::remove(archives);
    fs::remove(donnees / "cameras_v1.dat");
    const ResultatExport vide = ArchiveDonneesProgramme(donnees, programme.path());

    for (const ResultatExport& r : {plein, vide}) {
        EXPECT_FALSE(r.reussi);
        EXPECT_EQ(r.texte, "Erreur d'archivage");
        EXPECT_EQ(r.titre, zr8::ansi("Réglages"));
    }
}

} // namespace
