// Replacing a file by a rename: the mode the new file takes, a failed rename, and files that
// other threads create meanwhile, which must keep the process's umask.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "libs/store/remplace_par_renommage.h"
#include "libs/store/remplacement_groupe.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using zr8::test::TempFolder;

namespace {

mode_t modeDe(const fs::path& fichier)
{
    struct stat st {};
    EXPECT_EQ(::stat(fichier.c_str(), &st), 0) << fichier;
    return st.st_mode & 07777;
}

// Sets the umask for a scope.
class Masque {
public:
    explicit Masque(mode_t masque) : ancien_(::umask(masque)) {}
    ~Masque() { ::umask(ancien_); }

private:
    mode_t ancien_;
};

std::size_t nbEntrees(const fs::path& dossier)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dossier))
        ++n;
    return n;
}

TEST(RemplaceParRenommage, ANewFileTakesTheUmaskAndAnOldOneKeepsItsMode)
{
    TempFolder dossier;
    const Masque masque(027);
    const fs::path nouveau = dossier / "nouveau.dat";
    ASSERT_TRUE(RemplaceParRenommage(nouveau, "abc"));
    EXPECT_EQ(modeDe(nouveau), 0640u);
    EXPECT_EQ(zr8::test::readFile(nouveau), "abc");

    const fs::path ancien = dossier / "ancien.dat";
    zr8::test::writeFile(ancien, "vieux");
    ASSERT_EQ(::chmod(ancien.c_str(), 0604), 0);
    ASSERT_TRUE(RemplaceParRenommage(ancien, "neuf"));
    EXPECT_EQ(modeDe(ancien), 0604u);
    EXPECT_EQ(zr8::test::readFile(ancien), "neuf");
}

