// The set's lock and the completion of a stopped commit, as every program meets them before it
// loads: a completion that fails keeps its marker, a commit in progress is waited for within a
// bound, and a commit waits for a program that loads.
#include <gtest/gtest.h>

#include "tests/support/fake_clock.h"
#include "tests/support/temp_folder.h"
#include "libs/store/ensemble_fichiers.h"
#include "libs/store/verrou_ensemble.h"

namespace {

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::writeFile;

class Ensemble : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeFile(dossier / "a.dat", "ancien a");
        writeFile(dossier / "b.dat", "ancien b");
    }
    void TearDown() override { zr8::setClock(nullptr); }

    // A commit stopped after its marker: both new files still beside their targets.
    void commitArrete()
    {
        writeFile(dossier / "a.dat.AAAAAA", "nouveau a");
        writeFile(dossier / "b.dat.BBBBBB", "nouveau b");
        writeFile(MarqueurEnsemble(dossier), "a.dat.AAAAAA\ta.dat\r\nb.dat.BBBBBB\tb.dat\r\n");
    }

    zr8::test::TempFolder racine;
    const fs::path dossier = racine.path();
};

TEST_F(Ensemble, AStoppedCommitIsCompletedAndAFailedCompletionKeepsItsMarker)
{
    commitArrete();
    // b.dat cannot take a file: the completion fails there and says which file.
    fs::remove(dossier / "b.dat");
    fs::create_directories(dossier / "b.dat" / "x");
    {
        const VerrouEnsemble ensemble(dossier);
        EXPECT_EQ(ensemble.etat(), EtatEnsemble::NonTermine);
        EXPECT_EQ(ensemble.echec().fichier, dossier / "b.dat");
        EXPECT_NE(ensemble.echec().erreur, 0);
        EXPECT_NE(ensemble.texte().find("b.dat"), std::string::npos) << ensemble.texte();
    }
    EXPECT_TRUE(fs::exists(MarqueurEnsemble(dossier)));
    EXPECT_TRUE(fs::exists(dossier / "b.dat.BBBBBB"));

    // Once the target can take it, the next load completes the set.
    fs::remove_all(dossier / "b.dat");
    {
        const VerrouEnsemble ensemble(dossier);
        EXPECT_EQ(ensemble.etat(), EtatEnsemble::Termine);
        EXPECT_FALSE(ensemble.texte().empty());
    }
    EXPECT_EQ(readFile(dossier / "a.dat"), "nouveau a");
    EXPECT_EQ(readFile(dossier / "b.dat"), "nouveau b");
    EXPECT_FALSE(fs::exists(MarqueurEnsemble(dossier)));
    for (const fs::path& d : {dossier, dossier / "absent"}) {
        const VerrouEnsemble entier(d);
        EXPECT_EQ(entier.etat(), EtatEnsemble::Entier) << d;
        EXPECT_TRUE(entier.texte().empty()) << d;
    }
}

TEST_F(Ensemble, AMarkerOfNamesOutsideTheFolderMovesNothing)
{
    writeFile(dossier / "x.dat.AAAAAA", "autre");
    writeFile(MarqueurEnsemble(dossier), "../a.dat.AAAAAA\t../a.dat\r\nx.dat.AAAAAA\ta.dat\r\nsans tabulation\r\n");
    const VerrouEnsemble ensemble(dossier);
    EXPECT_EQ(ensemble.etat(), EtatEnsemble::Termine);
    EXPECT_EQ(readFile(dossier / "a.dat"), "ancien a");
    EXPECT_TRUE(fs::exists(dossier / "x.dat.AAAAAA"));
}

