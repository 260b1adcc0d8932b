// The plate-engine exchange's frames and answers, and its settings in the program INI.
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "zozivezo/pages/reglages_plaques.h"
#include "libs/plates/trame_plaque.h"

using zr8::test::TempFolder;
using zr8::test::writeFile;

// Builds, measures and decodes the request frames, reads and writes the answers, and loads the key
// they depend on from an INI file. A frame is "#token#text#": the token is the time in seconds
// divided by the key's divisor, and the text has the key's constant added to each byte. Both ends
// therefore need the same key and nearly the same clock.
TEST(TramePlaque, TheFrameHoldsTheTokenAndTheShiftedRequest)
{
    const ClePlaques cle{7, 0x10};
    // 1,700,000,000 s / 7 = 242,857,142; "tmp" shifted by 0x10 is "\x84}\x80".
    EXPECT_EQ(TramePlaque("tmp", 1700000000, cle), "#242857142#\x84}\x80#");
    // 69 / 10 gives token 6, and each character moves up by 4: 'F' becomes 'J' and '8' becomes
    // '<'.
    EXPECT_EQ(TramePlaque("FIN_ZR8", 69, ClePlaques{10, 4}), "#6#JMRc^V<#");
    EXPECT_EQ(TramePlaque("", 5, cle), "#0##");
}

TEST(TramePlaque, ARequestIsCutTo100CharactersBeforeTheShift)
{
    const std::string requete = std::string(100, 'a') + std::string(20, 'b');
    const std::string trame = TramePlaque(requete, 0, ClePlaques{});
    EXPECT_EQ(trame, "#0#" + std::string(100, char('a' + ClePlaques::ConstanteDefaut)) + "#");
}

TEST(TramePlaque, NoPrintableByteBecomesASeparatorOrNulWithinTheKeyBounds)
{
    // Outside the bounds a shift can break the frame: 3 would turn a space (0x20) into '#' (0x23),
    // and 0x82 would turn '~' (0x7E) into 0x100, a NUL once cut to a byte.
    for (int32_t constante : {ClePlaques::ConstanteMin, ClePlaques::ConstanteDefaut, ClePlaques::ConstanteMax}) {
        std::string imprimables;
        for (char c = ' '; c <= '~'; ++c)
            imprimables += c;
        const std::string trame = TramePlaque(imprimables, 0, ClePlaques{1, constante});
        EXPECT_EQ(LongueurTramePlaque(trame), trame.size()) << constante;
        // The 4 are the three separators and the single digit of token 0.
        EXPECT_EQ(trame.size(), 4 + imprimables.size()) << constante;
    }
}

TEST(TramePlaque, TheEngineTakesItsOwnTokenGiveOrTakeOne)
{
    const ClePlaques cle{10, 0x35};
    const std::string trame = TramePlaque("tmp", 1000, cle); // token 100
    // These give tokens 99, 100 and 101. Below, 989 gives 98 and 1020 gives 102, both two away.
    for (int64_t secondes : {990, 1000, 1019})
        EXPECT_EQ(DecodeTramePlaque(trame, secondes, cle), "tmp") << secondes;
    for (int64_t secondes : {989, 1020, 0})
        EXPECT_EQ(DecodeTramePlaque(trame, secondes, cle), std::nullopt) << secondes;
    EXPECT_EQ(DecodeTramePlaque(trame, 1000, ClePlaques{10, 0x36}), "slo") << "another shift reads another text";
}

TEST(TramePlaque, FramesOfAnotherFormAreRefused)
{
    const ClePlaques cle{1, 4};
    // With divisor 1, time 100 gives token 100, so "x100", "1e2" and the unclosed frame are
    // refused for their form, not their age. The last token has 21 digits, too many for 64 bits.
    for (const char* trame : {"x100#xpq#", "##xpq#", "#-100#xpq#", "#1e2#xpq#", "#100#xpq", "#123456789012345678901#a#"})
        EXPECT_EQ(DecodeTramePlaque(trame, 100, cle), std::nullopt) << trame;
    // The length stops at the third '#', leaving out the bytes that follow; 0 means the frame is
    // not complete yet.
    EXPECT_EQ(LongueurTramePlaque("#1#ab#rest"), 6u);
    EXPECT_EQ(LongueurTramePlaque("#1#ab"), 0u);
}

TEST(ReponsePlaque, AnswersAsTheClientReadsThem)
{
    struct Cas {
        const char* reponse;
        bool complete;
        const char* plaque;
    };
    // The flag is read as a number, so "01" counts as 1, and a plate is returned only for 1.
    // Twenty-five letters are cut to 20, and the first character is not checked.
    const Cas cas[] = {
        {"#1#AB123CD#", true, "AB123CD"},
        {"#0#AB123CD#", true, ""},
        {"#0#", true, ""},
        {"#2##", true, ""},
        {"#01#XY#", true, "XY"},
        {"#1#ABCDEFGHIJKLMNOPQRSTUVWXY#", true, "ABCDEFGHIJKLMNOPQRST"},
        {"#1#AB12", false, ""},
        {"#1", false, ""},
        {"REPONSE INCOMPRISE", false, ""},
        {"", false, ""},
        {"X1#AB#", true, "AB"},
    };
    for (const Cas& c : cas) {
        const LectureReponsePlaque lecture = LitReponsePlaque(c.reponse);
        EXPECT_EQ(lecture.Complete, c.complete) << c.reponse;
        EXPECT_EQ(lecture.Plaque, c.plaque) << c.reponse;
    }
    EXPECT_EQ(LitReponsePlaque(std::string("#1#AB\0CD#", 9)).Plaque, "") << "the answer ends at a NUL";
    EXPECT_EQ(ReponsePlaque("AB123CD"), "#1#AB123CD#");
    EXPECT_EQ(ReponsePlaque(std::nullopt), "#0##");
}

TEST(ReglagesPlaques, TheKeyAndStartDelayComeFromTheProgramIniWithDefaults)
{
    TempFolder t;
    writeFile(t / "vide.INI", "");
    const ReglagesPlaques defaut = LitReglagesPlaques(FichierIni(t / "vide.INI"));
    EXPECT_EQ(defaut.Cle.Diviseur, ClePlaques::DiviseurDefaut);
    EXPECT_EQ(defaut.Cle.Constante, ClePlaques::ConstanteDefaut);
    EXPECT_EQ(defaut.DelaiDemarrageMs, 10000);

    writeFile(t / "a.INI", "[PlateEngine]\r\nTokenDivisor=60\r\nByteShift=0x81\r\nStartDelayMs=0\r\n");
    const ReglagesPlaques lus = LitReglagesPlaques(FichierIni(t / "a.INI"));
    EXPECT_EQ(lus.Cle.Diviseur, 60);
    EXPECT_EQ(lus.Cle.Constante, 0x81);
    EXPECT_EQ(lus.DelaiDemarrageMs, 0);

    // A divisor of 0 could not divide the time, and a shift of 3 could produce a separator, so the
    // defaults replace them.
    writeFile(t / "b.INI", "[PlateEngine]\r\nTokenDivisor=0\r\nByteShift=3\r\nStartDelayMs=-1\r\n");
    const ReglagesPlaques hors = LitReglagesPlaques(FichierIni(t / "b.INI"));
    EXPECT_EQ(hors.Cle.Diviseur, ClePlaques::DiviseurDefaut);
    EXPECT_EQ(hors.Cle.Constante, ClePlaques::ConstanteDefaut);
    EXPECT_EQ(hors.DelaiDemarrageMs, 10000);
}
