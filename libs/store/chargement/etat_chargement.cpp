#include "libs/store/chargement/etat_chargement.h"

ValeursChargement& Chargement()
{
    static ValeursChargement valeurs;
    return valeurs;
}
