// The settings window on the demo, first start on a 1280 x 800 screen: it fills the screen's
// room, its tree is as wide as its longest label on every page (within a third of the window, and
// leaving the widest pages their 880 pixels), and a width the user drags the splitter to is the
// one of the next start.
#include <QApplication>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <set>

#include "libs/store/skin.h"
#include "tests/support/ecran_1280x800.h"
#include "tests/support/programme_demo.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/largeur_arbre.h"

namespace {

// A QSplitter is the parent of the widgets it holds, so the left panel leads to it.
QSplitter* separateur(TFormReglage& f) { return qobject_cast<QSplitter*>(f.PanelGauche->parentWidget()); }

// The width the panel needs: the longest label plus the skin's border on both sides, a negative
// border counting as 0.
int besoin(TFormReglage& f) { return LargeurLibellesArbre(*f.TreeViewRec) + 2 * std::max(Skin().BorderWidth, 0); }

} // namespace

TEST(LargeurArbre, TheTreeTakesItsLongestLabelWithinAThirdOfTheWindow)
{
    // 250 and 500 fit within a third of the window; 700 is cut to 1800 / 3 = 600. At 1100 a third
    // would hold 316, but the pages' 880 leave only 220. A need of 10 is raised to 80. A width
    // chosen by the user is taken as it is: 420, though 1280 - 880 leaves 400.
    const struct {
        int besoin, total;
        std::optional<int> choix;
        int attendu;
    } cas[] = {
        {250, 1280, std::nullopt, 250}, {500, 1500, std::nullopt, 500}, {700, 1800, std::nullopt, 600},
        {316, 1100, std::nullopt, 220}, {10, 1200, std::nullopt, 80}, {250, 1280, 420, 420},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LargeurPanneauArbre(c.besoin, c.total, c.choix), c.attendu) << c.besoin << " " << c.total;
}

TEST(LargeurArbre, FirstStartFillsTheScreenWithTheTreeAsWideAsItsLabelsOnEveryPage)
{
    zr8::test::Ecran1280x800();
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    EXPECT_TRUE(demo.Lance([](TFormReglage& f) {
        EXPECT_EQ(f.geometry(), f.screen()->availableGeometry()) << "no size in the INI yet";
        std::set<int> largeurs;
        // Every nineteenth node is enough to pass through different pages; the set keeps a single
        // value only if the width never changes.
        for (int i = 0; i < f.Arbre->NombreNoeuds(); i += 19) {
            f.Arbre->SelectionneNoeud(i);
            // Lets the layout settle before the width is read.
            QApplication::processEvents();
            largeurs.insert(f.PanelGauche->width());
        }
        ASSERT_EQ(largeurs.size(), 1u) << "the tree keeps its width from page to page";
        EXPECT_EQ(*largeurs.begin(), besoin(f)) << "room enough at 1280: every label whole";
        EXPECT_GT(*largeurs.begin(), 202) << "wider than the labels' old cut";
    }));
}

TEST(LargeurArbre, TheWidthTheUserDragsTheSplitterToIsKeptForTheNextStart)
{
    zr8::test::Ecran1280x800();
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    int choisie = 0;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        QSplitter* s = separateur(f);
        // Handle 1 lies between the first and second widgets; a splitter's handle 0 is always
        // hidden.
        QWidget* poignee = s->handle(1);
        const int avant = f.PanelGauche->width();
        const QPoint centre = poignee->rect().center();
        QTest::mousePress(poignee, Qt::LeftButton, {}, centre);
        // The event names the left button as held, because a splitter handle ignores moves without
        // it.
        QMouseEvent glisse(QEvent::MouseMove, QPointF(centre + QPoint(60, 0)), poignee->mapToGlobal(QPointF(centre + QPoint(60, 0))),
                           Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(poignee, &glisse);
        QTest::mouseRelease(poignee, Qt::LeftButton, {}, centre + QPoint(60, 0));
        choisie = f.PanelGauche->width();
        EXPECT_EQ(choisie, avant + 60);
        // A narrower window would have the width worked out again if the drag had not been
        // recorded as the user's choice.
        f.resize(f.width() - 100, f.height());
        QApplication::processEvents();
        EXPECT_EQ(f.PanelGauche->width(), choisie) << "the user's width, whatever the window's";
    }));
    // A second start on the same demo: the new window can know the width only from what the first
    // run saved.
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        QApplication::processEvents();
        EXPECT_EQ(f.PanelGauche->width(), choisie);
    }));
}
