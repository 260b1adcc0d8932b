#pragma once
// The step each viewer thread last reached and what the pane threads counted, one row per thread
// class and one entry per pane record 0..16, written by the threads and shown by the maintenance
// window.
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

// Reads with bytes (transport, sound transport), pictures decoded, sound blocks played.
struct CompteursThreads {
    RangEtapes Transport{};
    RangEtapes Decodage{};
    RangEtapes TransportSon{};
    RangEtapes LectureSon{};
};

extern CompteursThreads CompteurThread;

// Writes `etape` at `voie` of `rang`; nothing for a pane outside 0..16.
void EcritEtape(RangEtapes& rang, int voie, int32_t etape);
// Sets every pane of `rang` back to 0, as for panes whose thread no longer exists.
void Efface(RangEtapes& rang);
// Adds one at `voie` of `rang` (wrapping past the 32-bit limit); nothing outside 0..16.
void Compte(RangEtapes& rang, int voie);
