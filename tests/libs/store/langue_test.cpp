// A language-table text filled with its arguments: marks in turn, "%%", marks left over, and
// arguments that hold marks themselves.
#include <gtest/gtest.h>

#include "libs/store/langue.h"

TEST(RemplitTexte, EachMarkTakesTheNextArgumentAndNoArgumentIsReadAsAFormat)
{
    EXPECT_EQ(RemplitTexte("Impossible de créer le dossier %s", {"/x"}), "Impossible de créer le dossier /x");
    EXPECT_EQ(RemplitTexte("%s: 100%% (%s)", {"a%sb"}), "a%sb: 100% (%s)");
    EXPECT_EQ(RemplitTexte("sans marque", {"/x"}), "sans marque");
    EXPECT_EQ(RemplitTexte("fin %", {"/x"}), "fin %");
    EXPECT_EQ(RemplitTexte("« %s » : de %d à %d.", {"Port HTTP", "1", "65535"}), "« Port HTTP » : de 1 à 65535.");
    EXPECT_EQ(RemplitTexte("%d%s", {"%d", "%s"}), "%d%s");
}
