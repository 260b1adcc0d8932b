#pragma once
// Scheduled output record of "telecommandes_v1.dat".
#include "libs/store/enregistrements/liste.h"

struct ParametresTelecommande : zr8::Enregistrement<11117> {
    static constexpr std::size_t NbQuartsHeureSemaine = 7 * 96;
    // A row of Sorties, in the plan command icon's layout: the device id, the output number, the
    // stable byte (1 = stable, 0 = impulse) and the impulse seconds; the other bytes are kept.
    static constexpr std::size_t TailleSortie = 41, CapaciteSorties = 132;
    static constexpr std::size_t SortieIdPeripherique = 8, SortieNumero = 12, SortieStable = 16,
                                 SortieDureeImpulsion = 17;

    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Libelle, 8, 21)
    ZR8_OCTETS(Planning, 29, NbQuartsHeureSemaine) // day by day, one byte a quarter hour: 1 = driven
    ZR8_ENTIER(NombreSorties, 701)
    ZR8_LISTE(Sorties, 705, TailleSortie, CapaciteSorties, 701)
};
ZR8_TAILLE_ENREGISTREMENT(ParametresTelecommande, 11117);
