#pragma once
// Alarm rule record of "alarmes_v1.dat".
#include "libs/store/enregistrements/liste.h"

struct ParametresAlarme : zr8::Enregistrement<7331> {
    static constexpr std::size_t NbMaxCameras = 100;
    static constexpr std::size_t NbMaxEntrees = 100;
    static constexpr std::size_t NbMaxDestinataires = 20;
    static constexpr std::size_t NbQuartsHeureSemaine = 7 * 96;

    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Libelle, 8, 21)
    ZR8_OCTETS(Planning, 39, NbQuartsHeureSemaine) // day by day, one byte a quarter hour: 1 = armed
    // Camera triggers.
    ZR8_OCTET(SurAlarmeMvt, 711)
    ZR8_OCTET(SurAlarmeObjet, 712)
    ZR8_OCTET(SurAlarmeSens, 713)
    ZR8_OCTET(SurDefautVideo, 714)
    ZR8_OCTET(SurInactivite, 715)
    ZR8_OCTET(SurAlarmeFtp, 716)
    ZR8_OCTET(SurAlarmesEs, 717)
    ZR8_OCTET(ToutesCameras, 718)
    ZR8_ENTIERS(IdsCameras, 719, NbMaxCameras)
    ZR8_OCTET(ToutesEntrees, 1119)
    // (I/O device id, input number) pairs: pair p at indexes 2p and 2p + 1.
    ZR8_ENTIERS(EntreesPeripheriques, 1120, NbMaxEntrees * 2)
    // Actions.
    ZR8_OCTET(EnvoiMail, 1920)
    ZR8_OCTET(EnvoiSms, 1921)
    ZR8_OCTET(BipSonore, 1922)
    ZR8_OCTET(MonitoringPleinEcran, 1923)
    ZR8_OCTET(MonitoringPlan, 1924)
    ZR8_OCTET(PresetCamera, 1925)
    ZR8_OCTET(SortieIo, 1926)
    ZR8_OCTET(MsgVocalTel, 1927)
    ZR8_OCTET(PrendreInstantane, 1928)
    ZR8_OCTET(EnvoiFtp, 1929)
    ZR8_OCTET(TousDestinataires, 1930)
    ZR8_ENTIERS(IdsDestinataires, 1931, NbMaxDestinataires)
    ZR8_ENTIER(NbCameras, 2011)
    ZR8_ENTIER(NbEntrees, 2015)
    ZR8_ENTIER(NbDestinataires, 2019)
    ZR8_OCTET(MsgHpPc, 2025)
    ZR8_OCTET(Consigne, 2026)
    ZR8_OCTET(SurAlarmeSysteme, 2027)
    ZR8_TEXTE(FichierConsignes, 2028, 31) // an instruction file (.txt) of the CONSIGNES folder
    ZR8_OCTET(TaIp, 2059)
    ZR8_OCTET(NVG, 2060)
    ZR8_OCTET(AlCamera, 2061)

    // The three lists with their counts.
    ZR8_LISTE(ListeCameras, ChampIdsCameras.offset, 4, NbMaxCameras, ChampNbCameras.offset)
    ZR8_LISTE(ListeEntrees, ChampEntreesPeripheriques.offset, 8, NbMaxEntrees, ChampNbEntrees.offset)
    ZR8_LISTE(ListeDestinataires, ChampIdsDestinataires.offset, 4, NbMaxDestinataires, ChampNbDestinataires.offset)
};
ZR8_TAILLE_ENREGISTREMENT(ParametresAlarme, 7331);
