// Editing a weekly schedule with the mouse: the runs switched on or off for a day or all days,
// what a command without a selection does, the one grid that holds a selection, the hover and
// drag texts and their place, the colours of the cells, the gaps view, and the page's save.
#include "grille_hebdo_test.h"

#include <QAction>
#include <QMenu>

namespace {

using namespace zr8;
using namespace zr8::test;

// Two buttons and two menu entries lead to the same two effects. The table below uses the value
// both to pick the trigger and to work out the flag expected, 1 or 0.
enum class Commande { Peindre, Effacer, MenuAjouter, MenuSupprimer };

TEST_F(GrilleHebdoTest, ARunSwitchedOnItsDayOrOnAllDaysGivesTheTable)
{
    // Grids are numbered from 1, Monday, to 7, Sunday; c0 and c1 are quarter-hour cells from 0 to
    // 95, both included, in the order of the drag. depart is the flag that fills the table
    // beforehand.
    const struct {
        const char* nom;
        uint8_t depart;
        int grille, c0, c1;
        bool tousJours;
        Commande commande;
    } cas[] = {
        {"Mer 08H00 to 12H30 on", 0, 3, 32, 49, false, Commande::Peindre},
        {"Mer 08H00 to 12H30 on all days", 0, 3, 32, 49, true, Commande::Peindre},
        {"Dim dragged leftwards, off", 1, 7, 60, 20, false, Commande::Effacer},
        {"Lun off on all days from the menu", 1, 1, 0, 3, true, Commande::MenuSupprimer},
        {"Sam's last quarter on from the menu", 0, 6, 95, 95, false, Commande::MenuAjouter},
    };
    // Charge reloads the table and sets page->tests back to 0, so the cases share one page without
    // adding up their counts.
    for (const auto& c : cas) {
        Charge(Rempli(c.depart));
        E().cbTousJours->setChecked(c.tousJours);
        Glisse(G(c.grille), c.c0, c.c1);
        EXPECT_TRUE(E().BtnPaint->Enabled()) << c.nom;
        switch (c.commande) {
        case Commande::Peindre: cliqueCentre(*E().BtnPaint); break;
        case Commande::Effacer: cliqueCentre(*E().BtnErase); break;
        case Commande::MenuAjouter: E().MenuGridAjouter->trigger(); break;
        case Commande::MenuSupprimer: E().MenuGridSupprimer->trigger(); break;
        }
        const uint8_t valeur = c.commande == Commande::Peindre || c.commande == Commande::MenuAjouter ? 1 : 0;
        PlanningHebdo attendu = Rempli(c.depart);
        // The expected table is built apart from the editor. min and max put the leftward drag
        // from 60 to 20 in order, and day d is the grid number less one: for Wednesday, grid 3,
        // cells 32 to 49 are flags 224 to 241.
        for (int d = 0; d < 7; ++d)
            for (int q = std::min(c.c0, c.c1); q <= std::max(c.c0, c.c1); ++q)
                if (c.tousJours || d == c.grille - 1)
                    attendu[std::size_t(d * 96 + q)] = valeur;
        EXPECT_EQ(E().Copie(), attendu) << c.nom;
        EXPECT_TRUE(page->DonneesModifiees) << c.nom;
        // One command counts once, even when it switches all seven days.
        EXPECT_EQ(page->tests, 1) << c.nom;
        EXPECT_EQ(G(c.grille).SelectionCourante().Top, -1) << c.nom << ": the command clears the selection";
        EXPECT_FALSE(E().BtnPaint->Enabled()) << c.nom;
        EXPECT_FALSE(E().BtnErase->Enabled()) << c.nom;
    }
}

TEST_F(GrilleHebdoTest, CommandsWithoutASelectionChangeNothingAndDoNotMarkThePage)
{
    E().ButtonAjouterClick(); // no press on any grid yet
    E().MenuGridSupprimer->trigger();
    EXPECT_TRUE(E().GrilleCourante.isEmpty());
    Glisse(G(2), 10, 20);
    appuie(*E().BtnCheck, E().BtnCheck->rect().center()); // the gaps view clears every selection
    relache(*E().BtnCheck, E().BtnCheck->rect().center());
    EXPECT_EQ(G(2).SelectionCourante().Top, -1);
    // Unlike the first calls, a grid has been pressed by now, but its selection is gone. The
    // direct call and the button must both leave the table alone.
    E().ButtonAjouterClick();
    cliqueCentre(*E().BtnPaint);
    EXPECT_EQ(E().Copie(), Rempli(0));
    EXPECT_EQ(page->tests, 0);
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_TRUE(page->ButtonOk->isHidden());
}

TEST_F(GrilleHebdoTest, AWholeRowDragReadsMidnightToMidnightAndOnAllDaysSetsEveryFlag)
{
    // The text gives the end of the last cell: cell 95 ends at 96 x 15 = 1440 minutes, which is
    // 24H00 and is shown as 00H00.
    Appuie(G(1), 0, 95);
    EXPECT_TRUE(E().Status->isVisible());
    EXPECT_EQ(E().Status->text(), "00H00 00H00");
    relache(G(1), Cellule(G(1), 95));
    E().cbTousJours->setChecked(true);
    cliqueCentre(*E().BtnPaint);
    EXPECT_EQ(E().Copie(), Rempli(1));
}

TEST_F(GrilleHebdoTest, DraggingShowsTheStartAndEndOfTheRun)
{
    // Cell 32 starts at 480 minutes, 08H00. Cell 49 belongs to the run, so the end shown is the
    // start of cell 50, 750 minutes or 12H30.
    Appuie(G(4), 32, 49);
    EXPECT_EQ(E().Status->text(), "08H00 12H30");
    relache(G(4), Cellule(G(4), 49));
}

TEST_F(GrilleHebdoTest, HoverShowsTheQuarterHourBesideThePointer)
{
    // The positions below depend on this width: with the line between cells, a cell takes 11
    // pixels, so client x 55 is the start of cell 5, 01H15.
    ASSERT_EQ(W(), 10);
    GrilleJour& g = G(2);
    const QPoint debut(GrilleJour::Bord + 5 * (W() + 1), 5); // client x = 5 x (w + 1)
    Survole(g, debut);
    EXPECT_TRUE(E().Status->isVisible());
    EXPECT_EQ(E().Status->text(), "01H15");
    const QPoint p = g.mapTo(&E(), debut);
    EXPECT_EQ(E().Status->pos(), QPoint(p.x() + E().Status->width(), g.y() + 8));
    // TexteQuartHeure takes x without the border, unlike the mouse points: 33 x 11 = 363 falls in
    // cell 33, which starts at 495 minutes.
    EXPECT_EQ(E().TexteQuartHeure(33 * (W() + 1)), "08H15");

    const QPoint fin = Cellule(g, 90); // late in the day the label goes left of the pointer
    Survole(g, fin);
    EXPECT_EQ(E().Status->text(), "22H30");
    EXPECT_EQ(E().Status->x(), g.mapTo(&E(), fin).x() - 2 * E().Status->width());

    E().Status->hide();
    // Called directly because a real pointer outside the grid would not send it this move. The
    // label is hidden first so that its return can be seen, and the old text stays since no cell
    // lies under x.
    E().GrilleMouseMove(g, g.width() + 5, 3); // beyond the grid: shown, nothing else changes
    EXPECT_TRUE(E().Status->isVisibleTo(&E()));
    EXPECT_EQ(E().Status->text(), "22H30");

    // The move goes to a day label, another widget of the same window, so the grid sees the
    // pointer leave.
    QTest::mouseMove(fenetreDe(g), dansFenetre(*E().LabelJour[0], QPoint(2, 2)));
    EXPECT_FALSE(E().Status->isVisible()) << "leaving the grid hides the label";
}

TEST_F(GrilleHebdoTest, APressOnAnotherGridClearsTheFirstSelection)
{
    Glisse(G(1), 4, 8);
    EXPECT_EQ(G(1).SelectionCourante().Right, 8);
    // Pressing and releasing on the same cell selects that one quarter hour.
    Glisse(G(3), 10, 10);
    EXPECT_EQ(G(1).SelectionCourante().Top, -1);
    EXPECT_EQ(E().GrilleCourante, "Grille3");
    cliqueCentre(*E().BtnPaint);
    PlanningHebdo attendu = Rempli(0);
    // Grid 3 is day index 2, so only flag 202 is set; a selection left on grid 1 would have
    // switched cells 4 to 8 as well.
    attendu[2 * 96 + 10] = 1;
    EXPECT_EQ(E().Copie(), attendu);
}

TEST_F(GrilleHebdoTest, AnyNonZeroByteShowsOnAndIsRewrittenOnlyWhereSwitched)
{
    PlanningHebdo depart = Rempli(0);
    // The first eight flags alternate 2 and 255, so a display that tested for exactly 1 would show
    // them off.
    for (int q = 0; q < 8; ++q)
        depart[std::size_t(q)] = q % 2 ? 255 : 2;
    Charge(depart);
    for (int q = 0; q < 8; ++q)
        EXPECT_EQ(PixelCellule(G(1), q), PixelActif) << q;
    EXPECT_EQ(PixelCellule(G(1), 8), PixelInactif);
    Glisse(G(1), 0, 3);
    cliqueCentre(*E().BtnErase);
    // This run covers 6 and 7, already on, and 8 and 9, off: all four become 1. Cells 4 and 5 lie
    // in neither run and keep 2 and 255, so flags are not normalised on loading or copying.
    Glisse(G(1), 6, 9);
    cliqueCentre(*E().BtnPaint);
    PlanningHebdo attendu = depart;
    for (int q = 0; q < 4; ++q)
        attendu[std::size_t(q)] = 0;
    for (int q = 6; q < 10; ++q)
        attendu[std::size_t(q)] = 1;
    EXPECT_EQ(E().Copie(), attendu);
}

TEST_F(GrilleHebdoTest, TheSelectionIsPaintedDarkAndBtnCheckHeldShowsTheGaps)
{
    PlanningHebdo depart = Rempli(0);
    depart[96 + 1] = 1;
    Charge(depart);
    Glisse(G(2), 3, 5);
    EXPECT_EQ(PixelCellule(G(2), 4), PixelSelection);
    EXPECT_EQ(PixelCellule(G(2), 1), PixelActif);
    EXPECT_EQ(PixelCellule(G(2), 0), PixelInactif);

    // The button is held, not clicked, because the view lasts only while it is down: off cells
    // turn blue and on cells white.
    appuie(*E().BtnCheck, E().BtnCheck->rect().center());
    EXPECT_EQ(E().AfficheLacunes, 1);
    EXPECT_EQ(PixelCellule(G(2), 1), PixelBlanc);
    EXPECT_EQ(PixelCellule(G(2), 0), PixelLacune);
    EXPECT_EQ(PixelCellule(G(2), 4), PixelLacune) << "the selection is gone while the gaps show";
    relache(*E().BtnCheck, E().BtnCheck->rect().center());
    EXPECT_EQ(E().AfficheLacunes, 0);
    EXPECT_EQ(PixelCellule(G(2), 1), PixelActif);
    // Releasing brings back the colours but not the selection, so cell 4 shows as plain off.
    EXPECT_EQ(PixelCellule(G(2), 4), PixelInactif);
}

TEST_F(GrilleHebdoTest, OkWritesTheCopyIntoTheRecordAndAnEmptyTableIsRefused)
{
    Charge(Rempli(1));
    Glisse(G(5), 0, 95);
    cliqueCentre(*E().BtnErase);
    cliqueCentre(*page->ButtonOk);
    PlanningHebdo attendu = Rempli(1);
    for (int q = 0; q < 96; ++q)
        attendu[std::size_t(4 * 96 + q)] = 0;
    // Reads the rule record itself, not the editor's copy, which shows that OK carried the cleared
    // Friday, flags 384 to 479, into the table.
    EXPECT_EQ(TableDeLaRegle(), attendu);
    EXPECT_FALSE(page->DonneesModifiees);

    // With all days ticked, one full row erased on Monday empties the whole week.
    E().cbTousJours->setChecked(true);
    Glisse(G(1), 0, 95);
    cliqueCentre(*E().BtnErase);
    EXPECT_TRUE(E().PlanningVide());
    EXPECT_FALSE(page->ValideDonnees(false));
    // The record still holds the table saved by OK, Friday off and the other days on, so the
    // refusal comes before anything is written.
    EXPECT_EQ(TableDeLaRegle(), attendu) << "an empty table is not saved";
}

} // namespace
