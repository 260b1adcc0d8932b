// The editor's layout for the width it is given, per page kind, its hour ruler, and what each
// kind of page has (menu, hidden buttons, buttons at creation, visibility, empty tables).
#include "grille_hebdo_test.h"

#include <QMenu>

namespace {

using namespace zr8;
using namespace zr8::test;

void VerifieDisposition(GrilleHebdo& e, int w)
{
    EXPECT_EQ(e.LargeurCellule, w);
    EXPECT_EQ(e.Entete->DefaultColWidth(), 4 * w + 4);
    EXPECT_EQ(e.Entete->width(), 96 * w + 99);
    for (GrilleJour* g : e.Grille) {
        EXPECT_EQ(g->width(), e.Entete->width());
        EXPECT_EQ(g->DefaultColWidth(), w);
    }
    EXPECT_EQ(e.PanelSelection->x() + e.PanelSelection->width(), e.Grille[0]->x() + e.Grille[0]->width());
}

// The width is the page's as far as the editor reaches into it: the page's margins around the
// editor are not the grids' (the selection commands at the grids' right end would be cut).
TEST_F(GrilleHebdoTest, OnARulePageTheCellWidthFollowsThePageAndIsKeptWhenNothingFits)
{
    const int gauche = G(1).x();
    page->resize(1300, 520);
    const int marges = page->width() - E().width();
    ASSERT_GT(marges, 0);
    const struct {
        int largeur, w;
    } cas[] = {
        {gauche + 960 + 102, 10}, {gauche + 960 + 101, 9}, {600, 9}, {gauche + 768 + 102, 8},
        {gauche + 672 + 102, 7},  {1300, 10},              {500, 10},
    };
    for (const auto& c : cas) {
        page->resize(c.largeur + marges, 520);
        SCOPED_TRACE(c.largeur);
        EXPECT_EQ(E().width(), c.largeur);
        VerifieDisposition(E(), c.w);
        if (gauche + 96 * c.w + 102 <= c.largeur) // a width that fits: the commands lie inside the editor
            EXPECT_LE(E().PanelSelection->x() + E().PanelSelection->width(), E().width());
    }
}

TEST_F(GrilleHebdoTest, ARulePageHasTheMenuAndTheHiddenButtonsAndRefusesAnEmptyTable)
{
    ASSERT_NE(E().PopupMenuGrid, nullptr);
    EXPECT_EQ(G(1).contextMenuPolicy(), Qt::CustomContextMenu);
    for (TQJBouton* b : {E().ButtonAjouter, E().ButtonSuppr, E().ButtonLacunes}) {
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isHidden());
    }
    EXPECT_FALSE(E().ButtonAjouter->Enabled());
    EXPECT_TRUE(E().PlanningVide());
    EXPECT_FALSE(E().SaisieAcceptee());
}

TEST_F(GrilleHebdoTest, TheRulerWritesTheHoursFromOneOnBlack)
{
    EnteteHeures& regle = *E().Entete;
    const QImage image = regle.grab().toImage();
    const int heure = regle.DefaultColWidth();
    auto blancs = [&](int x0, int x1) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = 0; y < image.height(); ++y)
                n += image.pixelColor(x, y).lightness() > 128;
        return n;
    };
    EXPECT_EQ(blancs(GrilleJour::Bord, heure - 6), 0) << "no number for hour 0";
    EXPECT_GT(blancs(heure - 5, heure + 8), 0) << "hour 1";
    EXPECT_GT(blancs(23 * heure - 5, 23 * heure + 12), 0) << "hour 23";
    EXPECT_EQ(image.pixelColor(heure / 2, 2), QColor(Qt::black));
}

TEST(GrilleHebdoUtilisateurs, TheUsersKindFitsItsOwnWidthFallsBackToSevenAndShowsOnDemand)
{
    guiApp();
    QWidget page;
    page.resize(1300, 400);
    GrilleHebdo e(&page, OptionsGrilleHebdo::Utilisateurs(), &page);
    EXPECT_TRUE(e.isHidden());
    EXPECT_EQ(e.PopupMenuGrid, nullptr);
    EXPECT_EQ(e.ButtonAjouter, nullptr);
    EXPECT_TRUE(e.BtnPaint->Enabled()) << "no disabling at creation: the first load does it";
    EXPECT_TRUE(e.SaisieAcceptee()) << "an empty table is allowed";
    e.AffichePlanning(true);
    EXPECT_FALSE(e.isHidden());
    ASSERT_TRUE(montre(page));
    const int gauche = e.Grille[0]->x();
    for (const auto& [largeur, w] : {std::pair{gauche + 960 + 102, 10}, {gauche + 768 + 102, 8}, {300, 7}}) {
        e.resize(largeur, 300);
        SCOPED_TRACE(largeur);
        VerifieDisposition(e, w);
    }
    PlanningHebdo table{};
    e.ChargePlanning(table.data());
    EXPECT_FALSE(e.BtnPaint->Enabled());
    e.AffichePlanning(false);
    EXPECT_TRUE(e.isHidden());
}

} // namespace
