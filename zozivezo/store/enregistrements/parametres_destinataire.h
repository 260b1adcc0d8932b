#pragma once
// Alarm recipient record of "destinataires_v1.dat".
#include "zozivezo/store/enregistrements/champs.h"

struct ParametresDestinataire : zr8::Enregistrement<5368> {
    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Libelle, 8, 21)
    ZR8_ENTIER(PortNotification, 231)
    // Action on a device output.
    ZR8_ENTIER(IdPeripheriqueSortie, 340)
    ZR8_ENTIER(NumeroSortie, 344)
    ZR8_ENTIER(EtatSortie, 348)
    ZR8_ENTIER(DureeImpulsionSortie, 352)
    ZR8_ENTIER(IdCameraPreset, 356)
    ZR8_ENTIER(NumeroPreset, 360)
    ZR8_ENTIER(DureePreset, 364)
    ZR8_ENTIER(IdEcran, 369) // monitoring screen shown on an alarm, 0 = none
};
ZR8_TAILLE_ENREGISTREMENT(ParametresDestinataire, 5368);
