/*
 * Checks the text helpers on fixed inputs: conversion between UTF-8 and Windows-1252, case folding
 * on Windows-1252 bytes, line reading and the reading of 32-bit integers. The accented literals
 * are UTF-8 in this source, so they go through ansi() or utf8ToCp1252() before a function that
 * works on single bytes sees them. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>
#include <sstream>

#include "platform/casefold.h"
#include "platform/cp1252.h"
#include "platform/lines.h"
#include "platform/numbers.h"

using namespace zr8;

TEST(Cp1252, AccentedJournalTextsRoundTrip)
{
    for (std::string utf8 : {"Début application", "Caméras", "N° de voie", "€ Œuvre ‰ Ÿ", "àéèùç ÀÉÈÙÇ ÿ"}) {
        std::string bytes = utf8ToCp1252(utf8);
        EXPECT_EQ(cp1252ToUtf8(bytes), utf8);
    }
    // The literal is split because a hex escape takes as many hex digits as follow: "\xE9but"
    // would swallow the b.
    EXPECT_EQ(utf8ToCp1252("Début"), std::string("D\xE9" "but"));
    EXPECT_EQ(utf8ToCp1252("€"), std::string("\x80"));
    // A character without a byte gives a single "?", not one for each of its three UTF-8 bytes.
    EXPECT_EQ(utf8ToCp1252("漢"), "?");
}

TEST(Cp1252, EveryByteRoundTrips)
{
    // This includes the NUL and the five bytes Windows-1252 leaves unassigned, such as 0x81: each
    // needs a character of its own to come back unchanged.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

// The first character the converter would turn into "?": every byte's character passes, "?"
// itself included; a letter, an ideogram, an emoji, a lone combining accent or a broken sequence
// is found, after what passes.
TEST(Cp1252, FirstCharacterWithoutAByte)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(firstWithoutCp1252(cp1252ToUtf8(all)), std::nullopt);
    EXPECT_EQ(firstWithoutCp1252("Caméra ? € Œ"), std::nullopt);
    // The combining accent is reported although "é" has a byte: the text is not composed first.
    // The cut sequence after "ab" is reported as U+FFFD.
    const std::pair<const char*, char32_t> cas[] = {{"ÓŁódź", U'Ł'},  {"CAM 東京", U'東'}, {"ok😀", U'\U0001F600'},
                                                    {"e\u0301", U'\u0301'}, {"ab\xC3", U'\uFFFD'}};
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(firstWithoutCp1252(texte), std::optional<char32_t>(attendu)) << texte;
}

TEST(CaseFold, FoldsWindows1252Capitals)
{
    EXPECT_TRUE(equalsNoCase(ansi("ENTRÉE"), ansi("entrée")));
    EXPECT_TRUE(equalsNoCase("c:\\Stock\\CAM1", "C:\\stock\\cam1"));
    // The two signs lie 0x20 apart, just like "À" and "à", so folding the whole range by that
    // offset would wrongly join them.
    EXPECT_FALSE(equalsNoCase("\xD7", "\xF7")); // multiplication and division signs stay apart
    EXPECT_LT(compareNoCase("abc", "ABD"), 0);
    EXPECT_GT(compareNoCase("b", "A"), 0);
    EXPECT_LT(compareNoCase("ab", "AB c"), 0);
    EXPECT_EQ(foldCase(ansi("ÀÞ")), ansi("àþ"));
}

TEST(Lines, CrAndLfAreStripped)
{
    // One line for each kind of ending, then one without. "\r\n" counts as a single ending;
    // otherwise an empty line would follow "un".
    std::istringstream in("un\r\ndeux\ntrois\rquatre");
    std::vector<TextLine> lines;
    TextLine l;
    while (readLine(in, l))
        lines.push_back(l);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "un");
    EXPECT_EQ(lines[1].text, "deux");
    EXPECT_EQ(lines[2].text, "trois");
    EXPECT_EQ(lines[3].text, "quatre");
    EXPECT_TRUE(lines[2].ended);
    EXPECT_FALSE(lines[3].ended);
}

TEST(Numbers, Atol32SaturatesAndParseRefuses)
{
    // atol32 reads the number at the start of the text, gives 0 when there is none and clamps to
    // the 32-bit range. parseInt32 accepts only a text that is wholly a number in range: "  -7x"
    // gives -7 for the first and nothing for the second.
    struct Case { const char* text; int32_t atol; std::optional<int32_t> parsed; };
    const Case cases[] = {
        {"42", 42, 42},
        {"  -7x", -7, std::nullopt},
        {"", 0, std::nullopt},
        {"abc", 0, std::nullopt},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", 2147483647, std::nullopt},
        {"-2147483648", INT32_MIN, INT32_MIN},
        {"99999999999999999999", 2147483647, std::nullopt},
        {"-99999999999999999999", INT32_MIN, std::nullopt},
        {"+5", 5, 5},
        {"-", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(atol32(c.text), c.atol) << c.text;
        EXPECT_EQ(parseInt32(c.text), c.parsed) << c.text;
    }
}
