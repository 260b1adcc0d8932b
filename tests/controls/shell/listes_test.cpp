/*
 * Checks the helpers that read and edit list and grid rows, where a row's text carries hidden
 * fields after tabs. Reads and deletions that fall outside the valid range must give the default
 * or change nothing, and the visible text must come out tidy and in Unicode.
 */
#include <QListWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "controls/shell/listes.h"

#include "tests/support/gui_app.h"

using zr8::test::guiApp;

TEST(Listes, LitEntierLigneListe)
{
    guiApp();
    QListWidget liste;
    liste.addItem("cam1\t12\tx");
    // Fields count from 1, so field 2 is 12; the text "x", the missing row and field 0 each give
    // the default, -1.
    EXPECT_EQ(LitEntierLigneListe(&liste, 0, 2, -1), 12);
    EXPECT_EQ(LitEntierLigneListe(&liste, 0, 3, -1), -1);
    EXPECT_EQ(LitEntierLigneListe(&liste, 1, 2, -1), -1);
    EXPECT_EQ(LitEntierLigneListe(&liste, 0, 0, -1), -1);
}

TEST(Listes, SupprimeLigneGrille)
{
    guiApp();
    QTableWidget grille(4, 2);
    for (int r = 0; r < 4; ++r)
        grille.setItem(r, 0, new QTableWidgetItem(QString::number(r)));
    // Row 0 and row 4, one past the last, are refused.
    SupprimeLigneGrille(&grille, 0);
    SupprimeLigneGrille(&grille, 4);
    EXPECT_EQ(grille.rowCount(), 4);
    SupprimeLigneGrille(&grille, 1);
    ASSERT_EQ(grille.rowCount(), 3);
    EXPECT_EQ(grille.item(0, 0)->text(), "0");
    EXPECT_EQ(grille.item(1, 0)->text(), "2");
    EXPECT_EQ(grille.item(2, 0)->text(), "3");
}

TEST(Listes, TexteVisibleLigneDropsTheIdsAndThePadding)
{
    // Input is Windows-1252: byte C9 becomes É. Everything from the first tab goes, runs of spaces
    // shrink to one and none stays before a comma.
    const struct {
        std::string ligne;
        const char* attendu;
    } cas[] = {
        {std::string("PERIPH 1            , Sortie   2") + std::string(68, ' ') + " \t3\t2", "PERIPH 1, Sortie 2"},
        {"Aucun               \t0\t1", "Aucun"},
        {"PORTE \xC9ST          , Entr\xE9" "e   7 \t4\t7", "PORTE \xC3\x89ST, Entr\xC3\xA9" "e 7"},
        {"CAM1", "CAM1"},
        {"", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteVisibleLigne(c.ligne), QString::fromUtf8(c.attendu)) << c.ligne;
}
