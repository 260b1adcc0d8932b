#pragma once
// User record of "utilisateurs_v1.dat".
#include "zozivezo/store/enregistrements/champs.h"

struct ParametresUtilisateur : zr8::Enregistrement<7873> {
    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Login, 8, 22) // up to 21 characters
};
ZR8_TAILLE_ENREGISTREMENT(ParametresUtilisateur, 7873);
