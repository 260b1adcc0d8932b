/*
 * Checks the two question functions without any window: ScriptedMessages records each request and
 * returns the answers queued for it. The first test looks at the request that is sent, the second
 * at how the reply is turned into 1, 2 or 3.
 */
#include <gtest/gtest.h>

#include "support/scripted_messages.h"
#include "libs/store/questions.h"

using zr8::test::ScriptedMessages;

TEST(Questions, EmptyCaptionsSelectTheDefaultOnes)
{
    ScriptedMessages boites;
    DemandeOuiNon("Titre", "Enregistrer ?", "", "");
    DemandeOuiNonAnnuler("Titre", "Enregistrer ?", "", "", "");
    // Each caption is defaulted on its own: the empty second one becomes "Non" while its
    // neighbours stay as given.
    DemandeOuiNonAnnuler("T", "X", "Sauver", "", "Rien");
    ASSERT_EQ(boites.shown.size(), 3u);
    EXPECT_EQ(boites.shown[0].legendes, (std::vector<std::string>{"Oui", "Non"}));
    EXPECT_EQ(TypeBoite(boites.shown[0].style), BoiteQuestionOuiNon);
    EXPECT_EQ(boites.shown[0].titre, "Titre");
    EXPECT_EQ(boites.shown[0].texte, "Enregistrer ?");
    EXPECT_EQ(boites.shown[1].legendes, (std::vector<std::string>{"Oui", "Non", "Annuler"}));
    EXPECT_EQ(TypeBoite(boites.shown[1].style), BoiteQuestionOuiNonAnnuler);
    EXPECT_EQ(boites.shown[2].legendes, (std::vector<std::string>{"Sauver", "Non", "Rien"}));
}

TEST(Questions, TheAnswerIsTheButtonChosenAndAnythingElseCountsAsNo)
{
    // Reply 3 counts only where there is a third button; with two buttons it becomes 2, like 0, 6
    // and -1.
    const struct {
        int reponse;
        int deuxBoutons;
        int troisBoutons;
    } cas[] = {
        {1, 1, 1}, {2, 2, 2}, {3, 2, 3}, {0, 2, 2}, {6, 2, 2}, {-1, 2, 2},
    };
    ScriptedMessages boites;
    for (const auto& c : cas) {
        // Two replies, one for each of the questions asked below.
        boites.answers = {c.reponse, c.reponse};
        EXPECT_EQ(DemandeOuiNon("", "", "", ""), c.deuxBoutons) << c.reponse;
        EXPECT_EQ(DemandeOuiNonAnnuler("", "", "", "", ""), c.troisBoutons) << c.reponse;
    }
}
