#pragma once
// I/O device record of "peripheriques_v2.dat".
#include "zozivezo/store/enregistrements/champs.h"

struct ParametresPeripherique : zr8::Enregistrement<27803> {
    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Libelle, 8, 21)
    ZR8_TEXTE(AdresseIp, 43, 40)
    ZR8_ENTIER(PortHttp, 22807)
};
ZR8_TAILLE_ENREGISTREMENT(ParametresPeripherique, 27803);
