// The roll-up caption panel on Qt's offscreen platform, its roll animation driven by a fake clock.
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "controls/contraste.h"
#include "controls/qj_panel.h"

#include "support/fake_clock.h"
#include "support/gui_app.h"
#include "support/souris.h"

using zr8::test::guiApp;
using zr8::test::pixel;

namespace {

// A shown 200 x 200 panel with one child label below the caption. The panel takes its time from
// horloge, so a test decides how far a roll has gone through avance() and never waits.
class PanneauTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenetre.resize(300, 300);
        panneau = new TQJPanel(&fenetre, &horloge);
        panneau->setGeometry(0, 0, 200, 200);
        enfant = new QLabel("enfant", panneau);
        enfant->move(10, 40);
        // isVisible() is true only once the window itself is shown; without this the later checks
        // on hidden children would prove nothing.
        ASSERT_TRUE(zr8::test::montre(fenetre));
        ASSERT_TRUE(enfant->isVisible());
    }

    // Lets the clock run and the main thread take the animation's next step.
    void avance(int ms)
    {
        // The clock moves first, then the events run, so that the step sees the new time. With 0
        // ms it only lets a waiting step run.
        horloge.advance(ms);
        QCoreApplication::processEvents();
    }

    void cliqueLegende() { zr8::test::clique(*panneau, QPoint(100, 10)); }

    QApplication& application = guiApp(); // before any widget
    // Declared before fenetre and so destroyed after it: the panel, a child of the window, never
    // outlives the clock it points to.
    zr8::test::FakeClock horloge;
    QWidget fenetre;
    TQJPanel* panneau = nullptr;
    QLabel* enfant = nullptr;
};

} // namespace

TEST_F(PanneauTest, DefaultsAfterConstruction)
{
    TQJPanel p;
    EXPECT_EQ(p.UnrollHeight(), 0);
    EXPECT_EQ(p.Margin(), 2);
    EXPECT_EQ(p.MarginColor(), 0xCBC2BB);
    EXPECT_EQ(p.CaptionHeight(), 25);
    EXPECT_EQ(p.BorderColor(), 0x746D66);
    EXPECT_FALSE(p.AllowResize());
    EXPECT_TRUE(p.Animate());
    EXPECT_TRUE(p.HideChildren());
    EXPECT_EQ(p.RollMode(), rmUnroll);
    EXPECT_EQ(p.CaptionGradientMode(), gmNone);
    EXPECT_EQ(p.CaptionColorFrom(), 0xCBC2BB);
    EXPECT_EQ(p.CaptionColorTo(), 0xCBC2BB);
    EXPECT_EQ(p.CaptionGradientType(), gtVertical);
    EXPECT_EQ(p.PanelGradientMode(), gmNone);
    EXPECT_EQ(p.PanelColorFrom(), 0xCBC2BB);
    EXPECT_EQ(p.PanelColorTo(), 0xCBC2BB);
    EXPECT_EQ(p.PanelGradientType(), gtVertical);
    EXPECT_EQ(p.ArrowColor(), 0);
    EXPECT_EQ(p.About(), "version 1.1 By QJV");
    EXPECT_EQ(p.Color(), 0xA99E94);
    EXPECT_EQ(p.Align(), alTop);
    EXPECT_TRUE(p.Font().Font.bold());
    // The top margin is 2 x 2 + 25 + 2 = 31, the height of a rolled panel, so a layout inside
    // starts below the caption; the other sides are twice the margin of 2.
    EXPECT_EQ(p.contentsMargins(), QMargins(4, 31, 4, 4));
    const TAnimationOptions& o = p.Animator().Options;
    EXPECT_EQ(o.AnimationTime, 100);
    EXPECT_EQ(o.AnimationType, atHeight);
    EXPECT_TRUE(o.Square);
    EXPECT_EQ(o.SquareMode, smPlus);
    EXPECT_EQ(o.Target, &p);
    EXPECT_STREQ(p.metaObject()->className(), "TQJPanel");
}

