/*
 * Holds the one shared set of chooser results, created on first use.
 */
#include "viewer/shell/annexes/resultats_choix.h"

ResultatsChoix& Choix()
{
    static ResultatsChoix resultats;
    return resultats;
}
