#pragma once
// The step each viewer thread last reached, one row per thread class and one entry per pane
// record 0..16, written by the threads and shown by the maintenance window.
#include <array>
#include <atomic>
#include <cstdint>

inline constexpr int NombreEtapesParRang = 17;

using RangEtapes = std::array<std::atomic<int32_t>, NombreEtapesParRang>;

struct EtapesThreads {
    RangEtapes Transport{};
    RangEtapes Decodage{};
    RangEtapes Affichage{};
    RangEtapes Lecture{};
};

extern EtapesThreads EtapeThread;

// Writes `etape` at `voie` of `rang`; nothing for a pane outside 0..16.
void EcritEtape(RangEtapes& rang, int voie, int32_t etape);
