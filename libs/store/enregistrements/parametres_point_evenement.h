#pragma once
// Layout shared by the access-control, measurement and face-recognition point records
// (5,072 bytes each); each file has its own type.
#include "libs/store/enregistrements/liste.h"

struct ParametresPointEvenement : zr8::Enregistrement<5072> {
    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Libelle, 8, 21)
    ZR8_LISTE(ListeCameras, 33, 4, 10, 29) // camera ids, count at 29 (as in the known plates)
};

// "acces_v1.dat"
struct ParametresControleAcces : ParametresPointEvenement {
    ZR8_ENTIER(Code, 73) // the control's code, 0 to 65535; its label is made from it
};
// "mesures_v1.dat"
struct ParametresMesure : ParametresPointEvenement {};
// "recofaces_v1.dat"
struct ParametresRecoFace : ParametresPointEvenement {};

ZR8_TAILLE_ENREGISTREMENT(ParametresControleAcces, 5072);
ZR8_TAILLE_ENREGISTREMENT(ParametresMesure, 5072);
ZR8_TAILLE_ENREGISTREMENT(ParametresRecoFace, 5072);
