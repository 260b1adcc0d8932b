/*
 * Clamps a value in place, a low one going to the default rather than the minimum.
 */
#include "libs/store/borne_valeur.h"

bool BorneValeur(int32_t* valeur, int32_t defaut, int32_t minimum, int32_t maximum)
{
    bool change = false;
    if (*valeur < minimum) {
        *valeur = defaut;
        change = true;
    }
    if (*valeur > maximum) {
        *valeur = maximum;
        change = true;
    }
    return change;
}
