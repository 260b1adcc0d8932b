/*
 * Runs rows of sample values through BorneValeur and CorrigePort. Both correct an int32 in place
 * through a pointer and return whether it changed, so the cases check the result and the value
 * together.
 */
#include <gtest/gtest.h>

#include <limits>

#include "libs/store/borne_valeur.h"
#include "libs/store/corrections/regles.h"

TEST(BorneValeur, BelowTheMinimumTakesTheDefaultAboveTheMaximumTheMaximum)
{
    struct Cas {
        int32_t valeur, defaut, minimum, maximum, attendu;
        bool change;
    };
    const int32_t min32 = std::numeric_limits<int32_t>::min(), max32 = std::numeric_limits<int32_t>::max();
    for (const Cas& c : std::vector<Cas>{
             {0, 7, 1, 90, 7, true},
             {-3, 7, 1, 90, 7, true},
             {95, 7, 1, 90, 90, true},
             {50, 7, 1, 90, 50, false},
             {1, 7, 1, 90, 1, false},
             {90, 7, 1, 90, 90, false},
             {-1, 200, 0, 90, 90, true}, // a default above the maximum ends as the maximum
             {min32, 10, 0, 90, 10, true},
             {max32, 10, 0, 90, 90, true},
             {0, 0, min32, 65535, 0, false},
         }) {
        // The functions write through the pointer, so they get a copy and the row keeps its input
        // for the failure message.
        int32_t v = c.valeur;
        EXPECT_EQ(BorneValeur(&v, c.defaut, c.minimum, c.maximum), c.change) << c.valeur;
        EXPECT_EQ(v, c.attendu) << c.valeur;
    }
}

TEST(BorneValeur, PortRule)
{
    struct Cas {
        int32_t valeur, attendu;
    };
    for (const Cas& c : std::vector<Cas>{{0, 554}, {-5, 554}, {70000, 65535}, {65535, 65535}, {1, 1}, {65536, 65535}}) {
        int32_t v = c.valeur;
        // With default 554, 70000 becomes 65535 and is reported as changed; 65535 stays and gives
        // false.
        EXPECT_EQ(CorrigePort(&v, 554), c.valeur != c.attendu) << c.valeur;
        EXPECT_EQ(v, c.attendu) << c.valeur;
    }
}
