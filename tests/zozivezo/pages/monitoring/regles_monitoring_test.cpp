// The mosaics' layout texts read into pane rectangles, and the pane operations and label
// check of a monitoring screen over record bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "tests/support/octets_enregistrement.h"
#include "zozivezo/pages/monitoring/cases_ecran.h"
#include "zozivezo/pages/monitoring/dispositions_ecran.h"

namespace {

using namespace zr8::test;
using R = RectangleCase;

// One mosaic code laid out in one area size. nbCases is checked for each row, while rectangles may
// name only some of the panes; an empty list checks the count alone.
struct CasDisposition {
    int32_t code;
    int largeur, hauteur;
    std::size_t nbCases;
    std::vector<std::pair<std::size_t, R>> rectangles; // pane index, rectangle written out by hand
};

TEST(DispositionsEcran, EveryCodeLaysOutItsPanesInBothAreas)
{
    // Positions and sizes are each rounded down on their own: in a height of 450 a quarter is 112,
    // yet the fourth row starts at 337 (three quarters of 450), not at 3 x 112 = 336. For the
    // thirds of 600, the columns start at 0, 198 + 2 = 200 and 396 + 4 = 400. The areas of 641 x
    // 481 are there because they divide evenly by none of these fractions.
    const std::vector<CasDisposition> cas = {
        {0, 600, 450, 16, {{0, {0, 0, 150, 112}}, {5, {150, 112, 150, 112}}, {15, {450, 337, 150, 112}}}},
        {0, 641, 481, 16, {{0, {0, 0, 160, 120}}, {15, {480, 360, 160, 120}}}},
        // Thirds: 33 % and 66 %, shifted by 2 n pixels so that the columns and rows line up.
        {1, 600, 450, 9, {{0, {0, 0, 198, 148}}, {1, {200, 0, 198, 148}}, {2, {400, 0, 198, 148}},
                          {3, {0, 150, 198, 148}}, {8, {400, 301, 198, 148}}}},
        {1, 641, 481, 9, {{0, {0, 0, 211, 158}}, {1, {213, 0, 211, 158}}, {2, {427, 0, 211, 158}},
                          {8, {427, 321, 211, 158}}}},
        {2, 600, 450, 4, {}},
        {3, 600, 450, 7, {}},
        {4, 600, 450, 6, {{0, {0, 0, 400, 299}}, {1, {0, 301, 198, 148}}, {2, {200, 301, 198, 148}},
                          {3, {400, 301, 198, 148}}, {4, {400, 150, 198, 148}}, {5, {400, 0, 198, 148}}}},
        {4, 641, 481, 6, {{0, {0, 0, 427, 319}}, {1, {0, 321, 211, 158}}, {4, {427, 160, 211, 158}},
                          {5, {427, 0, 211, 158}}}},
        {5, 600, 450, 1, {{0, {0, 0, 600, 450}}}},
        {5, 641, 481, 1, {{0, {0, 0, 641, 481}}}},
        {6, 600, 450, 13, {}},
        {7, 600, 450, 8, {{0, {0, 0, 450, 337}}, {1, {0, 337, 150, 112}}, {4, {450, 337, 150, 112}},
                          {5, {450, 225, 150, 112}}, {7, {450, 0, 150, 112}}}},
        {7, 641, 481, 8, {{0, {0, 0, 480, 360}}, {1, {0, 360, 160, 120}}, {5, {480, 240, 160, 120}},
                          {7, {480, 0, 160, 120}}}},
        {8, 600, 450, 2, {{1, {0, 225, 600, 225}}}},
        {9, 600, 450, 3, {{2, {300, 225, 300, 225}}}},
        {10, 600, 450, 8, {{7, {300, 337, 300, 112}}}},
        {11, 600, 450, 1, {{0, {0, 112, 600, 225}}}},
        {12, 600, 450, 0, {}},
        {13, 600, 450, 0, {}},
        {14, 600, 450, 2, {{1, {300, 0, 300, 225}}}},
        {15, 600, 450, 0, {}},
        {16, 600, 450, 0, {}},
        {17, 600, 450, 6, {{0, {0, 0, 198, 225}}, {1, {200, 0, 198, 225}}, {2, {400, 0, 198, 225}},
                           {3, {0, 225, 198, 225}}, {5, {400, 225, 198, 225}}}},
        {17, 641, 481, 6, {{1, {213, 0, 211, 240}}, {5, {427, 240, 211, 240}}}},
        {18, 600, 450, 0, {}},
        {300, 600, 450, 0, {}},
        {-1, 600, 450, 0, {}},
    };
    for (const CasDisposition& c : cas) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " in " << c.largeur << " x " << c.hauteur);
        const std::vector<R> cases = LitDisposition(TexteDisposition(c.code), c.largeur, c.hauteur);
        // This has to stop the test on a wrong count, because the loop below indexes the list by
        // pane number and would read past the end of a shorter one.
        ASSERT_EQ(cases.size(), c.nbCases);
        for (const auto& [p, r] : c.rectangles)
            EXPECT_EQ(cases[p], r) << "pane " << p << ": " << cases[p].gauche << "," << cases[p].haut << ","
                                   << cases[p].largeur << "," << cases[p].hauteur;
    }
}

