// The PTZ patrol schedule page: values put into a selection of one day or of every day, removal,
// the comparison with the record, run-start numbers and the gap view painted, hover texts and the
// save of the 672 bytes.
#include <QComboBox>
#include <gtest/gtest.h>

#include "fixture_ptz.h"
#include "zozivezo/pages/ptz/form_planning_ptz.h"

namespace {

using namespace zr8;
using namespace zr8::test;

class PagePlanningPtz : public FixturePtz<TFormPlanningPtz> {
protected:
    // The page is opened by id 7, so the record passed in must carry that id.
    void OuvreCamera(const std::string& r)
    {
        PoseCamera(0, r);
        Ouvre(7);
        ASSERT_TRUE(montre(*page));
    }
    QPoint Cellule(GrilleJour& g, int q) const { return g.RectangleCellule(q).center(); }
    // Selects quarters q0 to q1, both included, by the press, move and release a user would make.
    void Glisse(GrilleJour& g, int q0, int q1)
    {
        appuie(g, Cellule(g, q0));
        survole(g, Cellule(g, q1));
        relache(g, Cellule(g, q1));
    }
    // Reads the table being edited, which differs from the stored record until Ok.
    uint8_t Valeur(int jour, int q) const { return page->Edition()[Quart(jour, q)]; }
};

// Packs the pixel with red in the low byte, the layout of the page's colour constants: 0xFF0000 is
// pure blue and 0x80FFFF a light yellow.
uint32_t Couleur(const QImage& image, QPoint p)
{
    const QColor c = image.pixelColor(p);
    return uint32_t(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// Any dark pixel counts as text, so this only works over a light cell. The gap view's pure blue
// has a grey level of 39 and would itself pass for text.
bool TexteDans(const QImage& image, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                return true;
    return false;
}

struct CasAjout {
    const char* nom;
    int item;        // NbImage's item: value = item + 1
    int grille;      // day grid holding the selection
    int q0, q1;
    bool tousJours;
};

TEST_F(PagePlanningPtz, AddingWritesTheItemsValueIntoTheSelectedQuartersOfOneOrEveryDay)
{
    const CasAjout cas[] = {
        {"round 2 on Monday 08H00-09H00", 17, 0, 32, 35, false},
        {"preset 5 on Sunday at the day's end", 4, 6, 90, 95, false},
        {"round 4 on every day from Wednesday's grid", 19, 2, 32, 35, true},
    };
    for (const CasAjout& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case reopens the page on an empty schedule, so a quarter outside the selection must
        // read 0 whatever the former case wrote.
        OuvreCamera(CameraPtz(1, 7, "PTZ1"));
        page->NbImage->setCurrentIndex(c.item);
        page->cbTousJours->setChecked(c.tousJours);
        Glisse(*page->Grille[std::size_t(c.grille)], c.q0, c.q1);
        EXPECT_TRUE(page->BtnPaint->Enabled());
        page->BtnPaintClick();
        for (int d = 0; d < 7; ++d)
            for (int q = 0; q < 96; ++q) {
                // In the first case only day 0, quarters 32 to 35, must hold 17 + 1 = 18. In the
                // last, the selection is made on day 2 but the same quarters of all seven days
                // must hold 20.
                const bool dedans = (c.tousJours || d == c.grille) && q >= c.q0 && q <= c.q1;
                ASSERT_EQ(Valeur(d, q), dedans ? c.item + 1 : 0) << d << " " << q;
            }
        // Adding uses up the selection: a Top of -1 means none is left, and the add button goes
        // disabled with it.
        EXPECT_EQ(page->Grille[std::size_t(c.grille)]->SelectionCourante().Top, -1);
        EXPECT_FALSE(page->BtnPaint->Enabled());
        EXPECT_TRUE(page->DonneesModifiees);
        EXPECT_TRUE(page->ButtonOk->isVisible());
    }
}

TEST_F(PagePlanningPtz, ARunShowsItsNumberInItsFirstQuarterOnly)
{
    std::string r = CameraPtz(1, 7, "PTZ1");
    for (int q = 32; q <= 35; ++q)
        PoseOctet(r, OffPlanningPtz + Quart(0, q), 18);
    // The preset follows the round with no empty quarter between, so only the change of value can
    // mark the new run at quarter 36.
    for (int q = 36; q <= 39; ++q)
        PoseOctet(r, OffPlanningPtz + Quart(0, q), 3);
    OuvreCamera(r);
    GrilleJour& g = *page->Grille[0];
    const QImage image = g.grab().toImage();
    // The background is sampled in a corner, away from the run number, and in the second quarter
    // of each run.
    const auto coin = [&](int q) { return g.RectangleCellule(q).bottomRight(); };
    EXPECT_EQ(Couleur(image, coin(33)), 0x80FFFFu) << "round 2";
    EXPECT_EQ(Couleur(image, coin(37)), 0xFFFF80u) << "a preset";
    EXPECT_EQ(Couleur(image, coin(40)), 0xFFE8E8u) << "nothing";
    EXPECT_TRUE(TexteDans(image, g.RectangleCellule(32)));
    EXPECT_TRUE(TexteDans(image, g.RectangleCellule(36))) << "a new value starts a new run";
    for (int q : {34, 35, 38, 39, 41})
        EXPECT_FALSE(TexteDans(image, g.RectangleCellule(q))) << q;
}

TEST_F(PagePlanningPtz, APresetReplacesARoundRemovalWritesZeroAndAddThenRemoveIsNoChange)
{
    std::string r = CameraPtz(1, 7, "PTZ1");
    for (int q = 32; q <= 35; ++q)
        PoseOctet(r, OffPlanningPtz + Quart(0, q), 18);
    OuvreCamera(r);
    GrilleJour& lundi = *page->Grille[0];
    page->NbImage->setCurrentIndex(2);
    // Item 2 writes 3 into quarters 34 to 37: the first two replace round 2, the other two were
    // empty. Quarter 33 lies just outside and keeps 18.
    Glisse(lundi, 34, 37);
    page->BtnPaintClick();
    EXPECT_EQ(Valeur(0, 33), 18);
    EXPECT_EQ(Valeur(0, 34), 3);
    EXPECT_EQ(Valeur(0, 37), 3);
    // The selection has to be made again because adding cleared it.
    Glisse(lundi, 34, 37);
    page->BtnEraseClick();
    EXPECT_EQ(Valeur(0, 34), 0);
    EXPECT_TRUE(page->DonneesModifiees);
    page->NbImage->setCurrentIndex(17);
    // After the removal quarters 34 to 37 hold 0, while the record has 18 in 34 and 35 and 0 in 36
    // and 37. Painting the first two is therefore enough to match it: the page compares contents,
    // not the number of edits made.
    Glisse(lundi, 34, 35);
    page->BtnPaintClick();
    EXPECT_FALSE(page->DonneesModifiees) << "the table equals the record again";
    EXPECT_FALSE(page->ButtonOk->isVisible());
}

TEST_F(PagePlanningPtz, AddOrRemoveWithoutAPressedGridOrWithoutSelectionChangesNothing)
{
    std::string r = CameraPtz(1, 7, "PTZ1");
    PoseOctet(r, OffPlanningPtz + Quart(2, 10), 5);
    OuvreCamera(r);
    // A copy of the table, so later edits to the page cannot change the reference.
    const PlanningHebdo avant = page->Edition();
    page->BtnPaintClick();
    page->BtnEraseClick();
    EXPECT_EQ(page->Edition(), avant) << "no grid pressed yet";
    // Now a grid has been pressed, so only the emptied selection can stop the two buttons from
    // acting.
    Glisse(*page->Grille[2], 10, 12);
    page->FormActivate(); // clears every selection
    page->BtnPaintClick();
    page->BtnEraseClick();
    EXPECT_EQ(page->Edition(), avant) << "empty selection";
    EXPECT_FALSE(page->DonneesModifiees);
}

TEST_F(PagePlanningPtz, APressOnAnotherGridClearsTheFormerSelection)
{
    OuvreCamera(CameraPtz(1, 7, "PTZ1"));
    Glisse(*page->Grille[0], 10, 14);
    EXPECT_EQ(page->Grille[0]->SelectionCourante().Left, 10);
    appuie(*page->Grille[2], Cellule(*page->Grille[2], 50));
    EXPECT_EQ(page->Grille[0]->SelectionCourante().Top, -1);
    // The current grid is kept by its name, which counts from 1: Grille[2] is "Grille3".
    EXPECT_EQ(page->GrilleCourante, "Grille3");
    // A press and release with no move between selects the single quarter 50, and item 0 writes 1
    // there. Monday's quarter 10 stays 0 because its selection is gone.
    relache(*page->Grille[2], Cellule(*page->Grille[2], 50));
    page->NbImage->setCurrentIndex(0);
    page->BtnPaintClick();
    EXPECT_EQ(Valeur(2, 50), 1);
    EXPECT_EQ(Valeur(0, 10), 0);
}

TEST_F(PagePlanningPtz, TheGapViewPaintsSetQuartersWhiteAndEmptyOnesBlueWithoutNumbers)
{
    std::string r = CameraPtz(1, 7, "PTZ1");
    for (int q = 20; q <= 23; ++q)
        PoseOctet(r, OffPlanningPtz + Quart(0, q), 19);
    OuvreCamera(r);
    GrilleJour& g = *page->Grille[0];
    // This selection is there to be cleared. Its quarters hold no value, so quarter 40 must turn
    // blue in the gap view and return to the empty colour afterwards.
    Glisse(g, 40, 41);
    // The gap view lasts while the button is held, so the test calls the mouse-down and mouse-up
    // handlers itself and looks at the grid between them.
    page->BtnCheck->OnMouseDown(page->BtnCheck, mbLeft, {}, 0, 0);
    EXPECT_EQ(g.SelectionCourante().Top, -1) << "the gap view clears the selection";
    QImage image = g.grab().toImage();
    EXPECT_EQ(Couleur(image, g.RectangleCellule(20).topLeft()), 0xFFFFFFu);
    EXPECT_EQ(Couleur(image, g.RectangleCellule(23).bottomRight()), 0xFFFFFFu);
    EXPECT_EQ(Couleur(image, g.RectangleCellule(19).center()), 0xFF0000u);
    EXPECT_EQ(Couleur(image, g.RectangleCellule(40).center()), 0xFF0000u);
    EXPECT_FALSE(TexteDans(image, g.RectangleCellule(20))) << "no run number in the gap view";
    page->BtnCheck->OnMouseUp(page->BtnCheck, mbLeft, {}, 0, 0);
    // A QImage is a snapshot, so the grid must be grabbed again after the release.
    image = g.grab().toImage();
    EXPECT_EQ(Couleur(image, g.RectangleCellule(40).center()), 0xFFE8E8u);
    EXPECT_EQ(Couleur(image, g.RectangleCellule(21).center()), 0xC6FF8Cu);
}

TEST_F(PagePlanningPtz, HoverTextsReadTheQuarterAndASelectionDraggedToTheEndEndsAtMidnight)
{
    std::string r = CameraPtz(1, 7, "PTZ1");
    PoseOctet(r, OffPlanningPtz + Quart(0, 95), 18);
    OuvreCamera(r);
    GrilleJour& lundi = *page->Grille[0];
    // A cell and its one-pixel line make one step. With cells 10 wide, quarter 95 starts at 95 *
    // 11 = 1045, and one pixel more is inside it. That quarter begins 1425 minutes into the day,
    // at 23H45.
    const int pas = page->LargeurCellule + 1;
    page->AfficheInfoCellulePlanningPtz(lundi, 95 * pas + 1, 4);
    EXPECT_EQ(page->Status->text(), "23H45");
    EXPECT_EQ(page->Preset->text(), "Ronde  2");
    EXPECT_FALSE(page->Preset->isHidden());
    page->AfficheInfoCellulePlanningPtz(lundi, 96 * pas + 1, 4);
    EXPECT_EQ(page->Status->text(), "00H00") << "past the last quarter";
    appuie(lundi, Cellule(lundi, 92));
    survole(lundi, Cellule(lundi, 95));
    // A selection's text gives the start of its first quarter and the end of its last: quarter 92
    // starts at 23H00, and quarter 95 ends at midnight, written 00H00.
    EXPECT_EQ(page->Status->text(), "23H00 00H00");
    relache(lundi, Cellule(lundi, 95));
    // Moving the mouse over the panel around the grids hides both texts.
    page->PanelFenetreSaisieMouseMove();
    EXPECT_TRUE(page->Status->isHidden());
    EXPECT_TRUE(page->Preset->isHidden());
}

TEST_F(PagePlanningPtz, OkWritesTheSixHundredSeventyTwoBytesOnlyAndAnUnknownIdSavesNothing)
{
    const std::string avant = CameraPtz(1, 7, "PTZ1");
    OuvreCamera(avant);
    page->NbImage->setCurrentIndex(17);
    Glisse(*page->Grille[0], 32, 35);
    page->BtnPaintClick();
    page->ButtonOkClick();
    // The whole record is compared, so a write outside the four quarters would show among the
    // random bytes.
    std::string attendu = avant;
    for (int q = 32; q <= 35; ++q)
        PoseOctet(attendu, OffPlanningPtz + Quart(0, q), 18);
    EXPECT_EQ(OctetsCamera(0), attendu);
    EXPECT_TRUE(messages.shown.empty()) << "Ok asks no question";
    EXPECT_EQ(ficheValidee, 1);
    EXPECT_FALSE(page->DonneesModifiees);

    // With no record behind the page there is nothing to compare with, so painting does not mark
    // it modified. The save still returns true, and camera 7 keeps the bytes of the earlier Ok.
    Ouvre(99);
    EXPECT_FALSE(charge);
    Glisse(*page->Grille[0], 0, 3);
    page->BtnPaintClick();
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_TRUE(page->ValideDonneesPlanningPtz(true));
    EXPECT_EQ(OctetsCamera(0), attendu);
}

TEST_F(PagePlanningPtz, TheCellWidthFollowsTheFormsWidth)
{
    OuvreCamera(CameraPtz(1, 7, "PTZ1"));
    // The form shrinks and then grows, so the width must be worked out anew each time. The grid
    // takes 96 cells plus 99 pixels: 1059 for cells of 10, 771 for 7 and 963 for 9.
    const std::pair<int, int> cas[] = {{1250, 10}, {900, 7}, {1100, 9}};
    for (const auto& [largeur, cellule] : cas) {
        page->resize(largeur, 600);
        // Lets Qt deliver pending resize and layout events before the widths are read.
        QApplication::processEvents();
        EXPECT_EQ(page->LargeurCellule, cellule) << largeur;
        EXPECT_EQ(page->Grille[6]->width(), 96 * cellule + 99);
        EXPECT_EQ(page->Grille[6]->DefaultColWidth(), cellule);
    }
}

} // namespace
