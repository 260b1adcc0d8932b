/*
 * Holds the single ResultatsChoix, built on the first call and shared by all callers.
 */
#include "viewer/shell/resultats_choix.h"

ResultatsChoix& Choix()
{
    static ResultatsChoix resultats;
    return resultats;
}
