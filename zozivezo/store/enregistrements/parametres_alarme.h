#pragma once
// Alarm rule record of "alarmes_v1.dat".
#include "zozivezo/store/enregistrements/liste.h"

struct ParametresAlarme : zr8::Enregistrement<7331> {
    static constexpr std::size_t NbMaxCameras = 100;
    static constexpr std::size_t NbMaxEntrees = 100;
    static constexpr std::size_t NbMaxDestinataires = 20;
    static constexpr std::size_t NbQuartsHeureSemaine = 7 * 96;

    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Libelle, 8, 21)
    ZR8_OCTETS(Planning, 39, NbQuartsHeureSemaine) // day by day, one byte a quarter hour: 1 = armed
    ZR8_OCTET(SurAlarmesEs, 717)
    ZR8_OCTET(ToutesCameras, 718)
    ZR8_ENTIERS(IdsCameras, 719, NbMaxCameras)
    ZR8_OCTET(ToutesEntrees, 1119)
    // (I/O device id, input number) pairs: pair p at indexes 2p and 2p + 1.
    ZR8_ENTIERS(EntreesPeripheriques, 1120, NbMaxEntrees * 2)
    ZR8_OCTET(TousDestinataires, 1930)
    ZR8_ENTIERS(IdsDestinataires, 1931, NbMaxDestinataires)
    ZR8_ENTIER(NbCameras, 2011)
    ZR8_ENTIER(NbEntrees, 2015)
    ZR8_ENTIER(NbDestinataires, 2019)

    // The three lists with their counts.
    ZR8_LISTE(ListeCameras, ChampIdsCameras.offset, 4, NbMaxCameras, ChampNbCameras.offset)
    ZR8_LISTE(ListeEntrees, ChampEntreesPeripheriques.offset, 8, NbMaxEntrees, ChampNbEntrees.offset)
    ZR8_LISTE(ListeDestinataires, ChampIdsDestinataires.offset, 4, NbMaxDestinataires, ChampNbDestinataires.offset)
};
ZR8_TAILLE_ENREGISTREMENT(ParametresAlarme, 7331);
