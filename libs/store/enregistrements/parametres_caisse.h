#pragma once
// Cash register record of "caisses_v1.dat".
#include "libs/store/enregistrements/liste.h"

struct ParametresCaisse : zr8::Enregistrement<5116> {
    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Libelle, 8, 21)
    ZR8_ENTIER(CodeCaisse, 29) // signed
    ZR8_TEXTE(AdresseIp, 33, 40) // the register's dotted address, up to 39 characters
    ZR8_LISTE(ListeCameras, 77, 4, 10, 73) // camera ids, count at 73
    ZR8_ENTIER(Modele, 117)  // 0 POS register, 1 OMC register, 2 second POS kind
    ZR8_OCTET(OuvertureAuto, 121)
};
ZR8_TAILLE_ENREGISTREMENT(ParametresCaisse, 5116);
