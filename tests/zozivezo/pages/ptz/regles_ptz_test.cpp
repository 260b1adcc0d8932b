// The PTZ pages' rules: the choice list's texts, the run-start texts, the cell colours and a
// typed pause brought into 0..255.
#include <gtest/gtest.h>

#include "zozivezo/pages/ptz/regles_ptz.h"

namespace {

TEST(ReglesPtz, TheChoiceListHoldsSixteenPresetsThenFourRounds)
{
    // An item's index plus 1 is the value stored in the schedule: 0 to 15 give presets 1 to 16,
    // and 16 to 19 give rounds 1 to 4 as values 17 to 20.
    const auto items = ItemsChoixPtz("Preset", "Ronde");
    ASSERT_EQ(items.size(), 20u);
    EXPECT_EQ(items[0], "Preset  1");
    EXPECT_EQ(items[15], "Preset 16");
    EXPECT_EQ(items[16], "Ronde  1");
    EXPECT_EQ(items[19], "Ronde  4");
}

TEST(ReglesPtz, RunStartTextsNumberPresetsAndRoundsApart)
{
    // Rounds restart at 1, so 18 reads 18 - 16 = 2. Zero and values above 20 give no text.
    const std::pair<uint8_t, const char*> cas[] = {{0, ""}, {1, "1"}, {16, "16"}, {17, "1"},
                                                   {18, "2"}, {20, "4"}, {21, ""}, {255, ""}};
    for (const auto& [valeur, texte] : cas)
        EXPECT_EQ(TexteDebutSerie(valeur), texte) << int(valeur);
}

TEST(ReglesPtz, CellColoursFollowTheValueTheSelectionAndTheGapView)
{
    PlanningHebdo p{};
    p[5] = 3;
    p[6] = 19;
    p[7] = 200; // no meaning: drawn as empty
    // After the day and the quarter come the selected flag and the gap view flag.
    EXPECT_EQ(CouleurCellulePtz(p, 0, 4, false, false), 0xFFE8E8);
    EXPECT_EQ(CouleurCellulePtz(p, 0, 5, false, false), 0xFFFF80);
    EXPECT_EQ(CouleurCellulePtz(p, 0, 6, false, false), 0xC6FF8C);
    EXPECT_EQ(CouleurCellulePtz(p, 0, 7, false, false), 0xFFE8E8);
    EXPECT_EQ(CouleurCellulePtz(p, 0, 4, true, false), 0x800000);
    EXPECT_EQ(CouleurCellulePtz(p, 0, 5, true, true), 0xFFFFFF) << "gap view wins over the selection";
    EXPECT_EQ(CouleurCellulePtz(p, 0, 4, false, true), 0xFF0000);
    // Rounds have a colour each, while a preset has one of its own.
    EXPECT_EQ(CouleurValeurPtz(17), 0xB0D8FF);
    EXPECT_EQ(CouleurValeurPtz(18), 0x80FFFF);
    EXPECT_EQ(CouleurValeurPtz(20), 0xFFC4FF);
}

TEST(ReglesPtz, ATypedPauseIsBroughtIntoTheByteRange)
{
    // Values past either end stop at 0 or 255, and text that is no number gives 0.
    const std::pair<const char*, int> cas[] = {{"0", 0}, {"255", 255}, {"256", 255}, {"-4", 0}, {"abc", 0}, {"", 0}};
    for (const auto& [texte, pause] : cas)
        EXPECT_EQ(PauseDeTexte(texte), pause) << texte;
}

} // namespace
