// The keypad and measures lines without widgets: the hand-off files as reads of a fixed buffer,
// the side-file records, the captions and the edit of one numbered measures line.
#include <gtest/gtest.h>

#include "viewer/shell/donnees/garde_messages.h"
#include "viewer/shell/donnees/lignes_clavier.h"
#include "viewer/shell/donnees/lignes_mesures.h"
#include "viewer/shell/donnees/rejeu_claviers.h"
#include "viewer/shell/donnees/rejeu_mesures.h"

namespace {

// Feeds literal strings to the line readers and writers behind the keypad and measures windows and
// compares the results exactly, with no file on disk. Most tests walk a table of cases whose name
// or input is printed on failure. Hand-off readers get a whole file's content and record readers a
// single record. The memo edit and the message guard carry state from one call to the next, so the
// order of their steps is part of what is tested.
TEST(LignesClavier, TheLastCompleteLineCountsFieldByField)
{
    // Each ';' found commits one field, so a cut line overwrites just the fields it closes: after
    // line A, "CLAVIER;B;b1;b2" gives B and b1 but keeps a2. In the 299-character case the first
    // read holds "CLAVIER;A;" and 289 x, which closes the name alone, and the rest has no keyword.
    struct Cas {
        const char* nom;
        std::string contenu;
        EvenementClavier attendu;
    } cas[] = {
        {"two points", "CLAVIER;A;a1;a2;\r\nCLAVIER;B;b1;b2;\r\n", {"B", "b1", "b2"}},
        {"keyword inside the line", "x.x CLAVIER;A;a1;a2;", {"A", "a1", "a2"}},
        {"no third ';' keeps the second text", "CLAVIER;A;a1;a2;\r\nCLAVIER;B;b1;b2", {"B", "b1", "a2"}},
        {"no second ';': the name only", "CLAVIER;A;a1;a2;\r\nCLAVIER;B;b1", {"B", "a1", "a2"}},
        {"no keyword, no name", "CLAVIER;A;a1;a2;\r\nCLAVIER\r\nautre;\r\n", {"A", "a1", "a2"}},
        {"widths 20, 40, 40",
         "CLAVIER;" + std::string(25, 'n') + ";" + std::string(45, 'u') + ";" + std::string(41, 'd') + ";",
         {std::string(20, 'n'), std::string(40, 'u'), std::string(40, 'd')}},
        {"a line past 299 characters is read in two", "CLAVIER;A;" + std::string(300, 'x') + ";y;\r\n",
         {"A", "", ""}},
        {"empty", "", {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LitFichierClavierTexte(c.contenu), c.attendu) << c.nom;
}

TEST(LignesClavier, PlaybackLineAndCaptions)
{
    EXPECT_EQ(LigneClavierLecture({std::string(22, 'n'), "Code 1234", "Ouverte"}),
              "CLAVIER;" + std::string(20, 'n') + ";Code 1234;Ouverte;");
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026. tm_isdst = -1
    // lets mktime settle summer time, which keeps the hour at 09 in the local zone.
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 4;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    t.tm_isdst = -1;
    // The title is Windows-1252 text: \xE0 is the single byte for "à", not a UTF-8 sequence.
    EXPECT_EQ(TitreClavierLive(std::mktime(&t)), "le 04/12/2026 \xE0 09:05:07");
    PositionLecture p;
    p.DateMagneto = "14-12-2026";
    p.Heure = 10;
    p.Minute = 7;
    p.Seconde = 33;
    EXPECT_EQ(TitreClavierLecture(p), "le 14-12-2026 \xE0 10:07:33");
}

TEST(LignesClavier, SideFileRecords)
{
    // The leading "032500" is read as the number 32500. The last text needs its closing ';',
    // otherwise the whole record is refused instead of being kept in part.
    const auto r = LitRecordClavier("032500 Porte A;Code 1234;Ouverte;");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->temps, 32500);
    EXPECT_EQ(r->evenement, (EvenementClavier{"Porte A", "Code 1234", "Ouverte"}));
    EXPECT_FALSE(LitRecordClavier("032500 Porte A;Code 1234;Ouverte"));
    EXPECT_FALSE(LitRecordClavier("0325"));
}

TEST(LignesMesures, TheHandOffFile)
{
    // The file numbers lines from 1 and the result from 0, so 2 gives 1 and 0 gives -1. An absent
    // number stays nullopt, distinct from -1, and a number without its closing ';' counts as
    // absent.
    struct Cas {
        const char* nom;
        std::string contenu;
        std::optional<int32_t> ligne;
        std::optional<std::string> texte;
    } cas[] = {
        {"one line", "ZR8_MESURES;5;2;21,5 C;\r\n", 1, "21,5 C"},
        {"the last line counts", "ZR8_MESURES;5;2;a;\r\nZR8_MESURES;5;3;b;\r\n", 2, "b"},
        {"no text's ';' keeps the text", "ZR8_MESURES;5;2;a;\r\nZR8_MESURES;5;3;b\r\n", 2, "a"},
        {"line 0", "ZR8_MESURES;5;0;x;", -1, "x"},
        {"no line number", "ZR8_MESURES;5;2", std::nullopt, std::nullopt},
        {"no keyword", "MESURES;5;2;a;", std::nullopt, std::nullopt},
        {"1,450 characters cut to 1,400", "ZR8_MESURES;5;1;" + std::string(1450, 'x') + ";", 0,
         std::string(1400, 'x')},
    };
    for (const Cas& c : cas) {
        const LigneMesures l = LitFichierMesuresTexte(c.contenu);
        EXPECT_EQ(l.Ligne, c.ligne) << c.nom;
        EXPECT_EQ(l.Texte, c.texte) << c.nom;
    }
}

TEST(LignesMesures, TheMemoEdit)
{
    // k is the zero-based line to write, and memo the whole text expected after the step. Missing
    // lines before k are filled with a single space, and k = -1 empties the memo.
    struct Pas {
        int32_t k;
        std::string texte;
        std::string memo;
    };
    struct Cas {
        const char* nom;
        std::vector<Pas> pas;
    } cas[] = {
        {"line 3 then line 1", {{2, "trois", " \n \ntrois"}, {0, "un", "un\n \ntrois"}}},
        {"line 0 empties, then line 2", {{0, "a", "a"}, {-1, " ", ""}, {1, "deux", " \ndeux"}}},
        {"replaced in place", {{0, "a", "a"}, {1, "b", "a\nb"}, {0, "c", "c\nb"}}},
    };
    for (const Cas& c : cas) {
        std::string memo;
        for (const Pas& p : c.pas) {
            memo = EditeLigneMesures(memo, p.k, p.texte);
            EXPECT_EQ(memo, p.memo) << c.nom;
        }
    }
    // Within 4,999 characters: a long text is cut, a far line is dropped at once.
    EXPECT_EQ(EditeLigneMesures("a", 1, std::string(6000, 'x')).size(), LongueurMaxMemoMesures);
    // 4000 characters plus 499 fillers of 2 make 4998; one more would pass 4999, so "loin" is
    // never written.
    const std::string plein(4000, 'y');
    std::string blancs;
    for (int i = 0; i < 499; ++i)
        blancs += "\n ";
    EXPECT_EQ(EditeLigneMesures(plein, 2'000'000'000, "loin"), plein + blancs) << "blank lines while they fit";
    EXPECT_LE(EditeLigneMesures(std::string(4999, 'z'), 2'000'000'000, "loin").size(), LongueurMaxMemoMesures);
}

TEST(LignesMesures, SideFileRecords)
{
    // Unlike the hand-off reader, this one keeps the line number as written: 2 stays 2 and -3
    // stays -3. An empty text becomes one space, and 1600 characters are cut to 1499.
    struct Cas {
        std::string record;
        std::optional<int32_t> ligne;
        std::string texte;
    } cas[] = {
        {"001000 5;2;21,5 C;", 2, "21,5 C"},
        {"001000;0;", 0, " "},
        {"001000;-3;", -3, " "},
        {"001000 5;2;sans fin", std::nullopt, ""},
        {"001000 5;2", std::nullopt, ""},
        {"001000 5;1;" + std::string(1600, 'x') + ";", 1, std::string(1499, 'x')},
    };
    for (const Cas& c : cas) {
        const auto r = LitRecordMesure(c.record);
        ASSERT_EQ(r.has_value(), c.ligne.has_value()) << c.record;
        if (!r)
            continue;
        EXPECT_EQ(r->temps, 1000);
        EXPECT_EQ(r->ligne, *c.ligne);
        EXPECT_EQ(r->texte, c.texte);
    }
    EXPECT_EQ(ContenuMesuresLecture(5, 2, "21,5 C"), "ZR8_MESURES;5;2;21,5 C;");
}

TEST(GardeMessages, OneToNineteenMillisecondsAfterTheLastOneAreIgnored)
{
    // A refused message does not move the reference: 1039 is 19 ms after 1020 and refused, yet
    // 1040 passes because it is still measured from 1020.
    GardeMessages g{1000};
    EXPECT_FALSE(g.Accepte(1010));
    EXPECT_TRUE(g.Accepte(1000)) << "the same millisecond";
    EXPECT_TRUE(g.Accepte(1020));
    EXPECT_FALSE(g.Accepte(1039)) << "counted from the last handled one";
    EXPECT_TRUE(g.Accepte(1040));
}

} // namespace