TEST_F(PanneauTest, PaintsCaptionBodyArrowAndText)
{
    panneau->SetCaption("Wy");
    EXPECT_EQ(pixel(*panneau, 0, 0), 0xA99E94u);   // outside the shapes: the panel colour
    EXPECT_EQ(pixel(*panneau, 100, 2), 0x746D66u); // caption outline
    EXPECT_EQ(pixel(*panneau, 100, 5), 0xCBC2BBu); // caption fill
    EXPECT_EQ(pixel(*panneau, 100, 27), 0x746D66u); // line under the caption
    EXPECT_EQ(pixel(*panneau, 100, 100), 0xCBC2BBu); // body
    EXPECT_EQ(pixel(*panneau, 100, 196), 0x746D66u); // body outline
    EXPECT_EQ(pixel(*panneau, 100, 197), 0xA99E94u); // margin
    EXPECT_EQ(pixel(*panneau, 16, 17), 0x000000u);  // arrow pointing down
    EXPECT_EQ(pixel(*panneau, 11, 10), 0xCBC2BBu);

    // The caption text starts at x = M + CH + 5 = 32.
    const QImage image = panneau->grab().toImage();
    // Stays at -1 if no stroke is found, which then fails the lower bound below.
    int gauche = -1;
    // Looks column by column for the first pixel that is not the caption's fill, 0xCBC2BB written
    // here as red, green, blue. It starts past the arrow and keeps to rows 3 to 26, between the
    // outline and the line under the caption.
    for (int x = 24; x < 100 && gauche < 0; ++x)
        for (int y = 3; y < 27; ++y)
            if (image.pixelColor(x, y) != QColor(0xBB, 0xC2, 0xCB)) {
                gauche = x;
                break;
            }
    EXPECT_GE(gauche, 32);
    // The few extra pixels leave room for the blank that a font puts before its first letter.
    EXPECT_LE(gauche, 35);

    // Without animation the roll ends within the call, so the next pixels show the final state.
    panneau->SetAnimate(false);
    panneau->SetRollMode(rmRoll);
    EXPECT_EQ(pixel(*panneau, 11, 10), 0x000000u); // arrow pointing right
    EXPECT_NE(pixel(*panneau, 16, 17), 0x000000u);
}

TEST_F(PanneauTest, AutomaticCaptionGradientFromBlack)
{
    // Rolled, so that the body and its outline do not cover the caption's edges.
    panneau->SetAnimate(false);
    panneau->SetRollMode(rmRoll);
    panneau->SetCaptionColorFrom(clBlack);
    // The automatic mode works out the end colour from the first one: black ends at 0x66, which is
    // 102, or 40 % of 255. CaptionColorTo is not used.
    panneau->SetCaptionGradientMode(gmAuto);
    // The vertical type has vertical bands and runs from left to right; the horizontal one, below,
    // runs from top to bottom.
    EXPECT_EQ(pixel(*panneau, 3, 12), 0x000000u);
    EXPECT_EQ(pixel(*panneau, 196, 12), 0x666666u);
    panneau->SetCaptionGradientType(gtHorizontal);
    EXPECT_EQ(pixel(*panneau, 100, 3), 0x000000u);
    EXPECT_EQ(pixel(*panneau, 100, 27), 0x666666u);
}

TEST_F(PanneauTest, UserBodyGradient)
{
    panneau->SetPanelColorFrom(0x0000FF);
    panneau->SetPanelColorTo(0xFF0000);
    panneau->SetPanelGradientMode(gmUser);
    panneau->SetPanelGradientType(gtHorizontal);
    // The body starts at row 29, after the margin of 2, the caption of 25 and 2 more.
    EXPECT_EQ(pixel(*panneau, 100, 29), 0x0000FFu); // first body row
    EXPECT_EQ(pixel(*panneau, 100, 196), 0xFF0000u); // last body row
}

