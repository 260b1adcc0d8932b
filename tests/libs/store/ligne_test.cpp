/*
 * Checks how a history event becomes one line of text and how that line reaches historique.txt.
 * The first test formats lines with a fixed date and compares them whole; the others append to a
 * temporary folder through EcritHistorique or AjouteLigneHistorique. The folder used by
 * EcritHistorique is a global choice, so the tests that set it clear it again before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/cp1252.h"
#include "tests/support/temp_folder.h"
#include "libs/store/historique.h"

using zr8::ansi;

namespace {

const std::string Date = "05/03/2024 14:07:09";

struct CasLigne {
    const char* nom;
    std::string action;
    char code;
    std::string utilisateur;
    // 1 is written as the letter C and 2 as P; 0 and 3 leave the field empty, though its TAB
    // stays.
    int genre;
    std::string objet;
    std::string details;
    std::string attendu; // the line without the date field and its TAB
};

std::string cent(char c) { return std::string(100, c); }

} // namespace

TEST(LigneHistorique, FieldsInOrderEachFollowedByTabThenCrLf)
{
    // The NUL case gives the length 5 explicitly: built from the literal alone, the string would
    // already end at "ab" and the stop would not be tested.
    const std::vector<CasLigne> cas = {
        {"camera", ansi("Mouvement détecté"), 'E', "", 1, ansi("Entrée"), "",
         ansi("Mouvement détecté\tE\t\tC\tEntrée\t\t\r\n")},
        {"plan", "Logon", 'V', "paul", 2, "plan 1", ansi("Début"), ansi("Logon\tV\tpaul\tP\tplan 1\tDébut\t\r\n")},
        {"no kind 0", "a", 'V', "u", 0, "o", "d", "a\tV\tu\t\to\td\t\r\n"},
        {"no kind 3", "a", 'V', "u", 3, "o", "d", "a\tV\tu\t\to\td\t\r\n"},
        {"texts cut to 100", std::string(150, 'a'), 'E', std::string(101, 'u'), 1, std::string(200, 'o'),
         std::string(100, 'd'), cent('a') + "\tE\t" + cent('u') + "\tC\t" + cent('o') + "\t" + cent('d') + "\t\r\n"},
        {"tab and line ends blanked", "a\tb", 'V', "x\ry", 0, "c\nd", "e\r\nf", "a b\tV\tx y\t\tc d\te  f\t\r\n"},
        {"text stops at a NUL", std::string("ab\0cd", 5), 'V', "", 0, "", "", "ab\tV\t\t\t\t\t\r\n"},
    };
    for (const CasLigne& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string ligne = FormateLigneHistorique(Date, c.action, c.code, c.utilisateur, c.genre, c.objet, c.details);
        EXPECT_EQ(ligne, Date + "\t" + c.attendu);
        // Date, action, code, user, kind, object and details are seven fields with a TAB after
        // each. The count holds even for the text "a\tb", as a TAB inside a field becomes a blank.
        EXPECT_EQ(std::count(ligne.begin(), ligne.end(), '\t'), 7);
    }
}

TEST(LigneHistorique, EcritHistoriqueAppendsOneDatedLineToTheChosenFolder)
{
    zr8::test::TempFolder dossier;
    ChoisitDossierHistorique(dossier.path());
    EcritHistorique(ansi("Etat Caméra"), 'E', "", 1, "cam 1", "OK");
    EcritHistorique("Fin", 'V', "paul", 0, "", "");
    ChoisitDossierHistorique({});

    const std::string journal = zr8::test::readFile(dossier / "historique.txt");
    const std::string premiere = "\tEtat Cam\xC3\xA9ra\tE\t\tC\tcam 1\tOK\t\r\n"; // written for people in UTF-8
    const std::string seconde = "\tFin\tV\tpaul\t\t\t\t\r\n";
    // The dates come from the clock, so only their length of 19 and their separators can be
    // checked.
    ASSERT_EQ(journal.size(), 19 + premiere.size() + 19 + seconde.size());
    EXPECT_EQ(journal.substr(19, premiere.size()), premiere);
    // Skips the first date and line, then the 19 characters of the second date.
    EXPECT_EQ(journal.substr(19 + premiere.size() + 19), seconde);
    // "dd/mm/yyyy hh:nn:ss"
    for (size_t debut : {size_t(0), 19 + premiere.size()}) {
        std::string date = journal.substr(debut, 19);
        EXPECT_EQ(date[2], '/');
        EXPECT_EQ(date[5], '/');
        EXPECT_EQ(date[10], ' ');
        EXPECT_EQ(date[13], ':');
        EXPECT_EQ(date[16], ':');
    }
}

TEST(LigneHistorique, MissingFolderFailsQuietly)
{
    zr8::test::TempFolder dossier;
    // The missing folder is not created on the way: the append gives up and returns false.
    EXPECT_FALSE(AjouteLigneHistorique(dossier / "absent", "x\r\n", LimiteHistoriqueParDefaut));
    ChoisitDossierHistorique(dossier / "absent");
    EcritHistorique("a", 'E', "", 0, "", "");
    ChoisitDossierHistorique({});
    EXPECT_FALSE(std::filesystem::exists(dossier / "absent"));
}
