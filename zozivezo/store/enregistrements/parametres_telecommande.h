/*
 * Gives access to the id and label of a fixed 11,117-byte record.
 */
#pragma once
// Scheduled output record of "telecommandes_v1.dat".
#include "zozivezo/store/enregistrements/champs.h"

struct ParametresTelecommande : zr8::Enregistrement<11117> {
    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Libelle, 8, 21)
};
ZR8_TAILLE_ENREGISTREMENT(ParametresTelecommande, 11117);
