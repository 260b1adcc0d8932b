#pragma once
// The inputs of the input/output devices: the alarms listed by the peripheral alarm window and
// the queue of input states that the clock timer draws on the plan shown. Main thread only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr std::size_t MaxAlarmesPeripheriques = 100;
inline constexpr std::size_t MaxEtatsEntreesSorties = 100;

struct AlarmePeripherique {
    int32_t Peripherique = 0;
    int32_t Entree = 0;
    std::string Libelle; // at most 80 characters
};

struct EtatEntreeSortie {
    int32_t Peripherique = 0;
    int32_t Entree = 0;
    int32_t Etat = 0;
};

struct EntreesSorties {
    std::vector<AlarmePeripherique> AlarmesPeripheriques; // at most 100
    std::vector<EtatEntreeSortie> EtatsEntreesSorties;     // at most 100
};

EntreesSorties& EntreesSortiesVisu();

// Kind 14: device in the high word of wParam, input and state in lParam. The alarm list changes
// only for a device managed in the alarm window (peripheriques_v2.dat of `donnees`); the state
// queue always. True when the alarm list changed.
bool TraiteEntreeSortie(uint32_t wParam, uint32_t lParam, const std::filesystem::path& donnees,
                        EntreesSorties& es = EntreesSortiesVisu());
