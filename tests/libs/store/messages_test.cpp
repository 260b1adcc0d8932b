/*
 * Checks where a message to the user ends up: in a box, in the messages memo, or in the journal
 * and trace files. ScriptedMessages takes the place of the boxes, records what would be shown and
 * gives prepared answers.
 */
#include <gtest/gtest.h>
#include <vector>

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "libs/store/etat_programme.h"
#include "libs/store/messages.h"

TEST(Messages, WithoutBoxBeforeTheWindowGoesToJournalAndTrace)
{
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv racine("ZR8_ROOT", dossier.path().string());
    zr8::test::ScriptedMessages boites;
    Etat().NomProgramme = "zozivezo";
    Etat().ModeDebug = 1;
    Etat().MemoMessagesCible = nullptr;
    // The final false asks for no box and there is no memo, so the text goes to the journal and,
    // as ModeDebug is 1, to the trace with its title.
    AfficheMessage("Sauvegarde OK", "Titre", 0, false);
    Etat().ModeDebug = 0;
    EXPECT_TRUE(boites.shown.empty());
    EXPECT_NE(zr8::test::readFile(dossier / "zozivezo.log").find(" Sauvegarde OK\n"), std::string::npos);
    EXPECT_NE(zr8::test::readFile(dossier / "zozivezo.txt").find(" Sauvegarde OK(Titre)\n"), std::string::npos);
}

TEST(Messages, BoxAndMemo)
{
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv racine("ZR8_ROOT", dossier.path().string());
    zr8::test::ScriptedMessages boites;
    std::vector<std::string> memo;
    Etat().MemoMessagesCible = [&](const std::string& l) { memo.push_back(l); };
    AfficheMessage("texte", "titre", 48, true);
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].style, 48);
    // A message shown in a box is not repeated in the memo.
    EXPECT_TRUE(memo.empty());
    AfficheErreurSysteme(2, "Ouverture", "t", 0, false);
    ASSERT_EQ(memo.size(), 1u);
    // Only the start is compared, since the system's wording of the error can differ.
    EXPECT_EQ(memo[0].rfind("Ouverture (errno 2: ", 0), 0u);
    Etat().MemoMessagesCible = nullptr;

    boites.answers = {zr8::ReponseNon, zr8::ReponseOui};
    EXPECT_FALSE(DemandeConfirmation("?", "t"));
    EXPECT_TRUE(DemandeConfirmation("?", "t"));
}
