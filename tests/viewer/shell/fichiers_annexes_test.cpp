/*
 * Checks the readers of the files that go with a recording: sound length, measurement lines, till
 * records and fixed-size omc records. Each test builds its bytes in memory and compares the parsed
 * fields, then cuts or distorts them to show where reading stops.
 */
#include "libs/recordings/fichiers_annexes.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A ".cai" record: time and L as 6-character decimal fields, the kind at 31, the text at 32.
std::string Caisse(int temps, int l, char genre, std::string texte)
{
    // Twelve digits and the terminating NUL.
    char tete[13];
    std::snprintf(tete, sizeof tete, "%06d%06d", temps, l);
    // The 19 spaces bring the kind to offset 31. L counts what follows its own field, so it is 20
    // plus the text length: 26 for the six bytes of "PAIN\r\n".
    std::string r = tete + std::string(19, ' ') + genre + texte;
    return r;
}

TEST(Son, DurationIsTheLengthOverEight)
{
    EXPECT_EQ(DureeSonMs(480000), 60000u);
    EXPECT_EQ(DureeSonMs(7), 0u);
}

TEST(Mesures, LinesWithTheirTimeAndAnUnendedLastLine)
{
    // The first six characters are the time and the rest is the text; the last line has only four
    // digits and still gives 590.
    const auto lignes = LitMesures("001500 21.5 C\n012000 22.0 C\n0590");
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].temps, 1500);
    EXPECT_EQ(lignes[0].texte, " 21.5 C");
    EXPECT_EQ(lignes[1].temps, 12000);
    EXPECT_EQ(lignes[2].temps, 590);
    EXPECT_EQ(lignes[2].texte, "");
    EXPECT_TRUE(LitMesures("").empty());
}

TEST(Caisse, RecordsEndAtAShortLengthOrAtTheDataEnd)
{
    const auto deux = Caisse(1200, 26, '3', "PAIN\r\n") + Caisse(4000, 20, '1', "");
    const auto lignes = LitCaisse(deux);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0].temps, 1200);
    EXPECT_EQ(lignes[0].genre, 3);
    EXPECT_EQ(lignes[0].texte, "PAIN\r\n");
    EXPECT_EQ(lignes[1].texte, "");

    struct Cas {
        std::string donnees;
        std::size_t lignes;
    };
    // A bad length stops the reading and keeps the records before it; the valid second record of
    // the first case is never reached.
    const Cas cas[] = {
        {Caisse(10, 19, '1', "") + Caisse(20, 20, '1', ""), 0},       // L below 20 ends the file
        {Caisse(10, 20, '1', "") + Caisse(20, 40, '1', "short"), 1},  // L runs past the end
        {Caisse(10, 20, '1', "") + "00002", 1},                      // a truncated record
        {Caisse(10, 999999, '1', ""), 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LitCaisse(c.donnees).size(), c.lignes) << c.donnees;
}

TEST(Omc, FieldsOfARecordAndItsExportTime)
{
    std::string r(TailleRecordOmc, '\0');
    r.replace(37, 2, "12");
    r.replace(39, 6, "000345");
    const int32_t genre = -2;
    for (int i = 0; i < 4; ++i)
        r[141 + i] = static_cast<char>(static_cast<uint32_t>(genre) >> (8 * i));
    r.replace(145, 11, "VENTE 12.50");
    const auto records = LitOmc(r + r + r.substr(0, 500));
    ASSERT_EQ(records.size(), 2u); // the short third record is left out
    EXPECT_EQ(records[0].a, 12);
    EXPECT_EQ(records[0].b, 345);
    EXPECT_EQ(records[0].genre, -2);
    EXPECT_EQ(records[0].texte, "VENTE 12.50");
    // 12 * 1000 + 345 = 12345; the second argument adds 60000 each, so 2 gives 132345.
    EXPECT_EQ(TempsOmc(records[0], 0), 12345);
    EXPECT_EQ(TempsOmc(records[0], 2), 132345);

    std::string plein(TailleRecordOmc, 'X');
    EXPECT_EQ(LitOmc(plein)[0].texte.size(), 801u) << "a text without its NUL ends at the style bytes";
}

} // namespace
