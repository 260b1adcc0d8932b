// The pickers' result blocks as the callers read them, and the picker line format.
#include <gtest/gtest.h>

#include <cstring>

#include "zozivezo/pages/selections.h"
#include "libs/store/textes.h"

namespace {

// Checks the byte layout of a selection block by writing one entry and reading the raw bytes back,
// then checks a picker line by splitting it again into its fields. The camera block is shared
// state reached through SelectionCameras(), so the test clears it before and after use.
TEST(Selections, BlocksHaveThePaneLayoutAndTheirSizes)
{
    EXPECT_EQ(sizeof(TamponSelectionListe), 800u);
    EXPECT_EQ(sizeof(TamponSelectionCameras), 512u);
    EffaceSelectionCameras();
    // An entry takes 32 bytes, so this marks bytes 12 to 31 of entry 1, and a write running past
    // its three numbers would show.
    std::memset(SelectionCameras().octets() + 32 + 12, 0xAB, 20);
    EcritSelectionCameras(1, 7, 12, 0);
    const uint8_t* e = SelectionCameras().octets() + 32;
    const uint8_t attendu[12] = {7, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(e, attendu, 12), 0);
    EXPECT_EQ(e[12], 0xAB) << "the last 20 bytes of an entry are never written";
    // 512 / 32 gives 16 entries, so index 15 is the last one accepted.
    EXPECT_THROW(EcritSelectionCameras(16, 1, 1, 0), std::out_of_range);
    EffaceSelectionCameras();
    for (std::size_t i = 0; i < 512; ++i)
        ASSERT_EQ(SelectionCameras().octets()[i], 0);
}

TEST(Selections, LineHoldsTheTextPaddedToOneHundredThenTheTwoNumbers)
{
    const std::string ligne = LigneListe("CAM 1", 3, -12);
    ASSERT_EQ(ligne.size(), 100u + 8u);
    EXPECT_EQ(ligne.substr(0, 5), "CAM 1");
    EXPECT_EQ(ligne.substr(5, 95), std::string(95, ' '));
    EXPECT_EQ(ligne.substr(100), " \t3 \t-12");
    // Fields count from 1, the padded text being the first; the blank left before the next TAB
    // does not disturb the number.
    EXPECT_EQ(TexteEnEntier(ExtraitChamp(ligne, "\t", 2)), 3);
    EXPECT_EQ(TexteEnEntier(ExtraitChamp(ligne, "\t", 3)), -12);
    // A text longer than the width is kept whole, as "%-*s" does.
    EXPECT_EQ(LigneListe(std::string(120, 'x'), 1, 2), std::string(120, 'x') + " \t1 \t2");
}

} // namespace
