#pragma once
// The live side's state that the main window sets at its start: the per-camera PTZ flags, the
// codec built into each pane's video panel, the mosaic memory, the current mosaic, the time of
// the last layout change and the flag that releases the live decode threads.
#include <array>
#include <atomic>
#include <cstdint>

inline constexpr int NombreCamerasLive = 120;
inline constexpr int NombrePanneauxVideo = 16;

struct EtatLive {
    std::array<uint8_t, NombreCamerasLive> CameraPTZ{};  // 1: the camera may be steered
    std::array<int32_t, NombrePanneauxVideo> CodecGraphe{}; // codec of each pane's graph, -1 none
    std::array<int32_t, NombrePanneauxVideo> MemoireMosaique{}; // -1 empty
    std::array<std::array<char, 21>, NombrePanneauxVideo> MemoireSites{}; // site of each remembered camera
    int32_t MosaiqueCourante = 0;
    int32_t HeureDerniereDisposition = 0; // seconds since 1970
    int32_t QualiteMjpeg = 0;
    int32_t FluiditeMjpeg = 0;
    uint8_t TailleReelle = 0; // copy of the real-size box
    int32_t MosaiqueMagneto = 0;     // the mosaic code kept for playback
    uint8_t ArbreEnConstruction = 0; // the camera table and tree are being rebuilt
    uint8_t PanneauPTZOuvert = 0;    // the PTZ panel is open
    uint8_t VignetteActive = 0;      // the thumbnail window shows the preview pane
};

EtatLive& Live();

// Set once the main window has finished its creation; the decode threads wait for it.
extern std::atomic<uint8_t> FenetrePrete;

// The state of the start: every camera steerable, no graph built, the mosaic memory empty.
void InitialiseEtatLive(int32_t heure);
