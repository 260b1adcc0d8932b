/*
 * Checks the journal (.log) and the debug trace (.txt) that a program writes under the folder
 * named by ZR8_ROOT. Each test starts from the global Etat() as SetUp leaves it, calls
 * EcritJournal or EcritTrace, and reads the files back. The last tests cover the move of a full
 * journal to .001 and a journal that cannot be opened.
 */
#include <gtest/gtest.h>
#include <vector>

#include "platform/cp1252.h"
#include "tests/support/temp_folder.h"
#include "libs/store/etat_programme.h"
#include "libs/store/journal_programme.h"

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::writeFile;

class JournalProgramme : public ::testing::Test {
protected:
    zr8::test::TempFolder dossier;
    // Declared after dossier because it needs its path; members are destroyed in reverse order, so
    // the variable is put back before the folder goes.
    zr8::test::ScopedEnv racine{"ZR8_ROOT", dossier.path().string()};

    void SetUp() override
    {
        Etat().NomProgramme = "zozivezo";
        Etat().ModeDebug = 0;
        // Counted in thousands of bytes: 1000 gives the threshold of 1000000 that the two move
        // tests work around.
        Etat().TailleMaxJournalKo = 1000;
        Etat().MemoJournalCible = nullptr;
    }
    // Etat() outlives the test, and a lambda left in it would still refer to a vector that is
    // gone.
    void TearDown() override { Etat().MemoJournalCible = nullptr; }
};

TEST_F(JournalProgramme, NoTraceWithoutDebugMode)
{
    EXPECT_EQ(EcritTrace("rien"), 1);
    EXPECT_FALSE(fs::exists(dossier / "zozivezo.txt"));
    Etat().ModeDebug = 1;
    EXPECT_EQ(EcritTrace(zr8::ansi("mode debug activé")), 1);
    std::string trace = readFile(dossier / "zozivezo.txt");
    EXPECT_NE(trace.find(" mode debug activé\n"), std::string::npos); // UTF-8 for people
}

TEST_F(JournalProgramme, LineLayoutAndMemoCopy)
{
    std::vector<std::string> memo;
    Etat().MemoJournalCible = [&](const std::string& l) { memo.push_back(l); };
    EXPECT_EQ(EcritJournal(zr8::ansi("Début application")), 1);
    std::string journal = readFile(dossier / "zozivezo.log");
    // "dd/mm/yyyy hh:mm:ss text\n"
    ASSERT_EQ(journal.size(), 20 + 18 + 1u); // "é" in two bytes: the journal is UTF-8
    EXPECT_EQ(journal[2], '/');
    EXPECT_EQ(journal[10], ' ');
    // The literal is split because "b" is a hex digit and would be read as part of the escape
    // before it.
    EXPECT_EQ(journal.substr(20), "D\xC3\xA9" "but application\n");
    EXPECT_EQ(memo, std::vector<std::string>{zr8::ansi("Début application")});
}

TEST_F(JournalProgramme, MovedAsideAtOneMillionBytes)
{
    writeFile(dossier / "zozivezo.log", std::string(999999, 'a'));
    writeFile(dossier / "zozivezo.001", "ancien");
    // The size is looked at before the write: 999999 is still under the threshold, so the line
    // joins the same file and takes it to 999999 + 20 + 8 = 1000027 bytes.
    EXPECT_EQ(EcritJournal("ligne 1"), 1);
    EXPECT_GT(fs::file_size(dossier / "zozivezo.log"), 1000000u);
    EXPECT_EQ(readFile(dossier / "zozivezo.001"), "ancien");

    // Now the file is over the threshold: it replaces the older .001, and this line opens a new
    // journal.
    EXPECT_EQ(EcritJournal("ligne 2"), 1);
    std::string precedent = readFile(dossier / "zozivezo.001");
    EXPECT_EQ(precedent.size(), 999999u + 20 + 8);
    EXPECT_NE(precedent.find("ligne 1\n"), std::string::npos);
    std::string courant = readFile(dossier / "zozivezo.log");
    EXPECT_EQ(courant.substr(20), "ligne 2\n");
}

TEST_F(JournalProgramme, ExactlyTheThresholdIsMovedBeforeTheLine)
{
    writeFile(dossier / "zozivezo.log", std::string(1000000, 'b'));
    EXPECT_EQ(EcritJournal("suite"), 1);
    EXPECT_EQ(fs::file_size(dossier / "zozivezo.001"), 1000000u);
    EXPECT_EQ(readFile(dossier / "zozivezo.log").substr(20), "suite\n");
}

TEST_F(JournalProgramme, UnwritableFolderGivesZero)
{
    fs::create_directory(dossier / "zozivezo.log"); // a folder where the file should be
    EXPECT_EQ(EcritJournal("x"), 0);
}