// Another process's lock, held while a program loads or a commit waits: the wait ends at its
// bound on the process clock, and neither side touches the files.
TEST_F(Ensemble, TheWaitForTheLockIsBoundedOnBothSides)
{
    zr8::test::FakeClock horloge;
    zr8::setClock(&horloge);
    commitArrete();
    const VerrouFichier autre(dossier, {}, CibleVerrou::Dossier);
    ASSERT_TRUE(autre.tenu());
    const int64_t debut = horloge.nowMs();
    {
        const VerrouEnsemble ensemble(dossier, std::chrono::milliseconds(5000));
        EXPECT_EQ(ensemble.etat(), EtatEnsemble::Occupe);
        EXPECT_FALSE(ensemble.texte().empty());
    }
    EXPECT_GE(horloge.nowMs() - debut, 5000);
    EXPECT_TRUE(fs::exists(MarqueurEnsemble(dossier))); // not completed under another's lock

    fs::remove(MarqueurEnsemble(dossier));
    EnsembleFichiers ensemble(dossier, std::chrono::milliseconds(5000));
    ASSERT_TRUE(ensemble.Prepare(dossier / "a.dat", "nouveau a"));
    EXPECT_FALSE(ensemble.Valide());
    ASSERT_EQ(ensemble.Echecs().size(), 1u);
    EXPECT_EQ(ensemble.Echecs()[0].fichier, dossier);
    EXPECT_EQ(readFile(dossier / "a.dat"), "ancien a");
}

// A file that cannot be prepared fails the whole set: nothing is renamed, no temporary file stays.
TEST_F(Ensemble, AFileThatCannotBePreparedCommitsNothing)
{
    fs::create_directories(dossier / "c.dat" / "x");
    {
        EnsembleFichiers ensemble(dossier);
        ASSERT_TRUE(ensemble.Prepare(dossier / "a.dat", "nouveau a"));
        EXPECT_FALSE(ensemble.Prepare(dossier / "c.dat", "nouveau c"));
        ASSERT_TRUE(ensemble.Prepare(dossier / "b.dat", "nouveau b"));
        ensemble.RetireApres(dossier / "b.dat");
        EXPECT_FALSE(ensemble.Valide());
        ASSERT_EQ(ensemble.Echecs().size(), 1u);
        EXPECT_EQ(ensemble.Echecs()[0].fichier, dossier / "c.dat");
        EXPECT_EQ(ensemble.Echecs()[0].erreur, EISDIR);
        EXPECT_FALSE(ensemble.Entame());
    }
    EXPECT_EQ(readFile(dossier / "a.dat"), "ancien a");
    EXPECT_EQ(readFile(dossier / "b.dat"), "ancien b");
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier))
        noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"a.dat", "b.dat", "c.dat"}));
}

// A rename that fails once the marker is on disk cannot be undone: the marker and the files not
// yet renamed stay, the commit says so, and the next load completes the new set.
TEST_F(Ensemble, ARenameThatFailsAfterTheMarkerLeavesTheSetToBeCompleted)
{
    {
        EnsembleFichiers ensemble(dossier);
        ASSERT_TRUE(ensemble.Prepare(dossier / "a.dat", "nouveau a"));
        ASSERT_TRUE(ensemble.Prepare(dossier / "b.dat", "nouveau b"));
        int renommes = 0;
        EXPECT_FALSE(ensemble.Valide([&renommes](const char* de, const char* vers) {
            if (renommes++ == 1) {
                errno = EIO;
                return -1;
            }
            return std::rename(de, vers);
        }));
        EXPECT_TRUE(ensemble.Entame());
        ASSERT_EQ(ensemble.Echecs().size(), 1u);
        EXPECT_EQ(ensemble.Echecs()[0].fichier, dossier / "b.dat");
        EXPECT_EQ(ensemble.Echecs()[0].erreur, EIO);
    }
    EXPECT_EQ(readFile(dossier / "b.dat"), "ancien b");
    EXPECT_TRUE(fs::exists(MarqueurEnsemble(dossier)));
    const VerrouEnsemble lecture(dossier);
    EXPECT_EQ(lecture.etat(), EtatEnsemble::Termine);
    EXPECT_EQ(readFile(dossier / "a.dat"), "nouveau a");
    EXPECT_EQ(readFile(dossier / "b.dat"), "nouveau b");
}

} // namespace