TEST(DispositionsEcran, OddValuesReadAsTheMosaicReaderReadsThem)
{
    // A zero denominator gives 0; blanks before a rectangle or a value are ignored; a value that
    // is no integer stops its reading with what was read so far; an empty rectangle ends the list.
    EXPECT_EQ(LitDisposition("1/0,1/0,1/0,1/0;", 600, 450), (std::vector<R>{{0, 0, 0, 0}}));
    // The four values are left, top, width and height, each a share of the area: 1/2 of 450 gives
    // the top 225, 1/2 of 600 the width 300, and a plain 1 the full height 450.
    EXPECT_EQ(LitDisposition("  0, 1/2, 1/2 ,1;", 600, 450), (std::vector<R>{{0, 225, 300, 450}}));
    // The numerator of x/2 reads as 0, so the width is 0; in 1/x the 1 is already read when the x
    // stops the reading, so the height stays whole.
    EXPECT_EQ(LitDisposition("0,0,x/2,1/x;", 600, 450), (std::vector<R>{{0, 0, 0, 450 * 1}}));
    EXPECT_EQ(LitDisposition("0,0,1,1;;0,0,1,1;", 600, 450).size(), 1u);
    EXPECT_EQ(LitDisposition("0,0,1,1;", 600, 450), LitDisposition(TexteDisposition(5), 600, 450));
    std::string dixSept;
    for (int i = 0; i < 17; ++i)
        dixSept += "0,0,1,1;";
    // The text holds 17 valid rectangles, one more than the limit, and the last one is dropped.
    EXPECT_EQ(LitDisposition(dixSept, 600, 450).size(), 16u) << "16 panes at most";
}

TEST(DispositionsEcran, TheRowOfChoicesFollowsTheCodesAndTheirButtons)
{
    std::vector<int32_t> codes;
    for (const ChoixDisposition& c : ChoixDispositions())
        codes.push_back(c.code);
    // The row is not in numeric order: 14 stands between 4 and 5. Codes 12, 13, 15, 16 and 18,
    // which lay out no pane in the first test, have no choice here.
    EXPECT_EQ(codes, (std::vector<int32_t>{0, 1, 2, 3, 4, 14, 5, 6, 7, 8, 9, 10, 11, 17}));
    // Button names count from 1, so code 11 has rbDispo12; code 14 then takes the next number, 13,
    // and so its button cannot be computed from the code.
    EXPECT_STREQ(ChoixDeCode(0)->bouton, "rbDispo01");
    EXPECT_STREQ(ChoixDeCode(11)->bouton, "rbDispo12");
    EXPECT_STREQ(ChoixDeCode(14)->bouton, "rbDispo13");
    EXPECT_STREQ(ChoixDeCode(14)->image, "Image1");
    EXPECT_STREQ(ChoixDeCode(17)->image, "Image2");
    // A code without a choice gives a null pointer, so a caller has to test the result before
    // reading through it.
    for (int32_t code : {12, 13, 15, 16, 18, -1})
        EXPECT_EQ(ChoixDeCode(code), nullptr) << code;
}

class CasesEcranTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The record starts full of random bytes, so that a write outside the expected fields
        // shows up in the comparison; the fixed seed makes a failure repeat on each run.
        std::mt19937 alea{7};
        const std::string octets = RecordAleatoire(ParametresEcran::Taille, alea);
        std::memcpy(ecran.octets(), octets.data(), octets.size());
    }
    std::string Octets() const { return std::string(reinterpret_cast<const char*>(ecran.octets()), ecran.Taille); }
    ParametresEcran ecran;
};

