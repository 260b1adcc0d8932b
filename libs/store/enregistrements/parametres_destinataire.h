#pragma once
// Alarm recipient record of "destinataires_v1.dat".
#include "libs/store/enregistrements/champs.h"

// A recipient's preset duration and output pulse length (seconds) when nothing else is set.
constexpr int32_t DureePresetDefaut = 5;
constexpr int32_t DureeImpulsionSortieDefaut = 2;

struct ParametresDestinataire : zr8::Enregistrement<5368> {
    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Libelle, 8, 21)
    ZR8_TEXTE(Email, 39, 101)
    ZR8_TEXTE(Telephone, 140, 51)
    // Network notification: a message sent to an address and port over TCP/IP (0) or UDP (1).
    ZR8_TEXTE(AdresseNotification, 191, 40)
    ZR8_ENTIER(PortNotification, 231)
    ZR8_ENTIER(ProtocoleNotification, 235)
    ZR8_TEXTE(MessageNotification, 239, 101)
    // Action on a device output.
    ZR8_ENTIER(IdPeripheriqueSortie, 340)
    ZR8_ENTIER(NumeroSortie, 344)
    ZR8_ENTIER(EtatSortie, 348)
    ZR8_ENTIER(DureeImpulsionSortie, 352)
    ZR8_ENTIER(IdCameraPreset, 356)
    ZR8_ENTIER(NumeroPreset, 360)
    ZR8_ENTIER(DureePreset, 364)
    ZR8_OCTET(SortieStable, 368) // 1: stable output, 0: pulse of DureeImpulsionSortie seconds
    ZR8_ENTIER(IdEcran, 369)     // predefined monitoring screen, 0 = none
    ZR8_ENTIER(CouleurCamera, 373) // colour of the camera action (0x00BBGGRR)
};
ZR8_TAILLE_ENREGISTREMENT(ParametresDestinataire, 5368);
