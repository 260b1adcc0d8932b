// Colour values, button bands, colour arithmetic and animation progress, without any window.
#include <gtest/gtest.h>

#include "controls/bandes_bouton.h"
#include "controls/spk_animator.h"
#include "controls/spk_graph_tools.h"
#include "controls/tcolor.h"

using zr8::BandeBouton;
using zr8::CalculeBandesBouton;

TEST(TColor, ResolvesSystemColoursThroughTheWindowsDefaults)
{
    struct Cas {
        TColor couleur;
        uint32_t rgb;
    };
    const Cas cas[] = {
        {0x00123456, 0x00123456},
        {clNone, 0x1FFFFFFF},
        {clBtnFace, 0xF0F0F0},
        {clWindow, 0xFFFFFF},
        {clWindowText, 0x000000},
        {clHighlight, 0xD77800},
        {static_cast<TColor>(0xFF000000u | 200), 0}, // outside the table
    };
    for (const Cas& c : cas)
        EXPECT_EQ(zr8::ColorToRGB(c.couleur), c.rgb) << std::hex << c.couleur;
}

TEST(TColor, BecomesAQColorOnlyToPaint)
{
    EXPECT_EQ(zr8::versQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(zr8::versQColor(0x00CC8844), QColor(0x44, 0x88, 0xCC));
    EXPECT_EQ(zr8::versQColor(clBtnFace), QColor(240, 240, 240));
    EXPECT_EQ(zr8::versQColor(clNone).alpha(), 0);
    EXPECT_EQ(zr8::depuisQColor(QColor(0x44, 0x88, 0xCC)), 0x00CC8844);
}

namespace {

// Expected colour of band i of n from `de` to `a` for a grey ramp (every channel alike).
uint32_t gris(int niveau) { return zr8::rgbCanaux(niveau, niveau, niveau); }

} // namespace

TEST(BandesBouton, UnpressedButtonOf65Pixels)
{
    // A ramp of 27 levels: band i of the upper 28 has level i exactly.
    const auto b = CalculeBandesBouton(65, 65, 0, gris(0), gris(27));
    ASSERT_EQ(b.Hautes.size(), 28u);
    for (int i = 0; i < 28; ++i) {
        EXPECT_EQ(b.Hautes[i].Top, i + 1);
        EXPECT_EQ(b.Hautes[i].Bottom, i + 3);
        EXPECT_EQ(b.Hautes[i].Rgb, gris(i));
    }
    EXPECT_EQ(b.Hautes[0], (BandeBouton{2, 1, 59, 3, gris(0)}));
    EXPECT_EQ(b.Hautes[1].Left, 2);
    EXPECT_EQ(b.Hautes[2].Right, 61);
    EXPECT_EQ(b.Hautes[3].Left, 1);
    EXPECT_EQ(b.Hautes[3].Right, 62);

    // 16 lower bands over rows 29..61, ending 15/28 of the way back toward the top colour.
    ASSERT_EQ(b.Basses.size(), 16u);
    EXPECT_EQ(b.Basses.front(), (BandeBouton{1, 29, 61, 32, gris(27)}));
    EXPECT_EQ(b.Basses[14], (BandeBouton{1, 57, 61, 60, gris(27 - 14 * 27 / 28)}));
    EXPECT_EQ(b.Basses.back(), (BandeBouton{2, 59, 59, 62, gris(27 - 15 * 27 / 28)}));
    EXPECT_EQ(b.Bas, (BandeBouton{2, 58, 60, 62, gris(27 - 15 * 27 / 28)}));
}

TEST(BandesBouton, GreyToSilverEndsHalfWayBack)
{
    const auto b = CalculeBandesBouton(65, 65, 0, 0x808080, 0xC0C0C0);
    EXPECT_EQ(b.Hautes.front().Rgb, 0x808080u);
    EXPECT_EQ(b.Hautes.back().Rgb, 0xC0C0C0u);
    EXPECT_EQ(b.Basses.back().Rgb, 0x9E9E9Eu); // 192 + 15 * (128 - 192) / 28
}

TEST(BandesBouton, ChannelsMoveApart)
{
    // Red rises while blue falls: each channel follows its own ramp.
    const auto b = CalculeBandesBouton(65, 65, 0, 0xFF0000, 0x0000FF);
    EXPECT_EQ(b.Hautes[0].Rgb, 0xFF0000u);
    EXPECT_EQ(b.Hautes[27].Rgb, 0x0000FFu);
    EXPECT_EQ(b.Hautes[14].Rgb, zr8::rgbCanaux(14 * 255 / 27, 0, 255 - 14 * 255 / 27));
}

TEST(BandesBouton, PressingMovesTheBoundariesUp)
{
    const auto b = CalculeBandesBouton(65, 65, 3, gris(0), gris(24));
    ASSERT_EQ(b.Hautes.size(), 25u); // n = 24
    EXPECT_EQ(b.Hautes.back().Bottom, 27);
    ASSERT_EQ(b.Basses.size(), 16u); // n = 25, m = 15
    EXPECT_EQ(b.Basses.front().Top, 26);
    // The last lower band keeps the full width of the others.
    EXPECT_EQ(b.Basses.back(), (BandeBouton{1, 56, 61, 59, gris(24 - 15 * 24 / 25)}));
    EXPECT_EQ(b.Bas.Left, 1);
}

TEST(BandesBouton, SmallHeightsNeverDivideByZero)
{
    // Heights whose upper (10, 11; pressed 16, 17) or lower (8, 9; pressed 14, 15) band count
    // is zero keep the start colour; every height down to 0 gives bands without failing.
    for (int decalage : {0, 3}) {
        for (int h = 0; h <= 24; ++h) {
            const auto b = CalculeBandesBouton(40, h, decalage, 0x102030, 0x405060);
            const int n = (h - 6) / 2 - decalage - 2;
            if (n == 0) {
                ASSERT_EQ(b.Hautes.size(), 1u) << h;
                EXPECT_EQ(b.Hautes[0].Rgb, 0x102030u) << h;
            }
            if (n + 1 == 0) {
                for (const BandeBouton& bande : b.Basses)
                    EXPECT_EQ(bande.Rgb, 0x405060u) << h;
            }
        }
    }
}

TEST(GraphTools, ColourArithmetic)
{
    EXPECT_EQ(Brighten(clBlack, 40), 0x666666);
    EXPECT_EQ(Brighten(clBtnFace, 0), 0xF0F0F0);
    EXPECT_EQ(Brighten(0x123456, 100), 0xFFFFFF);
    EXPECT_EQ(Shade(0x102030, 0xA0B0C0, 0), 0x102030);
    EXPECT_EQ(Shade(0x102030, 0xA0B0C0, 100), 0xA0B0C0);
    EXPECT_EQ(Shade(0x000000, 0x0000FF, 50), 0x000080); // 127.5 rounds to the even 128
    EXPECT_EQ(Darken(0xC8C8C8, 50), 0x646464);
    EXPECT_EQ(Darken(0x000005, 50), 0x000002); // 2.5 rounds to the even 2
}

TEST(GraphTools, Percent)
{
    EXPECT_EQ(percent(0, 5, 10), 50);
    EXPECT_EQ(percent(0, 1, 8), 12); // 12.5 rounds to the even 12
    EXPECT_EQ(percent(0, 3, 8), 38); // 37.5 rounds to the even 38
    EXPECT_EQ(percent(10, 10, 20), 0);
    EXPECT_EQ(percent(10, 20, 20), 100);
    EXPECT_EQ(percent(7, 7, 7), 0); // a gradient one row wide takes its first colour
}

TEST(AnimationValues, FollowTheCurveOfTheOptions)
{
    TAnimationOptions lineaire;
    lineaire.Square = false;
    TAnimationOptions plus;
    plus.SquareMode = smPlus;
    TAnimationOptions moins;
    moins.SquareMode = smMinus;
    struct Cas {
        const TAnimationOptions* options;
        int de, a, e, attendu;
    };
    const Cas cas[] = {
        {&lineaire, 0, 200, 0, 0},   {&lineaire, 0, 200, 50, 100}, {&lineaire, 200, 29, 33, 144},
        {&plus, 0, 100, 0, 0},       {&plus, 0, 100, 50, 25},      {&plus, 0, 100, 99, 98},
        {&moins, 100, 0, 0, 100},    {&moins, 100, 0, 50, 25},     {&moins, 100, 0, 90, 1},
        {&moins, 100, 0, 99, 1},     {&moins, 200, 29, 50, 72},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(zr8::valeurAnimation(*c.options, c.de, c.a, c.e), c.attendu)
            << c.de << " -> " << c.a << " at " << c.e << "%";
}