TEST_F(CasesEcranTest, WritingThePanesBackChangesTheirThreeValuesOnly)
{
    CasesEcran cases = LitCases(VueEcranConst(ecran.octets()));
    // Panes just read from a record match it, which is reported as -1 rather than as a pane index.
    EXPECT_EQ(PremiereCaseDifferente(VueEcranConst(ecran.octets()), cases), -1);
    const std::string avant = Octets();
    cases[4] = {1, 22, 0};
    EXPECT_EQ(PremiereCaseDifferente(VueEcranConst(ecran.octets()), cases), 4);
    EcritCases(VueEcran(ecran.octets()), cases);
    std::string attendu = avant;
    // Pane records are 32 bytes long and start at byte 35, so pane 4 starts at 35 + 128 = 163 and
    // its three values lie at 163, 167 and 171. The 20 bytes after them must keep their random
    // content.
    PoseEntier(attendu, 35 + 32 * 4, 1);
    PoseEntier(attendu, 35 + 32 * 4 + 4, 22);
    PoseEntier(attendu, 35 + 32 * 4 + 8, 0);
    EXPECT_EQ(Octets(), attendu);
}

TEST(CasesEcran, APlanIsAloneOnItsScreenAndACameraReplacesAPlan)
{
    CasesEcran cases{};
    // The third value of a pane holds the plan and the first two the camera, so pane index 6
    // starts with plan 9 and index 1 with a camera.
    cases[6] = {0, 0, 9};
    cases[1] = {2, 5, 0};
    // Plan 4 is not the plan already shown, yet plan 9 still goes: the rule is one plan per
    // screen, not one copy of each plan.
    PlacePlan(cases, 2, 4);
    EXPECT_EQ(cases[2], (CaseEcran{0, 0, 4}));
    EXPECT_EQ(cases[6], CaseEcran{}) << "the plan of pane 7 is emptied";
    EXPECT_EQ(cases[1], (CaseEcran{2, 5, 0}));
    PlaceCamera(cases, 2, 0, 8);
    EXPECT_EQ(cases[2], (CaseEcran{0, 8, 0}));
    EXPECT_TRUE(EchangeCases(cases, 1, 2));
    EXPECT_EQ(cases[1], (CaseEcran{0, 8, 0}));
    EXPECT_EQ(cases[2], (CaseEcran{2, 5, 0}));
    // The calls that follow are all refused: a swap of a pane with itself, and indexes -1 and 16,
    // just outside the range. Only the swaps return a result, so this copy is what proves that the
    // other three changed nothing.
    const CasesEcran avant = cases;
    EXPECT_FALSE(EchangeCases(cases, 1, 1));
    EXPECT_FALSE(EchangeCases(cases, -1, 1));
    EXPECT_FALSE(EchangeCases(cases, 1, 16));
    PlaceCamera(cases, 16, 1, 1);
    PlacePlan(cases, -1, 1);
    VideCase(cases, -1);
    EXPECT_EQ(cases, avant) << "no pane outside 0..15 is touched";
}

TEST(CasesEcran, ALabelIsTakenByAnotherScreenInUseIgnoringCase)
{
    ParametresMonitoring m;
    // The count covers the first two screens only; the third is filled in all the same, to show
    // that a label beyond the count stays free.
    m.FixeNbEcrans(2);
    m.Ecran(0).FixeId(1);
    m.Ecran(0).FixeLibelle("Hall");
    m.Ecran(1).FixeId(2);
    m.Ecran(1).FixeLibelle("Parking");
    m.Ecran(2).FixeId(3);
    m.Ecran(2).FixeLibelle("Quai");
    // The second argument is the id of the screen asking, not its index: screen 2 may not take the
    // label of screen 1, while screen 1 may keep its own.
    EXPECT_TRUE(LibelleEcranPris(m, 2, "HALL"));
    EXPECT_FALSE(LibelleEcranPris(m, 1, "hall")) << "the screen's own label";
    EXPECT_FALSE(LibelleEcranPris(m, 1, "Quai")) << "a screen beyond the count is not in use";
    m.FixeNbEcrans(500);
    // Index 2 now lies under the count, so the label that was free just above is taken.
    EXPECT_TRUE(LibelleEcranPris(m, 1, "quai")) << "a count past 100 reads 100 screens";
}

} // namespace
