// The zone pickers: their window, their drag with any button, and their drop snapped into the
// picture panel of the plate reading page, in a settings window away from the screen's corner.
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "tests/zozivezo/pages/lecture_plaques/fixture_plaques.h"

namespace {

using namespace zr8::test;

// Drives the pickers with synthetic mouse events sent synchronously, so a test can read the
// picker's position and the page's fields as soon as a drag helper returns.
class Selecteurs : public PagePlaques {
protected:
    // A mouse event at that point of the screen, as the windowing system sends it.
    static void Souris(QWidget& w, QEvent::Type type, QPoint ecran, Qt::MouseButton bouton, Qt::MouseButtons appuyes)
    {
        // The local position is worked out again for each event, because the picker may have moved
        // under the pointer since the previous one.
        QMouseEvent e(type, QPointF(w.mapFromGlobal(ecran)), QPointF(ecran), bouton, appuyes, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
    // Drags the picker by (dx, dy) with that button, then drops it.
    static void Glisse(SelecteurZone& s, QPoint decalage, Qt::MouseButton bouton = Qt::LeftButton)
    {
        // The grip is 20 pixels inside the picker's corner. Following Qt's convention, press and
        // release name the button that changed, while moves name none and carry the held one in
        // the button state; after the release no button is held.
        const QPoint prise = s.pos() + QPoint(20, 20);
        Souris(s, QEvent::MouseButtonPress, prise, bouton, bouton);
        Souris(s, QEvent::MouseMove, prise + decalage / 2, Qt::NoButton, bouton);
        Souris(s, QEvent::MouseMove, prise + decalage, Qt::NoButton, bouton);
        Souris(s, QEvent::MouseButtonRelease, prise + decalage, bouton, Qt::NoButton);
    }
    // Shows the red picker (ticked zone, picture arrived) over the stored zone.
    void MontreRouge(int32_t indexX, int32_t indexY)
    {
        // The settings must be stored before the page opens, and the picker shows once the picture
        // has arrived, hence this order.
        Cam().FixeReductionPlaques(1);
        Cam().FixeZonePlaquesTailleX(indexX);
        Cam().FixeZonePlaquesTailleY(indexY);
        Ouvre();
        ImageArrive(704, 576);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rouge.get()));
    }
};

TEST_F(Selecteurs, FramelessTranslucentToolWindowsOnTop)
{
    for (SelecteurZone* s : {static_cast<SelecteurZone*>(rouge.get()), static_cast<SelecteurZone*>(vert.get())}) {
        EXPECT_TRUE(s->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(s->windowFlags() & Qt::WindowStaysOnTopHint);
        // Qt::Tool combines several type bits shared with other window types, so the masked type
        // is compared whole instead of testing one bit.
        EXPECT_EQ(s->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        EXPECT_NEAR(s->windowOpacity(), 100.0 / 255.0, 0.01);
        EXPECT_EQ(s->size(), QSize(488, 281));
        EXPECT_FALSE(s->isVisible()) << "hidden until the page shows it";
    }
    EXPECT_EQ(rouge->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(vert->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(vert->windowTitle(), "Rectangle2");
    EXPECT_EQ(SelecteurZone::De(CouleurZone::Rouge), rouge.get());
    EXPECT_EQ(SelecteurZone::De(CouleurZone::Vert), vert.get());
}

TEST_F(Selecteurs, NeitherACloseRequestNorEscapeHidesAPicker)
{
    rouge->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rouge.get()));
    // close() returns false when the widget refuses the close event.
    EXPECT_FALSE(rouge->close());
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(rouge.get(), &echap);
    EXPECT_TRUE(rouge->isVisible());
}

TEST_F(Selecteurs, DropsPastEachEdgeSnapToThePanel)
{
    MontreRouge(3, 2); // 160 x 180 over a panel of 481 x 361
    ASSERT_EQ(rouge->size(), QSize(160, 180));
    const QPoint o = OrigineImage();
    // With the panel at the screen's origin, screen and panel coordinates would be equal and a
    // mix-up between them would go unnoticed.
    ASSERT_GT(o.x(), CoinPanneau.x()) << "the page stands away from the screen's corner";
    ASSERT_GT(o.y(), CoinPanneau.y());
    // depart is where the picker is dropped, relative to the panel's corner, and attendu is where
    // it must end. The furthest allowed corner is (481 - 160, 361 - 180) = (321, 181).
    const struct {
        const char* nom;
        QPoint depart, attendu;
    } cas[] = {
        {"inside", {100, 50}, {100, 50}},
        {"left of the panel", {-40, 50}, {0, 50}},
        {"above the panel", {100, -60}, {100, 0}},
        {"past the right edge", {600, 50}, {481 - 160, 50}},
        {"past the bottom edge", {100, 400}, {100, 361 - 180}},
        {"past both far edges", {900, 900}, {481 - 160, 361 - 180}},
    };
    for (const auto& c : cas) {
        // Each case starts again from (10, 10), so the drag ends exactly at depart before any
        // snap: for (-40, 50) the drag is (-50, 40) and the picker then snaps to (0, 50).
        rouge->move(o + QPoint(10, 10));
        Glisse(*rouge, c.depart - QPoint(10, 10));
        EXPECT_EQ(rouge->pos() - o, c.attendu) << c.nom;
        EXPECT_EQ(page->ZoneRouge, c.attendu) << c.nom << ": pixels of the picture panel";
    }
    EXPECT_TRUE(page->DonneesModifiees);
}

TEST_F(Selecteurs, TheRightButtonDragsAndTheLimeZoneIsReportedApart)
{
    Cam().FixeReductionMvtPlaques(1);
    Cam().FixeZoneMvtPlaquesTailleX(3);
    Cam().FixeZoneMvtPlaquesTailleY(3);
    Ouvre();
    ImageArrive(704, 576);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vert.get()));
    // Index 3 on both axes divides the 481 x 361 panel into 160 x 120.
    ASSERT_EQ(vert->size(), QSize(160, 120));
    const QPoint o = OrigineImage();
    vert->move(o + QPoint(5, 5));
    // From (5, 5), a drag of (30, 40) ends at (35, 45), well inside the panel, so no snap alters
    // the result.
    Glisse(*vert, {30, 40}, Qt::RightButton);
    EXPECT_EQ(vert->pos() - o, QPoint(35, 45));
    EXPECT_EQ(page->ZoneVerte, QPoint(35, 45));
    EXPECT_EQ(page->ZoneRouge, QPoint(0, 0));
    EXPECT_TRUE(page->DonneesModifiees);
}

TEST_F(Selecteurs, ADropWithThePageClosedReportsNothing)
{
    // No page is opened here, so there is no panel to snap to: the offsets simply add up, (250,
    // 150) + (30, 20) = (280, 170) before the corner.
    rouge->move(CoinPanneau - QPoint(250, 150));
    rouge->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rouge.get()));
    Glisse(*rouge, {-30, -20});
    EXPECT_EQ(rouge->pos(), CoinPanneau - QPoint(280, 170)) << "left where it was dropped";
    // The release ends the drag even when no page receives the drop.
    EXPECT_FALSE(rouge->Deplacement());
}

TEST_F(Selecteurs, ClosingThePageHidesBothPickers)
{
    Cam().FixeReductionPlaques(1);
    Cam().FixeReductionMvtPlaques(1);
    Ouvre();
    ImageArrive(704, 576);
    EXPECT_TRUE(rouge->isVisible());
    EXPECT_TRUE(vert->isVisible());
    // The page is destroyed directly, and the pointer is cleared so that the fixture does not keep
    // a dangling one.
    delete page;
    page = nullptr;
    EXPECT_FALSE(rouge->isVisible());
    EXPECT_FALSE(vert->isVisible());
}

} // namespace