TEST_F(PanneauTest, RollsAndUnrollsByTheClock)
{
    // The mode, the hidden children and the unroll height change at once; only the height waits
    // for the clock. A caller reading RollMode() sees the target, not the progress.
    panneau->SetRollMode(rmRoll);
    EXPECT_EQ(panneau->RollMode(), rmRoll);
    EXPECT_FALSE(enfant->isVisible()); // hidden from the start
    EXPECT_EQ(panneau->UnrollHeight(), 200); // built in code: its height at the first roll
    // CanAnimate() is false while a roll runs and true again at its end.
    EXPECT_FALSE(panneau->Animator().CanAnimate());
    avance(0);
    EXPECT_EQ(panneau->height(), 200);
    avance(50);
    // The distance is 200 - 31 = 169, and half the time leaves a quarter of it: 31 + 42.25 =
    // 73.25, with the panel standing at 74, the next whole pixel.
    EXPECT_EQ(panneau->height(), 74); // fast at first: 200 - 169 + 169 * (50 - 100)^2 / 10000
    avance(50);
    EXPECT_EQ(panneau->height(), 31); // 2 x 2 + 25 + 2
    EXPECT_TRUE(panneau->Animator().CanAnimate());

    enfant->hide();
    auto* deuxieme = new QLabel("cache", panneau); // hidden before the roll: shown by unrolling
    deuxieme->hide();
    panneau->SetRollMode(rmUnroll);
    EXPECT_EQ(panneau->RollMode(), rmUnroll);
    avance(50);
    EXPECT_GT(panneau->height(), 31);
    EXPECT_LT(panneau->height(), 200);
    EXPECT_FALSE(enfant->isVisible()); // children come back at the end only
    // That makes 110 ms of a 100 ms animation: past its end the height stops at the target and
    // does not overshoot.
    avance(60);
    EXPECT_EQ(panneau->height(), 200);
    EXPECT_TRUE(enfant->isVisible());
    // Unrolling shows every child, without remembering which ones the program had hidden itself.
    EXPECT_TRUE(deuxieme->isVisible());
}

TEST_F(PanneauTest, CaptionClickRollsAndIsIgnoredDuringTheAnimation)
{
    // Holds the mode seen by OnClick at each click, which tells whether the handler runs before or
    // after the roll begins.
    std::vector<TRollMode> modesAuClic;
    panneau->OnClick = [&](QObject*) { modesAuClic.push_back(panneau->RollMode()); };
    cliqueLegende();
    EXPECT_EQ(panneau->RollMode(), rmRoll);
    avance(30);
    const int pendant = panneau->height();
    // OnClick still fires for this click, hence the second of the three modes recorded; only the
    // roll is refused.
    cliqueLegende(); // during the animation: nothing
    EXPECT_EQ(panneau->RollMode(), rmRoll);
    // No time passes here: if the click had started an unroll, the height could not be relied on
    // to stay at or below the one just read.
    avance(0);
    EXPECT_LE(panneau->height(), pendant);
    avance(100);
    EXPECT_EQ(panneau->height(), 31);
    cliqueLegende();
    EXPECT_EQ(panneau->RollMode(), rmUnroll);
    avance(100);
    EXPECT_EQ(panneau->height(), 200);
    // OnClick comes before the roll starts.
    EXPECT_EQ(modesAuClic, (std::vector<TRollMode>{rmUnroll, rmRoll, rmRoll}));
}

TEST_F(PanneauTest, ClicksOutsideTheCaptionDoNotRoll)
{
    panneau->SetAnimate(false);
    // In order: the caption's top outline, its left one, the line under it, its right one, and the
    // body. Only the inside of the caption reacts.
    const QPoint ailleurs[] = {{10, 2}, {2, 10}, {100, 27}, {197, 10}, {100, 100}};
    for (QPoint p : ailleurs) {
        zr8::test::clique(*panneau, p);
        EXPECT_EQ(panneau->RollMode(), rmUnroll) << p.x() << "," << p.y();
    }
    zr8::test::clique(*panneau, QPoint(10, 10)); // on the arrow, inside the caption
    EXPECT_EQ(panneau->RollMode(), rmRoll);
    // The panel is rolled at this point, so a right click that counted would unroll it.
    zr8::test::clique(*panneau, QPoint(100, 10), Qt::RightButton);
    EXPECT_EQ(panneau->RollMode(), rmRoll);
}

