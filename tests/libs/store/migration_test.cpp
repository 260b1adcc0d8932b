/*
 * Checks the conversion of clear passwords in a users file made of fixed-size records. Each test
 * builds a file with utilisateur(), runs MigreMotsDePasse and compares the bytes, the journal and
 * the result, which is the number of records converted, 0 when there was nothing to do or -1 on
 * failure. The users file is either replaced as a whole or left alone, which the tests see from
 * its inode, its content and the number of files in the folder.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

#include "dossier_programme.h"
#include "libs/store/migration_mots_de_passe.h"

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

constexpr size_t TailleUtilisateur = 7873;
// The field is 21 bytes long, bytes 39 to 59 of the record.
constexpr size_t OffsetMotDePasse = 39;
// This byte is 0 while the password is clear and 1 once it is converted.
constexpr size_t OffsetBrouille = 2877;

// A user record of an older file: every byte set, a clear password, the given marker.
std::string utilisateur(char remplissage, const std::string& motDePasse, uint8_t brouille)
{
    std::string r(TailleUtilisateur, remplissage);
    // The whole field is zeroed first so that the password ends in NULs; otherwise the fill letter
    // would follow it and be read as part of it.
    r.replace(OffsetMotDePasse, 21, std::string(21, '\0'));
    r.replace(OffsetMotDePasse, motDePasse.size(), motDePasse);
    r[OffsetBrouille] = char(brouille);
    return r;
}

std::string motDePasseLu(const std::string& fichier, size_t index)
{
    // The index counts whole records: record 2 starts at 2 x 7873 = 15746, and its password at
    // 15785.
    return LitMotDePasse(reinterpret_cast<const uint8_t*>(fichier.data()) + index * TailleUtilisateur + OffsetMotDePasse,
                         TableBrouillageParDefaut());
}

// A file replaced through a rename gets another inode number even when its bytes are the same, so
// an equal number shows that it was not replaced.
ino_t inode(const fs::path& f)
{
    struct stat st {};
    ::stat(f.c_str(), &st);
    return st.st_ino;
}

class Migration : public DossierProgramme {
protected:
    const fs::path& fichier = utilisateurs;

    size_t nombreFichiers()
    {
        return size_t(std::distance(fs::directory_iterator(donnees), fs::directory_iterator()));
    }
};

} // namespace

TEST_F(Migration, ConvertsClearPasswordsOnce)
{
    const std::string ancien = utilisateur('A', "abc", 0);
    // The marker is already 1, so these two bytes must come through unchanged; a second conversion
    // would spoil the password.
    const std::string dejaBrouille = utilisateur('B', "\x10\x20", 1);
    writeFile(fichier, ancien + dejaBrouille + utilisateur('C', "", 0));

    // Records 0 and 2 are converted: an empty password counts too, as its marker has to change.
    EXPECT_EQ(MigreMotsDePasse(donnees, TableBrouillageParDefaut()), 2);

    const std::string apres = readFile(fichier);
    ASSERT_EQ(apres.size(), 3 * TailleUtilisateur);
    EXPECT_EQ(motDePasseLu(apres, 0), "abc");
    EXPECT_EQ(motDePasseLu(apres, 2), "");
    EXPECT_EQ(apres[OffsetBrouille], 1);
    EXPECT_EQ(apres[2 * TailleUtilisateur + OffsetBrouille], 1);
    // Only the password field and the marker of the old records changed.
    std::string attendu = ancien;
    // The converted bytes are taken from the result itself, as motDePasseLu has already checked
    // their meaning; the comparison then covers the rest of the record.
    attendu.replace(OffsetMotDePasse, 21, apres.substr(OffsetMotDePasse, 21));
    attendu[OffsetBrouille] = 1;
    EXPECT_TRUE(apres.substr(0, TailleUtilisateur) == attendu);
    EXPECT_TRUE(apres.substr(TailleUtilisateur, TailleUtilisateur) == dejaBrouille);
    EXPECT_EQ(nombreFichiers(), 1u) << "a work file was left behind";

    // The second start finds nothing to convert and does not touch the file.
    const ino_t avant = inode(fichier);
    EXPECT_EQ(MigreMotsDePasse(donnees, TableBrouillageParDefaut()), 0);
    EXPECT_TRUE(readFile(fichier) == apres);
    EXPECT_EQ(inode(fichier), avant);
    // The clear password must not reach the journal.
    EXPECT_EQ(journal().find("abc"), std::string::npos);
}

TEST_F(Migration, FilesWithNothingToConvert)
{
    // No users file: an empty one is left behind.
    EXPECT_EQ(MigreMotsDePasse(donnees, TableBrouillageParDefaut()), 0);
    EXPECT_TRUE(fs::exists(fichier));
    EXPECT_EQ(fs::file_size(fichier), 0u);

    // Every record already converted, even with an incomplete last record: left as it is.
    const std::string contenu = utilisateur('B', "xy", 1) + std::string(100, 'r');
    writeFile(fichier, contenu);
    const ino_t avant = inode(fichier);
    // With no record to convert nothing is rewritten, so even the 100 stray bytes stay. The next
    // test shows them dropped once a conversion takes place.
    EXPECT_EQ(MigreMotsDePasse(donnees, TableBrouillageParDefaut()), 0);
    EXPECT_TRUE(readFile(fichier) == contenu);
    EXPECT_EQ(inode(fichier), avant);
    EXPECT_EQ(nombreFichiers(), 1u);
}

TEST_F(Migration, IncompleteLastRecordIsDroppedWithAJournalLine)
{
    // The file has 2 x 7873 + 100 = 15846 bytes; the remainder of 100 is the figure expected in
    // the journal line.
    writeFile(fichier, utilisateur('A', "abc", 0) + utilisateur('B', "def", 0) + std::string(100, 'r'));

    EXPECT_EQ(MigreMotsDePasse(donnees, TableBrouillageParDefaut()), 2);

    const std::string apres = readFile(fichier);
    ASSERT_EQ(apres.size(), 2 * TailleUtilisateur);
    EXPECT_EQ(motDePasseLu(apres, 1), "def");
    const std::string lignes = journal();
    EXPECT_NE(lignes.find("enregistrement incomplet de 100 octets"), std::string::npos) << lignes;
    EXPECT_EQ(lignes.find("abc"), std::string::npos);
    EXPECT_EQ(lignes.find("def"), std::string::npos);
}

TEST_F(Migration, FailedRenameKeepsTheUsersFileWhole)
{
    const std::string contenu = utilisateur('A', "abc", 0) + std::string(100, 'r');
    writeFile(fichier, contenu);
    // Set so that the check at the end can tell that the replacing file took over the mode of the
    // old one.
    ASSERT_EQ(::chmod(fichier.c_str(), 0640), 0);
    // Used in place of the rename, it fails as the system call does, with -1 and errno set.
    const Renommage refuse = [](const char*, const char*) {
        errno = EACCES;
        return -1;
    };

    EXPECT_EQ(MigreMotsDePasse(donnees, TableBrouillageParDefaut(), refuse), -1);

    EXPECT_TRUE(readFile(fichier) == contenu);
    EXPECT_EQ(nombreFichiers(), 1u) << "a work file was left behind";
    const std::string lignes = journal();
    EXPECT_NE(lignes.find("conversion des mots de passe impossible"), std::string::npos) << lignes;
    // The old file still holds its 100 extra bytes, so a line saying they were dropped would be
    // untrue.
    EXPECT_EQ(lignes.find("enregistrement incomplet"), std::string::npos);
    EXPECT_EQ(lignes.find("abc"), std::string::npos);

    // The next start converts it; the file keeps its mode.
    EXPECT_EQ(MigreMotsDePasse(donnees, TableBrouillageParDefaut()), 1);
    EXPECT_EQ(motDePasseLu(readFile(fichier), 0), "abc");
    EXPECT_EQ(fs::status(fichier).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}
