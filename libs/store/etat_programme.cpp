/*
 * Holds the one shared state object, built on the first call.
 */
#include "libs/store/etat_programme.h"

EtatProgramme& Etat()
{
    static EtatProgramme etat;
    return etat;
}
