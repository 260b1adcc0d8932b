#pragma once
// Recorder record of the general server's "enregistreurs_v1.dat", which gives a multi-site
// viewer its site list: the recorder's address, its site name and its TCP port. The rest of the
// record belongs to the general server.
#include "libs/store/enregistrements/champs.h"

struct ParametresEnregistreurGeneral : zr8::Enregistrement<5065> {
    ZR8_ENTIER(Id, 0)
    ZR8_TEXTE(Adresse, 4, 40)
    ZR8_TEXTE(NomSite, 44, 21)
    ZR8_ENTIER(Port, 65)
};
ZR8_TAILLE_ENREGISTREMENT(ParametresEnregistreurGeneral, 5065);
