#pragma once
// Alarm transmitter record of "transmetteurs_v1.dat" (one record): the mail, SMS modem,
// telephone box, inhibition and watchdog settings that every alarm rule shares.
#include "libs/store/enregistrements/champs.h"

struct ParametresTransmetteur : zr8::Enregistrement<5674> {
    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Libelle, 8, 21)
    ZR8_TEXTE(SmtpServeur, 39, 41) // "server[:port]"
    ZR8_TEXTE(SmtpLogin, 80, 41)
    ZR8_TEXTE(SmtpPassword, 121, 41) // as typed: the mail senders read it
    ZR8_TEXTE(MsgAudioAlarme, 162, 31)
    ZR8_TEXTE(MsgAudioDefaut, 418, 31)
    ZR8_ENTIER(PortAlarmeEs, 449)
    ZR8_TEXTE(SmtpExpeNom, 674, 51)
    ZR8_TEXTE(SmtpExpeEmail, 725, 51)
    ZR8_TEXTE(SmtpRepliEmail, 776, 51)
    ZR8_TEXTE(TelAdresseIpBoitier, 827, 40)
    ZR8_ENTIER(DureeAppelTelephone, 867) // seconds
    ZR8_OCTET(ToucheAcquittement, 871)   // a character: the key that answers the call
    ZR8_TEXTE(TelDecrocheMsgInvite, 872, 31)
    ZR8_ENTIER(RepetitionsTelephone, 903)
    ZR8_OCTET(TelAcquitFlag, 907)
    ZR8_TEXTE(TelAcquitCode, 908, 11)
    ZR8_TEXTE(TelAcquitMsgInvite, 919, 31)
    ZR8_ENTIER(EssaisAcquittement, 950)
    ZR8_TEXTE(TelAcquitMsgEchec, 954, 31)
    ZR8_TEXTE(TelAcquitMsgOk, 985, 31)
    ZR8_TEXTE(TelAcquitMsgNeant, 1016, 31)
    ZR8_ENTIER(DelaiEntreAlarmes, 1047) // minutes
    ZR8_ENTIER(PortSerieModemSms, 1051) // from 1
    ZR8_TEXTE(SmsModemInit1, 1055, 21)
    ZR8_TEXTE(SmsModemInit2, 1076, 21)
    ZR8_TEXTE(SmsModemInit3, 1097, 21)
    ZR8_TEXTE(SmsModemInit4, 1118, 21)
    ZR8_TEXTE(SmsModemInit5, 1139, 21)
    ZR8_TEXTE(TelPrefixeSortant, 1160, 11)
    ZR8_OCTET(TelAcquitArretSiUn, 1171)
    ZR8_ENTIER(TelAcquitReiterations, 1172)
    ZR8_ENTIER(InhibPeripherique, 1176) // device id, 0: none
    ZR8_ENTIER(InhibEntree, 1180)       // from 1
    ZR8_ENTIER(EtatInhibIo, 1184)
    ZR8_OCTET(InhibStable, 1188)
    ZR8_ENTIER(DureeInhibition, 1189) // minutes
    ZR8_ENTIER(WDPeripherique, 1193)  // device id, 0: none
    ZR8_ENTIER(WDSortie, 1197)        // from 1
    ZR8_OCTET(WDDefCamera, 1201)
    ZR8_OCTET(EnvoiMailSiOK, 1202)
    ZR8_ENTIER16(HeureMail, 1203)
    ZR8_ENTIER16(MinuteMail, 1205)
    ZR8_TEXTE(AdresseMailOK, 1207, 101)
    ZR8_ENTIER16(TempsInactivite, 1308) // seconds
    ZR8_OCTET(ForcePortSmtp, 1310)
    ZR8_ENTIER(PortSmtp, 1311)
    ZR8_OCTET(TempoDefaut, 1315)
    ZR8_ENTIER(DureeTempoDefaut, 1316)        // seconds
    ZR8_ENTIER16(TempsSortiesStables, 1320)   // minutes, 0: not handled
    ZR8_OCTET(AcquitterBips, 1322) // beeps go on until acknowledged
};
ZR8_TAILLE_ENREGISTREMENT(ParametresTransmetteur, 5674);
