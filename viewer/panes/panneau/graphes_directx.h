#pragma once
// The decode graphs of the 16 video panels: built at the main window's start when the viewer
// runs with the DirectX option, stopped at its close. A pane's graph is rebuilt at each switch
// of the pane to its panel (bascule_directx.h).
#include <array>
#include <atomic>
#include <cstdint>

inline constexpr int NombreGraphes = 16;

struct EtatGraphes {
    std::array<uint8_t, NombreGraphes> GrapheCree{}; // built at start (main thread)
    // -1 before the start, 2 once built, then the mode of the last rebuild; read by the playback
    // threads.
    std::array<std::atomic<int32_t>, NombreGraphes> ModeGraphe{};
    std::atomic<uint8_t> GraphesDirectXCrees{0}; // the start has begun building them
};

EtatGraphes& Graphes();

// The state before the main window's start: no graph, every mode -1.
void InitialiseGraphes();

// In DirectX mode: sets `directXH264Seul`, then creates the graph of every panel, builds it for
// mode 0 with the panel shown, plays it and hides the panel again (tag 0). A panel that fails
// is traced "DX <s> : <message>" and the next one is built. Nothing without the DirectX option.
void CreeGraphesDirectX(std::atomic<uint8_t>& directXH264Seul);
// In DirectX mode: stops the graph of every panel built at start.
void ArreteGraphesDirectX();
