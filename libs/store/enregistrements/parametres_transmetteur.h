#pragma once
// Alarm transmitter record of "transmetteurs_v1.dat" (one record).
#include "libs/store/enregistrements/champs.h"

struct ParametresTransmetteur : zr8::Enregistrement<5674> {
    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Libelle, 8, 21)
    ZR8_ENTIER(PortAlarmeEs, 449)
    ZR8_ENTIER(DureeAppelTelephone, 867) // seconds
    ZR8_OCTET(ToucheAcquittement, 871)   // a character
    ZR8_ENTIER(RepetitionsTelephone, 903)
    ZR8_ENTIER(EssaisAcquittement, 950)
    ZR8_ENTIER(DelaiEntreAlarmes, 1047) // minutes
    ZR8_ENTIER(PortSerieModemSms, 1051) // from 1
    ZR8_ENTIER(DureeInhibition, 1189)
    ZR8_OCTET(AcquitterBips, 1322) // beeps go on until acknowledged
};
ZR8_TAILLE_ENREGISTREMENT(ParametresTransmetteur, 5674);
