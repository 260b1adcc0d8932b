/*
 * Exercises a table of numbered texts: ChargeLangues fills it from one column of langues.csv, and
 * the other functions answer from it by numbers counted from 1. The table outlives each call and
 * is shared by the process, so every test loads its own contents through charge. TearDown then
 * loads from a missing folder, which leaves the table empty for the next test.
 */
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "viewer/base/langues.h"
#include "viewer/base/langues_message.h"

using zr8::ansi;
using zr8::test::TempFolder;
using zr8::test::writeFile;

namespace {

// Loads `contenu` as the table of a fresh folder, under the file name given.
class TableLangue : public ::testing::Test {
protected:
    // The file name can be changed to test how the file is looked up.
    void charge(const std::string& contenu, int colonne, const std::string& nom = "langues.csv")
    {
        writeFile(dossier / nom, contenu);
        ChargeLangues(colonne, dossier.path());
    }
    std::string texte(int numero)
    {
        // Filled beforehand, so a call that answers 0 without writing shows up as this word and
        // not as an empty text.
        std::string s = "inchangé";
        EXPECT_EQ(TexteLangue(numero, s), 0) << numero;
        return s;
    }
    void TearDown() override { ChargeLangues(0, dossier / "absent"); }

    TempFolder dossier;
};

} // namespace

TEST_F(TableLangue, NumbersOutsideTheTableAnswerMinusOneAndLeaveTheTextAlone)
{
    charge("un\r\ndeux\r\ntrois\r\n", 0);
    ASSERT_EQ(NbTextesLangue(), 3);
    // The numbers just outside the valid range 1 to 3, and a negative one. The caller's text must
    // survive, so it can serve as a default.
    for (int numero : {0, -1, 4}) {
        std::string s = "garde";
        EXPECT_EQ(TexteLangue(numero, s), -1) << numero;
        EXPECT_EQ(s, "garde");
    }
    EXPECT_EQ(texte(1), "un");
    EXPECT_EQ(texte(3), "trois");
}

TEST_F(TableLangue, ColumnsLineEndsAndLongLines)
{
    struct Cas {
        const char* nom;
        std::string contenu;
        int colonne;
        std::vector<std::string> attendus;
    };
    const std::string six100(600, 'x');
    const std::vector<Cas> cas = {
        {"column 2 of lines of two and four columns", "fr;en\r\nfr;en;de;it\r\n", 2, {"???", "de"}},
        {"column 0 stops at the first separator", "fr;en\r\n;en\r\n", 0, {"fr", ""}},
        {"LF and CR LF give the same texts", "a;b\nc;d\r\ne;f", 1, {"b", "d", "f"}},
        {"an empty line is an empty text, not the end", "a\r\n\r\nb\r\n", 0, {"a", "", "b"}},
        {"an empty line has no column 1", "a;b\r\n\r\nc;d\r\n", 1, {"b", "???", "d"}},
        {"texts are cut to 100 characters", std::string(150, 't') + ";x\r\n", 0, {std::string(100, 't')}},
        {"a line of 600 characters counts twice", "avant\r\n" + six100 + "\r\napres\r\n", 0,
         {"avant", std::string(100, 'x'), std::string(100, 'x'), "apres"}},
        {"a line of 499 characters then its line end alone", std::string(499, 'y') + "\r\nz\r\n", 0,
         {std::string(100, 'y'), "", "z"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        charge(c.contenu, c.colonne);
        // Each load replaces the table of the previous case, so the count must match before the
        // texts are compared.
        ASSERT_EQ(NbTextesLangue(), int(c.attendus.size()));
        for (size_t i = 0; i < c.attendus.size(); ++i)
            EXPECT_EQ(texte(int(i) + 1), c.attendus[i]) << "text " << i + 1;
    }
}

TEST_F(TableLangue, LongLineShiftsTheNumbersOfTheLaterTexts)
{
    // Column 1 of a 600-character line: the first read holds it, the second read has no ";".
    charge("a;A\r\n" + std::string(300, 'x') + ";" + std::string(299, 'y') + "\r\nb;B\r\n", 1);
    // The first read takes 300 x, the separator and 198 y, 499 characters in all. The remaining
    // 101 y form a text of their own without a column 1, so "B" moves from number 3 to 4.
    ASSERT_EQ(NbTextesLangue(), 4);
    EXPECT_EQ(texte(2), std::string(100, 'y'));
    EXPECT_EQ(texte(3), "???");
    EXPECT_EQ(texte(4), "B");
}

TEST_F(TableLangue, AccentedTextsStayWindows1252)
{
    charge(ansi("Mosaïques;Mosaics\r\nRéglage;Settings\r\n"), 0);
    // The text comes out in the file's own bytes; converting it for display is left to the caller,
    // as on the next line.
    EXPECT_EQ(texte(1), ansi("Mosaïques"));
    EXPECT_EQ(zr8::cp1252ToUtf8(texte(2)), "Réglage");
}

TEST_F(TableLangue, FileFoundWithoutRegardToCaseAndMissingFileGivesNoTable)
{
    charge("un\r\n", 0, "Langues.CSV");
    EXPECT_EQ(texte(1), "un");

    std::filesystem::remove(dossier / "Langues.CSV");
    // Loading again after the file is gone must also drop the texts read before.
    ChargeLangues(0, dossier.path());
    std::string s = "garde";
    EXPECT_EQ(NbTextesLangue(), 0);
    EXPECT_EQ(TexteLangue(1, s), -1);
    EXPECT_EQ(s, "garde");
}

TEST_F(TableLangue, MessageBoxOnlyWhenItsTextExists)
{
    charge(ansi("Voulez-vous quitter ?\r\n"), 0);
    zr8::test::ScriptedMessages boites;
    // One answer for two calls: the second call must return without showing a box.
    boites.answers = {zr8::ReponseNon};

    EXPECT_EQ(MessageLangue(1, zr8::BoiteOuiNon), zr8::ReponseNon);
    // There is no text 2, and the distinct answer keeps this apart from a real "no".
    EXPECT_EQ(MessageLangue(2, zr8::BoiteOuiNon), zr8::ReponseAucune);

    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, ansi("Voulez-vous quitter ?"));
    EXPECT_EQ(boites.shown[0].titre, "quelvoZR8");
    EXPECT_EQ(boites.shown[0].style, zr8::BoiteOuiNon);
    // The text's number is passed on with the box, beside its text.
    EXPECT_EQ(boites.shown[0].numeroMessage, 1);
}