TEST(RemplaceParRenommage, AFailedRenameLeavesTheOldFileAndNoTemporary)
{
    TempFolder dossier;
    const fs::path cible = dossier / "cible.dat";
    zr8::test::writeFile(cible, "ancien");
    const bool ok = RemplaceParRenommage(cible, "nouveau", [](const char*, const char*) {
        errno = EXDEV;
        return -1;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(errno, EXDEV);
    EXPECT_EQ(zr8::test::readFile(cible), "ancien");
    EXPECT_EQ(nbEntrees(dossier.path()), 1u);
}

// One thread replaces files that do not exist yet (the case that needs the umask) while another
// creates files as any writer of the program does: none may get a mode wider than the umask.
TEST(RemplaceParRenommage, FilesOtherThreadsCreateMeanwhileKeepTheUmask)
{
    TempFolder dossier;
    const Masque masque(022);
    std::atomic<bool> fin{false};
    std::thread remplacant([&] {
        const fs::path cible = dossier / "remplace.dat";
        while (!fin) {
            RemplaceParRenommage(cible, "x");
            ::unlink(cible.c_str());
        }
    });
    int tropOuverts = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string nom = (dossier / ("cree" + std::to_string(i % 8))).string();
        const int fd = ::open(nom.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        ASSERT_GE(fd, 0) << nom;
        struct stat st {};
        ASSERT_EQ(::fstat(fd, &st), 0);
        if ((st.st_mode & 0777) != 0644)
            ++tropOuverts;
        ::close(fd);
        ::unlink(nom.c_str());
    }
    fin = true;
    remplacant.join();
    EXPECT_EQ(tropOuverts, 0);
}

// The files of a folder and their content ("/" for a folder).
std::map<std::string, std::string> contenu(const fs::path& dossier)
{
    std::map<std::string, std::string> fichiers;
    for (const auto& e : fs::directory_iterator(dossier))
        fichiers[e.path().filename().string()] = e.is_directory() ? "/" : zr8::test::readFile(e.path());
    return fichiers;
}

class Groupe : public ::testing::Test {
protected:
    void SetUp() override
    {
        zr8::test::writeFile(dossier / "a.dat", "ancien a");
        zr8::test::writeFile(dossier / "c.dat", "ancien c");
        zr8::test::writeFile(dossier / "d.dat", "ancien d");
        avant = contenu(dossier.path());
    }
    // a, c and d exist, b does not yet.
    std::vector<RemplacementFichier> nouveaux() const
    {
        return {{dossier / "a.dat", "nouveau a"},
                {dossier / "b.dat", "nouveau b"},
                {dossier / "c.dat", "nouveau c"},
                {dossier / "d.dat", "nouveau d"}};
    }

    TempFolder dossier;
    std::map<std::string, std::string> avant;
};

TEST_F(Groupe, EveryFileIsReplacedAndNoTemporaryRemains)
{
    EchecRemplacement echec;
    ASSERT_TRUE(RemplaceTousParRenommage(nouveaux(), echec));
    const std::map<std::string, std::string> attendu{
        {"a.dat", "nouveau a"}, {"b.dat", "nouveau b"}, {"c.dat", "nouveau c"}, {"d.dat", "nouveau d"}};
    EXPECT_EQ(contenu(dossier.path()), attendu);
}

// The third rename fails after two files (one of them new) were put in place.
TEST_F(Groupe, ARenameFailingPartwayPutsTheReplacedFilesBack)
{
    int appels = 0;
    EchecRemplacement echec;
    const bool ok = RemplaceTousParRenommage(nouveaux(), echec, [&appels](const char* de, const char* vers) {
        if (++appels == 3) {
            errno = EIO;
            return -1;
        }
        return std::rename(de, vers);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(echec.fichier, dossier / "c.dat");
    EXPECT_TRUE(echec.nonRemises.empty());
    EXPECT_EQ(contenu(dossier.path()), avant) << "old contents back, the new file gone, no temporary file";
}

// The third rename fails, and by then a and the new b have become folders that nothing can be
// renamed over or unlinked: the failure names both, a's old content stays in its copy, c and d
// are as they were.
TEST_F(Groupe, ARollBackThatFailsNamesTheFilesNotPutBack)
{
    int appels = 0;
    EchecRemplacement echec;
    const bool ok = RemplaceTousParRenommage(nouveaux(), echec, [&](const char* de, const char* vers) {
        if (++appels < 3)
            return std::rename(de, vers);
        for (const char* nom : {"a.dat", "b.dat"}) {
            fs::remove(dossier / nom);
            fs::create_directories(dossier / nom / "occupe");
        }
        errno = EIO;
        return -1;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(echec.fichier, dossier / "c.dat");
    ASSERT_EQ(echec.nonRemises.size(), 2u);
    EXPECT_EQ(echec.nonRemises[0].cible, dossier / "a.dat");
    ASSERT_FALSE(echec.nonRemises[0].copie.empty());
    EXPECT_EQ(echec.nonRemises[0].copie.parent_path(), dossier.path());
    EXPECT_EQ(zr8::test::readFile(echec.nonRemises[0].copie), "ancien a");
    EXPECT_EQ(echec.nonRemises[1].cible, dossier / "b.dat");
    EXPECT_TRUE(echec.nonRemises[1].copie.empty()) << "b did not exist before";
    EXPECT_EQ(zr8::test::readFile(dossier / "c.dat"), "ancien c");
    EXPECT_EQ(zr8::test::readFile(dossier / "d.dat"), "ancien d");
    std::size_t entrees = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dossier.path()))
        ++entrees;
    EXPECT_EQ(entrees, 5u) << "a, b, c, d and a's copy: no other temporary file";
}

// A target that is a folder cannot be replaced: nothing is renamed at all.
TEST_F(Groupe, ATargetThatIsAFolderChangesNothing)
{
    fs::create_directory(dossier / "b.dat");
    avant = contenu(dossier.path());
    EchecRemplacement echec;
    EXPECT_FALSE(RemplaceTousParRenommage(nouveaux(), echec));
    EXPECT_EQ(echec.fichier, dossier / "b.dat");
    EXPECT_EQ(contenu(dossier.path()), avant);
}

} // namespace
