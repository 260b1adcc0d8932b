#pragma once
// The tables of the acquisition engine: the acquisition objects by slot, the settings
// program's extra object, and the inputs of the simplified H.264 analysis by slot.
#include <array>
#include <atomic>
#include <cstdint>

#include "zozivezo/acquisition/tampon_octets.h"

class TH_RecupVideo;

constexpr int NombreMaxVoies = 120;
constexpr int32_t CapaciteAnalyseSimplifiee = 2097152;

// What the fan-out uses of a simplified-analysis object: its camera number and its
// input buffer (allocated at CapaciteAnalyseSimplifiee) with its length.
struct EntreeAnaSimplifiee {
    std::atomic<int32_t> NumeroCamera{0};
    TamponOctets Tampon;
    std::atomic<int32_t> Longueur{0};
};

struct MoteurAcquisition {
    std::array<std::atomic<TH_RecupVideo*>, NombreMaxVoies> ThreadsRecupVideo{};
    std::atomic<int32_t> NombreThreadsRecupVideo{0};
    std::atomic<TH_RecupVideo*> ThreadRecupVideoReglage{nullptr};
    std::array<std::atomic<EntreeAnaSimplifiee*>, NombreMaxVoies> ThreadsAnaSimplifiee{};
    std::atomic<int32_t> NombreThreadsAnaSimplifiee{0};
};

MoteurAcquisition& Moteur();

// The acquisition object of a slot; null when the slot is out of range or empty.
TH_RecupVideo* ObjetDeVoie(int indexCamera);