TEST_F(PanneauTest, OnlyTopBottomAndUnalignedPanelsRollOnAClick)
{
    panneau->SetAnimate(false);
    const struct {
        TAlign align;
        bool roule;
    } cas[] = {{alNone, true}, {alTop, true}, {alBottom, true},
               {alLeft, false}, {alRight, false}, {alClient, false}};
    for (const auto& c : cas) {
        // Brings back the unrolled state left behind by the case before; otherwise a click would
        // unroll the panel and the check would read the wrong way round.
        panneau->SetRollMode(rmUnroll);
        panneau->SetAlign(c.align);
        cliqueLegende();
        EXPECT_EQ(panneau->RollMode() == rmRoll, c.roule) << c.align;
        // The alignment limits clicks only; for the first three cases the panel is already rolled
        // and this changes nothing.
        panneau->SetRollMode(rmRoll); // code rolls every panel
        EXPECT_EQ(panneau->RollMode(), rmRoll) << c.align;
        EXPECT_EQ(panneau->height(), 31) << c.align;
    }
}

TEST_F(PanneauTest, WithoutAnimationHeightsChangeAtOnce)
{
    panneau->SetAnimate(false);
    // Set before the first roll and different from the real height of 200. The roll stores the
    // current height only while none has been set, so 150 survives.
    panneau->SetUnrollHeight(150);
    panneau->SetRollMode(rmRoll);
    EXPECT_EQ(panneau->height(), 31);
    EXPECT_FALSE(enfant->isVisible());
    panneau->SetRollMode(rmUnroll);
    EXPECT_EQ(panneau->height(), 150); // an unroll height set by code is kept
    EXPECT_TRUE(enfant->isVisible());
}

TEST_F(PanneauTest, ChildrenStayWhenNotHidden)
{
    panneau->SetAnimate(false);
    panneau->SetHideChildren(false);
    panneau->SetRollMode(rmRoll);
    EXPECT_TRUE(enfant->isVisible());
    EXPECT_EQ(panneau->height(), 31);
}

TEST_F(PanneauTest, DraggingTheLowerEdge)
{
    panneau->setGeometry(0, 0, 200, 150);
    panneau->SetUnrollHeight(150);
    // The band is counted from the bottom: with a height of 150 it starts 6 rows above the end.
    zr8::test::survole(*panneau, QPoint(100, 145)); // the band is rows 144..147
    EXPECT_EQ(panneau->cursor().shape(), Qt::ArrowCursor); // not allowed yet

    panneau->SetAllowResize(true);
    zr8::test::survole(*panneau, QPoint(100, 146));
    EXPECT_EQ(panneau->cursor().shape(), Qt::SizeVerCursor);
    zr8::test::survole(*panneau, QPoint(100, 100));
    EXPECT_EQ(panneau->cursor().shape(), Qt::ArrowCursor);

    zr8::test::appuie(*panneau, QPoint(100, 146));
    EXPECT_FALSE(panneau->Resizing());
    // A press alone does not start the resize; the first move inside the band does, and it leaves
    // the height as it is.
    zr8::test::survole(*panneau, QPoint(100, 147)); // a move in the band with the button down
    EXPECT_TRUE(panneau->Resizing());
    EXPECT_EQ(panneau->height(), 150);
    // The edge stays 3 pixels below the pointer: 181 + 3 = 184, just as 147 + 3 gave the unchanged
    // 150.
    zr8::test::survole(*panneau, QPoint(100, 181));
    EXPECT_EQ(panneau->height(), 184);
    // 5 + 3 = 8 would be less than the caption, so the height stops at 2 x 2 + 25 + 12 = 41.
    zr8::test::survole(*panneau, QPoint(100, 5));
    EXPECT_EQ(panneau->height(), 41); // never below 2M + CH + 12
    // The pointer leaves the caption before the button goes up, since a release there could count
    // as a click on it.
    zr8::test::survole(*panneau, QPoint(100, 35));
    zr8::test::relache(*panneau, QPoint(100, 35)); // below the caption: no roll
    zr8::test::survole(*panneau, QPoint(100, 20));
    EXPECT_FALSE(panneau->Resizing());
    EXPECT_EQ(panneau->height(), 41);
    // Dragging changes the height only; the unroll height keeps the value set by code.
    EXPECT_EQ(panneau->UnrollHeight(), 150);
}

