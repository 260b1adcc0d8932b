#pragma once
// Known plate record of "plaques_v1.dat".
#include "zozivezo/store/enregistrements/champs.h"

struct ParametresPlaque : zr8::Enregistrement<573> {
    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Plaque, 8, 21) // compared exactly
};
ZR8_TAILLE_ENREGISTREMENT(ParametresPlaque, 573);
