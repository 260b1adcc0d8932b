// Plate text rules: extraction of a 7-character plate, the length patterns, comparison with
// look-alikes folded and containment, and the region reduction codes.
#include <gtest/gtest.h>

#include "libs/recordings/plaques.h"

namespace {

struct Cas {
    const char* avant;
    const char* apres;
    bool trouve = true;
};

TEST(Plaques, ExtraitPlaqueFindsTheSevenCharacterPlate)
{
    const Cas cas[] = {
        {"AB123CD", "AB123CD"},   {"A8123CD", "AB123CD"},   {"AB1Q3CD", "AB103CD"},
        {"XAB123CD", "AB123CD"},  {"AB123CDX", "AB123CD"},  {"XAB123CDY", "AB123CD"},
        {"AB123CDXY", "AB123CDXY", false}, // 9 characters: only the inner window is tried
        {"AB12CD", "AB12CD", false},       {"ABC1234", "ABC1234", false},
        {"ab123cd", "ab123cd", false},     {"", "", false},
    };
    for (const Cas& c : cas) {
        std::string texte = c.avant;
        EXPECT_EQ(ExtraitPlaque(texte), c.trouve) << c.avant;
        EXPECT_EQ(texte, c.apres) << c.avant;
    }
}

TEST(Plaques, NormalisePlaqueAppliesThePatternsOfItsLength)
{
    const Cas cas[] = {
        {"BAB75", "8AB75"},     {"4567A875", "4567AB75"},
        {"12BCD75", "128CD75"}, // both 7-character patterns match: the second converts the B
        {"Q8ABC75", "08ABC75"}, {"BABC", "BABC"},         {"1234567890", "1234567890"},
        {"bab75", "bab75"},     {"12 CD75", "12 CD75"},   {"12-CD-75", "12-CD-75"},
    };
    for (const Cas& c : cas) {
        std::string texte = c.avant;
        NormalisePlaque(texte);
        EXPECT_EQ(texte, c.apres) << c.avant;
    }
}

TEST(Plaques, CorrectionOnlyForSevenCharacters)
{
    std::string sept = "A8DQ0C8";
    CorrigePlaque7(sept);
    EXPECT_EQ(sept, "AB000CB");
    std::string huit = "A8DQ0C8X";
    CorrigePlaque7(huit);
    EXPECT_EQ(huit, "A8DQ0C8X");
    EXPECT_TRUE(EstFormatPlaque7("AB123CDXYZ")); // only the first seven are looked at
    EXPECT_FALSE(EstFormatPlaque7("AB12"));
}

TEST(Plaques, ComparisonFoldsLookAlikesAndAcceptsContainment)
{
    struct Comparaison {
        const char* plaque;
        const char* filtre;
        bool egales;
    } cas[] = {
        {"AB123CD", "", true},        {"AB123CD", "AB1Z3CD", true}, {"AB123CD", "123", true},
        {"123", "AB123CD", true},     {"AB123CD", "XY", false},     {"AB8Q5CD", "ABB0SCD", true},
        {"ab123cd", "AB123CD", false}, {"", "AB", true}, // an empty plate lies in any filter
    };
    for (const Comparaison& c : cas)
        EXPECT_EQ(ComparePlaques(c.plaque, c.filtre), c.egales) << c.plaque << " / " << c.filtre;
    // Only the first 100 characters take part.
    EXPECT_TRUE(ComparePlaques(std::string(100, 'A') + "XYZ", std::string(100, 'A') + "123"));
}

TEST(Plaques, TailleReduiteByCode)
{
    EXPECT_EQ(TailleReduite(800, 0), 800);
    EXPECT_EQ(TailleReduite(800, 1), 600);
    EXPECT_EQ(TailleReduite(799, 2), 399);
    EXPECT_EQ(TailleReduite(100, 3), 33);
    EXPECT_EQ(TailleReduite(100, 4), 25);
    EXPECT_EQ(TailleReduite(100, 9), 20);
    EXPECT_EQ(TailleReduite(100, -1), 20);
    EXPECT_EQ(TailleReduite(-7, 2), -3); // truncated toward zero
    EXPECT_EQ(TailleReduite(2000000000, 1), 1500000000);
}

} // namespace
