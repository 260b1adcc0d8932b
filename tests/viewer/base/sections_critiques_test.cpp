// The viewer's locks with short waits, traced when DEBUG is on.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/attente.h"
#include "support/temp_folder.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/base/trace_visu.h"
#include "libs/store/historique.h"

namespace {

using zr8::test::readFile;

// Each test gets a folder of its own as program root and runtime directory. Debug mode is set
// first, because the tests below detect a wait that ran out by reading the trace files.
class Verrous : public ::testing::Test {
protected:
    Verrous() : racine_("ZR8_ROOT", dossier.path().string()), runtime_("ZR8_RUNTIME_DIR", (dossier / "run").string())
    {
        Visu().Mots.ModeDebug = 1;
        ChoisitDossierHistorique(dossier.path());
        CreeSemaphores({.Unitaire = 20, .Principal = 20, .DX = 20, .Parler = 20});
    }
    ~Verrous() override
    {
        FermeSemaphores();
        Visu().Mots.ModeDebug = 0;
    }
    std::string Trace(int n) { return readFile(FichierTrace(n)); }

    // Built before the two environment overrides, which take their values from it: members are
    // constructed in declaration order, so moving it below them would read an unbuilt folder.
    zr8::test::TempFolder dossier;

private:
    zr8::test::ScopedEnv racine_, runtime_;
};

TEST_F(Verrous, PaneIndexesOutsideTheTableAnswerAtOnce)
{
    EXPECT_EQ(EntreSectionCritiqueUnitaire(121), -1);
    EXPECT_EQ(EntreSectionCritiqueUnitaire(-1), -1);
    QuitteSectionCritiqueUnitaire(121);
    QuitteSectionCritiqueUnitaire(-1);
    // 120 is the last pane index accepted and 121 the first refused.
    EXPECT_EQ(EntreSectionCritiqueUnitaire(120), 0);
    QuitteSectionCritiqueUnitaire(120);
    // The fixture's destructor closes the locks again after this, so closing has to tolerate a
    // second call.
    FermeSemaphores();
    EXPECT_EQ(EntreSectionCritiqueUnitaire(3), -1) << "a lock that does not exist";
    EXPECT_EQ(EntreSectionCritique(), -1);
    EXPECT_EQ(EntreSectionCritiqueDX(), -1);
    EXPECT_EQ(EntreSectionCritiqueParler(), -1);
    EXPECT_TRUE(std::filesystem::exists(dossier / "run" / "SEM_QUELVOZR8"));
}

TEST_F(Verrous, APaneWaiterTracesEachTimeOutAndGoesOnOnlyAfterTheLeave)
{
    ASSERT_EQ(EntreSectionCritiqueUnitaire(5), 0);
    std::atomic<bool> entre{false};
    std::thread attente([&] {
        EXPECT_EQ(EntreSectionCritiqueUnitaire(5), 0);
        entre = true;
        QuitteSectionCritiqueUnitaire(5);
    });
    // The trace proves that the thread has started and timed out at least once; without this wait,
    // the check that it has not entered could pass before it ran.
    EXPECT_TRUE(zr8::test::waitUntil([&] { return Trace(5).find("Timeout SectionCritiqueUnitaire") != std::string::npos; }));
    EXPECT_FALSE(entre) << "the waiter never runs unguarded";
    std::thread([] { QuitteSectionCritiqueUnitaire(5); }).join(); // a thread that does not hold it
    EXPECT_FALSE(entre);
    QuitteSectionCritiqueUnitaire(5);
    attente.join();
    EXPECT_TRUE(entre);
}

TEST_F(Verrous, LocksAreRecursiveForTheirHolder)
{
    EXPECT_EQ(EntreSectionCritique(), 0);
    // Two entries need two leaves, so after the first leave another thread must still time out.
    EXPECT_EQ(EntreSectionCritique(), 0);
    QuitteSectionCritique();
    std::atomic<bool> entre{false};
    std::thread attente([&] {
        EXPECT_EQ(EntreSectionCritique(), 0);
        entre = true;
        QuitteSectionCritique();
    });
    // The line end in the searched text keeps the longer pane and DX messages from matching.
    EXPECT_TRUE(zr8::test::waitUntil([&] { return Trace(0).find("Timeout SectionCritique\r\n") != std::string::npos; }));
    EXPECT_FALSE(entre) << "held once more";
    QuitteSectionCritique();
    attente.join();
    EXPECT_TRUE(entre);
}

TEST_F(Verrous, TheDirectXLockRefusesAfterItsWait)
{
    ASSERT_EQ(EntreSectionCritiqueDX(), 0);
    // This lock answers -1 once its wait runs out, where the pane lock traces and waits again. The
    // leave before it comes from a thread that holds nothing, so it must not free the lock.
    std::thread([] {
        QuitteSectionCritiqueDX();
        EXPECT_EQ(EntreSectionCritiqueDX(), -1);
    }).join();
    EXPECT_NE(Trace(0).find("Timeout SectionCritique DX\r\n"), std::string::npos);
    QuitteSectionCritiqueDX();
    std::thread([] {
        EXPECT_EQ(EntreSectionCritiqueDX(), 0);
        QuitteSectionCritiqueDX();
    }).join();
}

TEST_F(Verrous, TheJournalLockIsTheJournalFileLock)
{
    EXPECT_EQ(EntreSectionCritiqueJournal(), 0);
    EXPECT_EQ(EntreSectionCritiqueJournal(), 0) << "the holder does not wait on itself";
    std::atomic<bool> ecrit{false};
    std::thread ecrivain([&] {
        EcritHistorique("Action", 'V', "agent", 0, "", "");
        ecrit = true;
    });
    // The lock was entered twice, so this first leave must still keep the writer out.
    QuitteSectionCritiqueJournal();
    EXPECT_FALSE(ecrit) << "the writer waits for the lock";
    QuitteSectionCritiqueJournal();
    ecrivain.join();
    EXPECT_NE(readFile(dossier / "historique.txt").find("Action\t"), std::string::npos);
    QuitteSectionCritiqueJournal(); // not held: nothing
}

} // namespace
