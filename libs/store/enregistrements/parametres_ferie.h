#pragma once
// Holiday record of "feries_v1.dat": the file always holds 20 of them; no id.
// The year is not stored: a holiday recurs every year.
#include "libs/store/enregistrements/champs.h"

struct ParametresFerie : zr8::Enregistrement<22> {
    ZR8_ENTIER(JourDuMois, 4) // day of the month minus 1: 0 = the 1st
    ZR8_ENTIER(Mois, 8)       // 1 to 12; 0 = empty entry
};
ZR8_TAILLE_ENREGISTREMENT(ParametresFerie, 22);
