#pragma once
// Known plate record of "plaques_v1.dat".
#include "zozivezo/store/enregistrements/liste.h"

struct ParametresPlaque : zr8::Enregistrement<573> {
    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Plaque, 8, 21) // compared exactly
    ZR8_LISTE(ListeCameras, 33, 4, 10, 29) // camera ids, count at 29
};
ZR8_TAILLE_ENREGISTREMENT(ParametresPlaque, 573);
