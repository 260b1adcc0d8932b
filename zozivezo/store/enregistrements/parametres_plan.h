#pragma once
// Plan record of "plans_v1.dat"; its id is at the very start of the record.
#include "zozivezo/store/enregistrements/champs.h"

struct ParametresPlan : zr8::Enregistrement<5871> {
    ZR8_ENTIER(Id, 0)
    ZR8_TEXTE(Libelle, 4, 21)
};
ZR8_TAILLE_ENREGISTREMENT(ParametresPlan, 5871);
