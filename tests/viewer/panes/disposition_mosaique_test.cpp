// The pane geometry of the mosaic codes, as a pure function of the picture area's size and the
// monitor table.
#include <gtest/gtest.h>

#include "viewer/panes/disposition_mosaique.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"

namespace {

using R = RectanglePanneau;

// A picture area with its left edge at 0 and an empty monitor table, which is enough for the codes
// that stay on one monitor.
ZoneMosaique Zone(int w, int h)
{
    return {w, h, 0, {}};
}

// Where slot `emplacement` was placed last.
const RectanglePanneau& Place(const std::vector<PlacePanneau>& places, int emplacement)
{
    // Searched from the back because a slot can be placed more than once in one layout; the last
    // rectangle is the one that stands.
    for (auto p = places.rbegin(); p != places.rend(); ++p)
        if (p->Emplacement == emplacement)
            return p->Rectangle;
    // Static because the function returns a reference. The negative size matches no expected
    // rectangle, so a slot that was not placed fails its comparison instead of reading stray
    // memory.
    static const RectanglePanneau aucun{-1, -1, -1, -1};
    return aucun;
}

// Every single-monitor code but the 4:3 one tiles the area exactly: its panes stay inside, do
// not overlap and cover it, with one pane per slot 1..n.
TEST(DispositionMosaique, SingleMonitorCodesTileTheAreaWithTheirPaneCount)
{
    for (const auto& [w, h] : {std::pair{1200, 720}, std::pair{1000, 600}, std::pair{1001, 599}}) {
        for (int code = 0; code < NombreMosaiques; ++code) {
            // 12 and 13 spread over two monitors and 14 keeps a fixed picture shape, so none of
            // them fills the area; they have their own tests below.
            if (code == 12 || code == 13 || code == 14)
                continue;
            SCOPED_TRACE(testing::Message() << "code " << code << " on " << w << " x " << h);
            const std::vector<PlacePanneau> places = GeometrieMosaique(code, Zone(w, h));
            ASSERT_EQ(static_cast<int>(places.size()), NombreVoiesCodeMosaique(code));
            long surface = 0;
            for (std::size_t i = 0; i < places.size(); ++i) {
                const R& a = places[i].Rectangle;
                EXPECT_GE(a.Left, 0);
                EXPECT_GE(a.Top, 0);
                EXPECT_LE(a.Left + a.Width, w);
                EXPECT_LE(a.Top + a.Height, h);
                surface += long(a.Width) * a.Height;
                for (std::size_t j = 0; j < i; ++j) {
                    const R& b = places[j].Rectangle;
                    // Less-or-equal lets two panes share an edge, as one pane's right side is the
                    // next one's left.
                    const bool disjoints = a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left ||
                                           a.Top + a.Height <= b.Top || b.Top + b.Height <= a.Top;
                    EXPECT_TRUE(disjoints) << "slots " << places[i].Emplacement << " and " << places[j].Emplacement;
                }
            }
            // Only 1200 x 720 passes this test. Both sides then divide by 3 and by 4 without
            // remainder, and panes that stay inside, do not overlap and add up to the full surface
            // must cover it. At other sizes rounding down may leave thin strips empty.
            if (w % 12 == 0 && h % 12 == 0) {
                EXPECT_EQ(surface, long(w) * h);
            }
        }
    }
}

TEST(DispositionMosaique, DivisionsAreTakenOnTheProduct)
{
    // 3 x 1001 / 4 = 750, where 3 x (1001 / 4) would be 750 too; 2 x 1001 / 3 = 667, not 666.
    const auto places = GeometrieMosaique(4, Zone(1001, 601));
    // The height follows the same rule: 2 x 601 / 3 = 400.
    EXPECT_EQ(Place(places, 1), (R{0, 0, 667, 400}));
    EXPECT_EQ(Place(places, 4), (R{667, 400, 333, 200}));
    const auto grille = GeometrieMosaique(0, Zone(1001, 601));
    // The last pane of the four by four grid starts at 3 x 1001 / 4 = 750 and 3 x 601 / 4 = 450,
    // and is 1001 / 4 = 250 wide and 601 / 4 = 150 high.
    EXPECT_EQ(Place(grille, 16), (R{750, 450, 250, 150}));
}

TEST(DispositionMosaique, SideBySideIsFourThirdsCentredVertically)
{
    const auto places = GeometrieMosaique(14, Zone(1000, 600));
    ASSERT_EQ(places.size(), 2u);
    // Half the width is 500, three quarters of that is 375, and (600 - 375) / 2 = 112 rounded down
    // is the top.
    EXPECT_EQ(Place(places, 1), (R{0, 112, 500, 375}));
    EXPECT_EQ(Place(places, 2), (R{500, 112, 500, 375}));
}

TEST(DispositionMosaique, EightPanesHaveTheLargeOneAndTheRightColumnFromTheBottom)
{
    const auto places = GeometrieMosaique(7, Zone(1000, 600));
    EXPECT_EQ(Place(places, 1), (R{0, 0, 750, 450}));
    EXPECT_EQ(Place(places, 2), (R{0, 450, 250, 150}));
    // Slot 5 sits in the bottom right corner, and 6 to 8 climb from there in steps of 150, so the
    // slot order runs against the Top values.
    EXPECT_EQ(Place(places, 5), (R{750, 450, 250, 150}));
    EXPECT_EQ(Place(places, 6), (R{750, 300, 250, 150}));
    EXPECT_EQ(Place(places, 7), (R{750, 150, 250, 150}));
    EXPECT_EQ(Place(places, 8), (R{750, 0, 250, 150}));
}

TEST(DispositionMosaique, ACodeOutsideTheTableHasNoPaneAndTheSixteenPaneGeometry)
{
    for (int code : {-1, 18, 1000}) {
        EXPECT_EQ(NombreVoiesCodeMosaique(code), 0) << code;
        // For such a code the count and the geometry disagree: 0 panes, but the rectangles of code
        // 0. A caller cannot take the length of the list for the pane count.
        EXPECT_EQ(GeometrieMosaique(code, Zone(800, 600)), GeometrieMosaique(0, Zone(800, 600))) << code;
    }
}

ZoneMosaique DeuxEcrans()
{
    // The area starts at 200, and the second monitor begins at 1280, where the first one ends.
    ZoneMosaique z{1600, 900, 200, {}};
    z.Ecrans.NbEcrans = 2;
    z.Ecrans.Ecrans[0] = {0, 0, 1280, 1024};
    z.Ecrans.Ecrans[1] = {0, 1280, 1920, 1080};
    return z;
}

TEST(DispositionMosaique, TwoMonitorCodesSpreadOverBothMonitors)
{
    const auto deux = GeometrieMosaique(12, DeuxEcrans());
    ASSERT_EQ(deux.size(), 2u);
    EXPECT_EQ(Place(deux, 1), (R{0, 0, 1080, 900})) << "the first monitor less the area's left";
    // The width comes from the second monitor and the height from the picture area, 900 rather
    // than 1080. The left is relative to the area: 1280 - 200 = 1080.
    EXPECT_EQ(Place(deux, 2), (R{1080, 0, 1920, 900}));
    const auto cinq = GeometrieMosaique(13, DeuxEcrans());
    ASSERT_EQ(cinq.size(), 5u);
    EXPECT_EQ(Place(cinq, 1), (R{0, 0, 1080, 900}));
    EXPECT_EQ(Place(cinq, 2), (R{1080, 0, 960, 450}));
    // The second monitor is cut into quarters of 1920 / 2 = 960 by 900 / 2 = 450, so the
    // right-hand pair starts at 1080 + 960 = 2040.
    EXPECT_EQ(Place(cinq, 3), (R{2040, 0, 960, 450}));
    EXPECT_EQ(Place(cinq, 4), (R{1080, 450, 960, 450}));
    EXPECT_EQ(Place(cinq, 5), (R{2040, 450, 960, 450}));
}

// A pane that cannot take its size (a window manager's limit): the later values follow the size
// it really took.
TEST(DispositionMosaique, LaterPanesFollowTheSizesThePanesReallyTook)
{
    // Builds a placer that accepts the asked position but caps the size. The limits are captured
    // by value because the placer outlives this call.
    const auto plafond = [](int largeurMax, int hauteurMax) {
        return [=](int, const R& r) { return R{r.Left, r.Top, std::min(r.Width, largeurMax), std::min(r.Height, hauteurMax)}; };
    };
    std::vector<PlacePanneau> places;
    const auto note = [&](PoseurPanneau pose) {
        // Clearing here, when the placer is built, drops the previous layout's rectangles;
        // clearing in the inner function would lose all but the last pane.
        places.clear();
        return [&places, pose](int s, const R& r) {
            const R pris = pose(s, r);
            places.push_back({s, pris});
            return pris;
        };
    };
    // Pane 1 asks for a width of 500 and gets 400. The height becomes 3 x 400 / 4 = 300 and the
    // top (600 - 300) / 2 = 150, while pane 2 still starts at 500.
    DisposeMosaique(14, Zone(1000, 600), note(plafond(400, 1000)));
    EXPECT_EQ(places.back().Rectangle, (R{500, 150, 400, 300}));
    EXPECT_EQ(Place(places, 1).Height, 300) << "three quarters of the width pane 1 took";
    DisposeMosaique(14, Zone(1000, 600), note(plafond(1000, 200)));
    EXPECT_EQ(places.back().Rectangle, (R{500, 200, 500, 200})) << "centred on the height it took";
    // Pane 1 takes 900 of its 1080, so pane 2 starts at 900. That one takes 900 of 960, which puts
    // pane 3 at 1800, and the lower row starts at 300, the height really taken.
    DisposeMosaique(13, DeuxEcrans(), note(plafond(900, 300)));
    EXPECT_EQ(Place(places, 2), (R{900, 0, 900, 300}));
    EXPECT_EQ(Place(places, 3), (R{1800, 0, 900, 300}));
    EXPECT_EQ(Place(places, 5), (R{1800, 300, 900, 300}));
}

} // namespace
