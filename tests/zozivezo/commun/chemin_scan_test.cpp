/*
 * Checks that a dotted XML path gains one component per opening and loses its last one per
 * closing, with the depth in step, down to the empty path at depth 0.
 */
#include <gtest/gtest.h>

#include "zozivezo/commun/chemin_scan.h"

TEST(CheminScan, ClosingDropsTheLastComponentWhateverItsName)
{
    CheminScan c;
    c.Ouvre("langues");
    c.Ouvre("libelle");
    c.Ouvre("fr");
    EXPECT_EQ(c.CheminXml, "langues.libelle.fr");
    c.Ferme();
    EXPECT_EQ(c.CheminXml, "langues.libelle");
    EXPECT_EQ(c.ProfondeurXml, 2);
    c.Ferme();
    c.Ferme();
    EXPECT_EQ(c.CheminXml, "");
    EXPECT_EQ(c.ProfondeurXml, 0);
}
