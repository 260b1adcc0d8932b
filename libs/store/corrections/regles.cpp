/*
 * Applies the port rule to a plain int32 outside any record.
 */
#include "libs/store/corrections/regles.h"

bool CorrigePort(int32_t* valeur, int32_t defaut)
{
    return BorneValeur(valeur, defaut, 1, corrections::PortMax);
}
