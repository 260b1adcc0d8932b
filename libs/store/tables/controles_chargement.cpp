/*
 * Gives all callers one shared set of checks, built on first use.
 */
#include "libs/store/tables/controles_chargement.h"

ControlesParametres& ControlesChargement()
{
    static ControlesParametres controles;
    return controles;
}
