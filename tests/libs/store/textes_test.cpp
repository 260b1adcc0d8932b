/*
 * Pins down the text helpers with small input and result pairs, mostly at the edges: empty text,
 * counts out of range, numbers that do not parse. The helpers are called directly and no state is
 * carried from one test to the next. Accented texts go through zr8::ansi first.
 */
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "libs/store/textes.h"

TEST(Textes, ExtraitChamp)
{
    struct Cas { const char* s; const char* sep; int n; const char* attendu; };
    // Fields are numbered from 1 and empty ones count, so "a;;c" has three. A number below 1 or
    // past the last field gives the same empty text as an empty field.
    const Cas cas[] = {
        {"a;;c", ";", 1, "a"},   {"a;;c", ";", 2, ""},  {"a;;c", ";", 3, "c"},
        {"a;;c", ";", 4, ""},    {"a;;c", ";", 0, ""},  {"a;;c", ";", -1, ""},
        {"abc", ";", 1, "abc"},  {"abc", ";", 2, ""},   {"", ";", 1, ""},
        {"x\r\ny\r\nz", "\r\n", 3, "z"}, {"1.2.3", ".", 4, ""}, {"a;b;", ";", 3, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ExtraitChamp(c.s, c.sep, c.n), c.attendu) << c.s << " " << c.n;
}

TEST(Textes, GaucheDroite)
{
    EXPECT_EQ(ExtraitDroite("abc", 5), "abc");
    EXPECT_EQ(ExtraitDroite("abc", 2), "bc");
    EXPECT_EQ(ExtraitDroite("abc", 0), "");
    EXPECT_EQ(ExtraitGauche("abc", 0), "");
    EXPECT_EQ(ExtraitGauche("abc", -2), "");
    EXPECT_EQ(ExtraitGauche("abc", 2), "ab");
    EXPECT_EQ(ExtraitGauche("abc", 9), "abc");
    EXPECT_EQ(ExtraitGauche("", 3), "");
}

TEST(Textes, Entiers)
{
    EXPECT_EQ(TexteEnEntier(" 42 "), 42);
    EXPECT_EQ(TexteEnEntier("\t-42\r\n"), -42);
    // The whole text must be a number: "4x" gives 0 and not 4.
    EXPECT_EQ(TexteEnEntier("4x"), 0);
    EXPECT_EQ(TexteEnEntier(""), 0);
    EXPECT_EQ(TexteEnEntierDefaut("", 7), 7);
    EXPECT_EQ(TexteEnEntierDefaut("99999999999", 7), 7);
}

TEST(Textes, Remplacements)
{
    EXPECT_EQ(NomFichierValide("a:b?c\\d/e*f'g\"h<i>j|k"), "a b c d e f g h i j k");
    EXPECT_EQ(RemplaceCaracteres("dit \"oui\"", "\"", "_"), "dit _oui_");
    // A search text of three characters, or of none, leaves the text as it was.
    EXPECT_EQ(RemplaceCaracteres("abcabc", "abc", "a"), "abcabc");
    EXPECT_EQ(RemplaceCaracteres("", "abc", "x"), "");
    EXPECT_EQ(RemplaceCaracteres("abc", "", "x"), "abc");
    EXPECT_EQ(RemplaceCaracteres("a-b", "-", ""), "ab");
    EXPECT_EQ(RemplaceCaracteres("aa", "a", "xa"), "xaxa"); // ends even when the replacement holds the character
}

TEST(Textes, AjouteElementListe)
{
    std::string liste;
    // The separator goes between elements: none before the first, and none when the added element
    // is empty.
    for (std::string e : {"Adresse IP", "Modèle", "N° de voie"})
        liste = AjouteElementListe(liste, zr8::ansi(e), "\r\n");
    EXPECT_EQ(liste, zr8::ansi("Adresse IP\r\nModèle\r\nN° de voie"));
    EXPECT_EQ(AjouteElementListe("a", "", ";"), "a");
}

TEST(Textes, MemeAdresseIp)
{
    // Parts are compared as numbers, so 001 equals 1; a missing part or an unreadable one counts
    // as 0.
    EXPECT_TRUE(MemeAdresseIp("192.168.1.10", "192.168.001.010"));
    EXPECT_TRUE(MemeAdresseIp("10.0.0", "10.0.0.0"));
    EXPECT_TRUE(MemeAdresseIp("10.x.0.1", "10.0.0.1"));
    EXPECT_FALSE(MemeAdresseIp("10.0.0.1", "10.0.0.2"));
}

TEST(Textes, ErreurSysteme)
{
    std::string t = TexteErreurSysteme(2);
    // The wording between the number and the bracket belongs to the system, so just the start and
    // the end are checked.
    EXPECT_EQ(t.rfind("(errno 2: ", 0), 0u);
    EXPECT_EQ(t.back(), ')');
}
