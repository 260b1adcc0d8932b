// The weekly schedule's rules: applying a selected run to the 672 bytes, the empty table, the
// quarter-hour texts at a pixel, the cell width that fits, and the hover label's side.
#include <gtest/gtest.h>

#include <numeric>

#include "zozivezo/pages/planning_hebdo.h"

namespace {

// One row of the table test: the arguments given to AppliqueSelection, the table before it, and
// the bytes expected to change. Columns gauche and droite are both included in the run.
struct CasApplique {
    const char* nom;
    int jour, gauche, droite;
    bool tousJours;
    uint8_t valeur;
    PlanningHebdo depart;
    std::vector<int> changes; // indexes that take `valeur`; every other byte keeps its value
};

PlanningHebdo rempli(uint8_t v)
{
    PlanningHebdo p;
    p.fill(v);
    return p;
}

// Lists byte indexes, 96 per day: day 2 with columns 32 to 49 gives 224 to 241, or 18 indexes.
std::vector<int> colonnes(std::initializer_list<int> jours, int gauche, int droite)
{
    std::vector<int> v;
    for (int d : jours)
        for (int c = gauche; c <= droite; ++c)
            v.push_back(d * 96 + c);
    return v;
}

TEST(PlanningHebdo, ApplyingARunChangesItsColumnsOnItsRowOrOnEveryRow)
{
    PlanningHebdo melange{};
    for (std::size_t i = 0; i < melange.size(); ++i)
        melange[i] = uint8_t(i % 5); // 0 off, 1 on, and other non-zero bytes also on
    // Day 0 is Monday, so 2 is Wednesday and 6 Sunday. Columns are quarter hours: 32 to 49 runs
    // from 08H00 to 12H30. Out-of-range columns are clipped (-4 to 200 becomes 0 to 95), whereas
    // an out-of-range day changes nothing.
    const std::vector<CasApplique> cas = {
        {"Wednesday only", 2, 32, 49, false, 1, rempli(0), colonnes({2}, 32, 49)},
        {"Wednesday on all days", 2, 32, 49, true, 1, rempli(0), colonnes({0, 1, 2, 3, 4, 5, 6}, 32, 49)},
        {"whole Sunday switched off", 6, 0, 95, false, 0, rempli(1), colonnes({6}, 0, 95)},
        {"whole week on", 0, 0, 95, true, 1, rempli(0), colonnes({0, 1, 2, 3, 4, 5, 6}, 0, 95)},
        {"one quarter", 4, 95, 95, false, 1, rempli(0), {4 * 96 + 95}},
        {"other bytes rewritten only where switched", 1, 10, 12, false, 0, melange, colonnes({1}, 10, 12)},
        {"other bytes switched on become 1", 3, 0, 3, true, 1, melange, colonnes({0, 1, 2, 3, 4, 5, 6}, 0, 3)},
        {"run clipped to the day", 0, -4, 200, false, 1, rempli(0), colonnes({0}, 0, 95)},
        {"row outside the week", 7, 0, 95, false, 1, rempli(0), {}},
    };
    for (const CasApplique& c : cas) {
        PlanningHebdo p = c.depart;
        AppliqueSelection(p, c.jour, c.gauche, c.droite, c.tousJours, c.valeur);
        // Starts from the same table as p, so the comparison also proves that bytes outside the
        // run were left alone.
        PlanningHebdo attendu = c.depart;
        for (int i : c.changes)
            attendu[std::size_t(i)] = c.valeur;
        EXPECT_EQ(p, attendu) << c.nom;
    }
}

TEST(PlanningHebdo, EmptyOnlyWhenEveryByteIsZero)
{
    PlanningHebdo p{};
    EXPECT_TRUE(PlanningVide(p));
    // Index 671 is the last byte, 6 * 96 + 95, which a scan stopping early would miss. The value 2
    // shows that any non-zero byte counts as on, not just 1.
    p[671] = 2;
    EXPECT_FALSE(PlanningVide(p));
    EXPECT_TRUE(QuartActif(2));
    EXPECT_FALSE(QuartActif(0));
}

TEST(PlanningHebdo, QuarterHourTextAtAPixel)
{
    // A column is largeur + 1 pixels wide. At width 10, pixels 363 to 373 all belong to quarter
    // 33, which is 495 minutes or 08H15. Column 96 and beyond read 00H00.
    struct {
        int x, largeur;
        const char* texte;
    } cas[] = {
        {0, 10, "00H00"},      {33 * 11, 10, "08H15"}, {33 * 11 + 10, 10, "08H15"}, {34 * 11 - 1, 10, "08H15"},
        {5 * 8, 7, "01H15"},   {5 * 11, 10, "01H15"},  {95 * 9, 8, "23H45"},        {96 * 9, 8, "00H00"},
        {120 * 11, 10, "00H00"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteQuartHeure(c.x, c.largeur), c.texte) << c.x << " at width " << c.largeur;
    EXPECT_EQ(TexteSelectionQuarts(0, 95, 10), "00H00 00H00");
    // The end is that of the last quarter selected: 49 + 1 = 50 quarters, or 12H30.
    EXPECT_EQ(TexteSelectionQuarts(32, 49, 7), "08H00 12H30");
}

TEST(PlanningHebdo, WidestCellThatFitsFromTenDownToSeven)
{
    // The grid needs left + 96 w + 102 pixels.
    EXPECT_EQ(LargeurCelluleQuiTient(60, 60 + 960 + 102), 10);
    // One pixel less than width 10 needs drops to 9, and one less than width 7 needs gives no
    // width at all.
    EXPECT_EQ(LargeurCelluleQuiTient(60, 60 + 960 + 101), 9);
    EXPECT_EQ(LargeurCelluleQuiTient(60, 60 + 768 + 102), 8);
    EXPECT_EQ(LargeurCelluleQuiTient(60, 60 + 672 + 102), 7);
    EXPECT_EQ(LargeurCelluleQuiTient(60, 60 + 672 + 101), std::nullopt);
    // 96 columns of 11 pixels and 3 more; below, an hour is four columns of 8 pixels.
    EXPECT_EQ(LargeurGrilleJour(10), 1059);
    EXPECT_EQ(LargeurHeure(7), 32);
}

TEST(PlanningHebdo, HoverLabelRightOfThePointerUntilColumnEighty)
{
    // Up to column 80 the label starts 40 pixels after the pointer; from 81 it starts twice that
    // before it, 900 - 80 = 820.
    EXPECT_EQ(GaucheStatus(300, 80, 40), 340);
    EXPECT_EQ(GaucheStatus(900, 81, 40), 820);
}

} // namespace
