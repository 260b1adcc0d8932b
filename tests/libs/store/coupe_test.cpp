#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sys/stat.h>

#include "tests/support/temp_folder.h"
#include "libs/store/historique.h"

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

// `taille` bytes of CR LF lines of 50 bytes, the last one shortened to fit.
std::string journalDe(size_t taille)
{
    std::string s;
    s.reserve(taille + 50);
    for (int n = 0; s.size() < taille; ++n) {
        std::string ligne = "ligne " + std::to_string(n);
        ligne.resize(48, '.');
        s += ligne + "\r\n";
    }
    s.resize(taille);
    if (taille >= 2)
        s.replace(taille - 2, 2, "\r\n");
    return s;
}

std::string ligneDe(size_t taille)
{
    return std::string(taille - 2, 'n') + "\r\n";
}

// What the cut keeps of `tout`: from after the first CR (and its LF) at or after `debut`.
std::string partieApres(const std::string& tout, size_t debut)
{
    size_t cr = tout.find('\r', debut);
    return cr == std::string::npos ? std::string() : tout.substr(std::min(cr + 2, tout.size()));
}

size_t nombreFichiers(const fs::path& dossier)
{
    return size_t(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()));
}

struct CasCoupe {
    const char* nom;
    size_t avant;                  // journal size before the line
    size_t ligne;                  // size of the line written
    std::optional<int32_t> tailleKo; // recorder record's journal size, none without a record
    std::optional<size_t> debutCoupe; // first byte that cannot be kept, when cut
};

} // namespace

TEST(CoupeHistorique, CutBackToWholeLinesOnlyWhenLongerThanTheCap)
{
    const std::vector<CasCoupe> cas = {
        {"499,990 + 60 is cut after the first line end from 50,050", 499990, 60, std::nullopt, 50050},
        {"exactly 500,000 stays", 499940, 60, std::nullopt, std::nullopt},
        {"500,001 is cut", 499941, 60, std::nullopt, 50001},
        {"recorder record of 1,000 KB: 900,000 stays", 899940, 60, 1000, std::nullopt},
        {"recorder record of 1,000 KB: 1,000,050 is cut", 999990, 60, 1000, 50050},
        {"recorder record of 500 KB behaves as without a record", 499990, 60, 500, 50050},
        {"recorder sizes above 10,000 KB cap at 10,000,000", 9999990, 60, 20000, 50050},
    };
    for (const CasCoupe& c : cas) {
        SCOPED_TRACE(c.nom);
        zr8::test::TempFolder dossier;
        const fs::path journal = dossier / "historique.txt";
        const std::string avant = journalDe(c.avant);
        writeFile(journal, avant);
        const std::string ligne = ligneDe(c.ligne);

        ASSERT_TRUE(AjouteLigneHistorique(dossier.path(), ligne, LimiteHistorique(c.tailleKo)));

        const std::string tout = avant + ligne;
        const std::string apres = readFile(journal);
        if (!c.debutCoupe) {
            EXPECT_TRUE(apres == tout);
            continue;
        }
        EXPECT_TRUE(apres == partieApres(tout, *c.debutCoupe));
        EXPECT_LE(apres.size(), size_t(LimiteHistorique(c.tailleKo) - 50000));
        EXPECT_EQ(apres.substr(0, 6), "ligne ");
        EXPECT_EQ(apres.substr(apres.size() - ligne.size()), ligne);
    }
}

TEST(CoupeHistorique, NoLineEndAfterTheCutPointLeavesAnEmptyJournal)
{
    zr8::test::TempFolder dossier;
    std::string sansFinDeLigne = journalDe(100000) + std::string(450000, 'x');
    writeFile(dossier / "historique.txt", sansFinDeLigne);
    EXPECT_TRUE(CoupeHistorique(dossier.path(), LimiteHistoriqueParDefaut));
    EXPECT_EQ(readFile(dossier / "historique.txt"), "");

    // The line that overflows the journal is the only line end after the cut point: nothing stays.
    writeFile(dossier / "historique.txt", std::string(499990, 'x'));
    ASSERT_TRUE(AjouteLigneHistorique(dossier.path(), ligneDe(60), LimiteHistoriqueParDefaut));
    EXPECT_EQ(readFile(dossier / "historique.txt"), "");
}

TEST(CoupeHistorique, ReplacesTheFileByRenameKeepingItsMode)
{
    zr8::test::TempFolder dossier;
    const fs::path journal = dossier / "historique.txt";
    const std::string avant = journalDe(499990);
    writeFile(journal, avant);
    ASSERT_EQ(::chmod(journal.c_str(), 0640), 0);
    std::ifstream lecteur(journal, std::ios::binary); // a journal display reading the old file

    ASSERT_TRUE(AjouteLigneHistorique(dossier.path(), ligneDe(60), LimiteHistoriqueParDefaut));

    EXPECT_LE(fs::file_size(journal), 450000u);
    // The line went to the old file, which was then replaced whole, never cut in place.
    std::string ancien((std::istreambuf_iterator<char>(lecteur)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(ancien == avant + ligneDe(60)) << "the reader's file was changed in place";
    struct stat st {};
    ASSERT_EQ(::stat(journal.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // The journal and its lock file; no work file left behind.
    EXPECT_EQ(nombreFichiers(dossier.path()), 2u);
    EXPECT_TRUE(fs::exists(dossier / "historique.txt.lock"));
}

TEST(CoupeHistorique, CapsAndTheirCuts)
{
    struct Cas {
        std::optional<int32_t> tailleKo;
        int64_t limite;
    };
    // Without a record 500,000; otherwise the recorder check's range (100..100,000, default
    // 100,000) then at most 10,000 KB.
    for (const Cas& c : std::vector<Cas>{{std::nullopt, 500000},
                                         {100, 100000},
                                         {500, 500000},
                                         {1000, 1000000},
                                         {10000, 10000000},
                                         {100000, 10000000},
                                         {0, 10000000},
                                         {-4, 10000000},
                                         {99, 10000000}}) {
        SCOPED_TRACE(c.tailleKo ? *c.tailleKo : -999999);
        EXPECT_EQ(LimiteHistorique(c.tailleKo), c.limite);
    }

    // A cap too small for the usual margin keeps half of it.
    zr8::test::TempFolder dossier;
    const std::string avant = journalDe(59990);
    writeFile(dossier / "historique.txt", avant);
    ASSERT_TRUE(AjouteLigneHistorique(dossier.path(), ligneDe(60), 60000));
    EXPECT_TRUE(readFile(dossier / "historique.txt") == partieApres(avant + ligneDe(60), 60050 - 30000));
}

TEST(CoupeHistorique, CapFromTheRecorderFileOnDisk)
{
    zr8::test::TempFolder donnees;
    const fs::path fichier = donnees / "enregistreurs_v1.dat";
    EXPECT_EQ(TailleJournalEnregistreur(donnees.path()), std::nullopt);
    EXPECT_EQ(LimiteHistorique(TailleJournalEnregistreur(donnees.path())), 500000);

    std::string enregistrement(7805, '\0');
    enregistrement[3094] = char(0xD0); // 2,000 KB, little-endian
    enregistrement[3095] = char(0x07);
    writeFile(fichier, enregistrement.substr(0, 5000)); // no whole record: as without a file
    EXPECT_EQ(TailleJournalEnregistreur(donnees.path()), std::nullopt);
    writeFile(fichier, enregistrement + std::string(100, 'x'));
    EXPECT_EQ(TailleJournalEnregistreur(donnees.path()), 2000);
    EXPECT_EQ(LimiteHistorique(TailleJournalEnregistreur(donnees.path())), 2000000);
}