// The same press and moves as in the test above, with AllowResize left at its default of false.
TEST_F(PanneauTest, DraggingNeedsAllowResize)
{
    panneau->setGeometry(0, 0, 200, 150);
    zr8::test::appuie(*panneau, QPoint(100, 146));
    zr8::test::survole(*panneau, QPoint(100, 147));
    zr8::test::survole(*panneau, QPoint(100, 180));
    EXPECT_FALSE(panneau->Resizing());
    EXPECT_EQ(panneau->height(), 150);
    zr8::test::relache(*panneau, QPoint(100, 180));
}

TEST_F(PanneauTest, RollingInALayoutMovesTheNextControlsUp)
{
    QWidget pile;
    auto* disposition = new QVBoxLayout(&pile);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    auto* p = new TQJPanel(&pile, &horloge);
    p->resize(200, 120);
    auto* suivant = new QLabel("suivant", &pile);
    disposition->addWidget(p);
    disposition->addWidget(suivant);
    disposition->addStretch();
    pile.resize(200, 400);
    pile.show();
    disposition->activate();
    EXPECT_EQ(suivant->y(), 120);
    p->SetRollMode(rmRoll);
    avance(0);
    avance(200);
    // Applies the layout at once instead of waiting for Qt to handle the posted request, so that
    // y() below is up to date.
    disposition->activate();
    EXPECT_EQ(p->height(), 31);
    EXPECT_EQ(suivant->y(), 31);
}

TEST_F(PanneauTest, ChildrenLaidOutInsideDoNotChangeThePanelsHeight)
{
    // Aligned children (a layout on the panel) are clipped by the panel's height, rolled or
    // not: they never make the panel taller than the height it set.
    QWidget pile;
    auto* disposition = new QVBoxLayout(&pile);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    auto* p = new TQJPanel(&pile, &horloge);
    p->SetAnimate(false);
    auto* interieur = new QVBoxLayout(p);
    auto* grand = new QLabel("grand", p);
    // Taller than the panel's 150: a plain widget would pass its layout's minimum on to the outer
    // layout and be stretched to it.
    grand->setMinimumHeight(200);
    interieur->addWidget(grand);
    p->resize(200, 150);
    auto* suivant = new QLabel("suivant", &pile);
    disposition->addWidget(p);
    disposition->addWidget(suivant);
    disposition->addStretch();
    pile.resize(200, 400);
    ASSERT_TRUE(zr8::test::montre(pile));
    const struct {
        TRollMode mode;
        int hauteur;
    } etapes[] = {{rmUnroll, 150}, {rmRoll, 31}, {rmUnroll, 150}};
    // Unrolling again is the last stage because the height must come back to 150 and not to what
    // the label asks for.
    for (const auto& e : etapes) {
        p->SetRollMode(e.mode);
        QCoreApplication::processEvents();
        disposition->activate();
        EXPECT_EQ(p->height(), e.hauteur) << e.mode;
        EXPECT_EQ(suivant->y(), e.hauteur) << e.mode;
    }
}

TEST_F(PanneauTest, InTheFormDesignerTheHeightIsTheUnrollHeight)
{
    panneau->SetDesigning(true);
    panneau->resize(200, 170);
    // Paints the panel at its new size before the unroll height is read.
    panneau->grab();
    EXPECT_EQ(panneau->UnrollHeight(), 170);
}

// A black caption on a navy bar (the viewer's roll-up panels): the painted caption reads.
TEST_F(PanneauTest, ACaptionReadsOnADarkBar)
{
    panneau->SetCaptionColorFrom(0x500000);
    panneau->SetCaptionColorTo(0x800000);
    // Works on a copy of the current font, so that only the colour changes when it is set back.
    Police noire = panneau->Font();
    noire.Color = clBlack;
    panneau->SetFont(noire);
    panneau->SetCaption("Mosaïques");
    // The zone starts at x = 32, where the caption text begins, and the point at x = 150 lies
    // outside it, to give the bar's own colour.
    EXPECT_GE(zr8::test::contrasteDansZone(*panneau, QRect(32, 4, 88, 22), QPoint(150, 14)), zr8::ContrasteMinimal)
        << "the caption's strokes against the bar";
}
