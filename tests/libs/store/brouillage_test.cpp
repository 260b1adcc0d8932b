#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "libs/store/mots_de_passe.h"

namespace {

using Champ = std::array<uint8_t, TailleChampMotDePasse>;

Champ stocke(std::string_view clair, const TableBrouillage& table = TableBrouillageParDefaut())
{
    Champ champ;
    champ.fill(0xEE); // whatever the field held before
    EcritMotDePasse(champ.data(), clair, table);
    return champ;
}

// A byte that the default table turns into 0 at `position`.
char devientZero(size_t position)
{
    return char(uint8_t(-TableBrouillageParDefaut()[position]));
}

} // namespace

TEST(Brouillage, StoredFormOfTheDefaultTable)
{
    // Every program and the recorder service read the users file with these bytes: a change of
    // the default table would lock every user out.
    const Champ attendu = {uint8_t('a' + 0x5A), uint8_t('b' + 0x1D), uint8_t('c' + 0x93), 0x47, 0xC2, 0x28, 0x6E,
                           0xB1, 0x0F, 0x84, 0x3B, 0xD6, 0x72, 0x19, 0xAF, 0x54, 0xE8, 0x36, 0x9C, 0x61, 0x00};
    EXPECT_EQ(stocke("abc"), attendu);

    Champ brut{};
    std::memcpy(brut.data(), "abc", 3);
    brut[20] = 'z'; // byte 20 is always 0 in the stored form
    Champ enPlace = brut;
    BrouilleMotDePasse(enPlace.data(), enPlace.data(), TableBrouillageParDefaut());
    EXPECT_EQ(enPlace, attendu);
    DebrouilleMotDePasse(enPlace.data(), enPlace.data(), TableBrouillageParDefaut());
    brut[20] = 0;
    EXPECT_EQ(enPlace, brut);
}

TEST(Brouillage, RoundTripsEveryLengthAndEveryByteValue)
{
    for (size_t longueur = 0; longueur <= 20; ++longueur) {
        for (int premier = 1; premier <= 255; ++premier) {
            // Position i holds a different value for each `premier`: every byte value at every position.
            std::string clair;
            for (size_t i = 0; i < longueur; ++i)
                clair += char((premier - 1 + int(i) * 37) % 255 + 1);
            const Champ champ = stocke(clair);
            ASSERT_EQ(champ[20], 0);
            ASSERT_EQ(LitMotDePasse(champ.data(), TableBrouillageParDefaut()), clair)
                << "length " << longueur << ", first byte " << premier;
            ASSERT_TRUE(MotDePasseCorrespond(champ.data(), clair, TableBrouillageParDefaut()));

            Champ brut{};
            std::memcpy(brut.data(), clair.data(), clair.size());
            Champ retour{};
            BrouilleMotDePasse(brut.data(), retour.data(), TableBrouillageParDefaut());
            ASSERT_EQ(retour, champ);
            DebrouilleMotDePasse(retour.data(), retour.data(), TableBrouillageParDefaut());
            ASSERT_EQ(retour, brut);
        }
    }
}

TEST(Brouillage, AScrambledZeroByteCutsNothing)
{
    // "a" then a byte that scrambles to 0: a C-string copy or comparison would stop there.
    const std::string clair = std::string("a") + devientZero(1) + "bc";
    const Champ champ = stocke(clair);
    ASSERT_EQ(champ[1], 0);
    EXPECT_EQ(LitMotDePasse(champ.data(), TableBrouillageParDefaut()), clair);
    EXPECT_TRUE(MotDePasseCorrespond(champ.data(), clair, TableBrouillageParDefaut()));
    for (const std::string& autre : {std::string("a") + devientZero(1), std::string("a") + devientZero(1) + "bx",
                                    std::string("a"), std::string()}) {
        EXPECT_FALSE(MotDePasseCorrespond(champ.data(), autre, TableBrouillageParDefaut()));
    }
}

TEST(Brouillage, ComparisonIsExact)
{
    const Champ champ = stocke("Secret");
    EXPECT_TRUE(MotDePasseCorrespond(champ.data(), "Secret", TableBrouillageParDefaut()));
    for (const char* autre : {"secret", "Secre", "Secret ", "", "SECRET"})
        EXPECT_FALSE(MotDePasseCorrespond(champ.data(), autre, TableBrouillageParDefaut())) << autre;

    // 20 characters is the longest password; a longer text never matches its first 20.
    const std::string vingt(20, 'k');
    const Champ long20 = stocke(vingt);
    EXPECT_TRUE(MotDePasseCorrespond(long20.data(), vingt, TableBrouillageParDefaut()));
    EXPECT_FALSE(MotDePasseCorrespond(long20.data(), vingt + "k", TableBrouillageParDefaut()));
    EXPECT_EQ(stocke(vingt + "kkk"), long20);
}

TEST(Brouillage, TableFromSettings)
{
    struct Cas {
        const char* texte;
        bool valable;
    };
    for (const Cas& c : std::vector<Cas>{
             {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21", true},
             {" 1, 2 3\t4 ,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,0 ", true},
             {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20", false},
             {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22", false},
             {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,256", false},
             {"-1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21", false},
             {"0x1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21", false},
             {"", false},
         }) {
        EXPECT_EQ(LitTableBrouillage(c.texte).has_value(), c.valable) << c.texte;
    }
    EXPECT_EQ((*LitTableBrouillage("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21"))[20], 21);

    // The program's table is the default until the settings give another.
    EXPECT_EQ(TableBrouillageCourante(), TableBrouillageParDefaut());
    const TableBrouillage autre = *LitTableBrouillage("9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9");
    ChoisitTableBrouillage(autre);
    Champ champ{};
    EcritMotDePasse(champ.data(), "ab");
    EXPECT_EQ(champ[0], 'a' + 9);
    EXPECT_EQ(LitMotDePasse(champ.data()), "ab");
    EXPECT_TRUE(MotDePasseCorrespond(champ.data(), "ab"));
    EXPECT_NE(LitMotDePasse(champ.data(), TableBrouillageParDefaut()), "ab");

    // From the settings value: empty keeps the default, a wrong value gives it back and says so.
    EXPECT_TRUE(AppliqueTableBrouillage(""));
    EXPECT_EQ(TableBrouillageCourante(), TableBrouillageParDefaut());
    EXPECT_TRUE(AppliqueTableBrouillage("9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9"));
    EXPECT_EQ(TableBrouillageCourante(), autre);
    EXPECT_FALSE(AppliqueTableBrouillage("9 9 9"));
    EXPECT_EQ(TableBrouillageCourante(), TableBrouillageParDefaut());
}
