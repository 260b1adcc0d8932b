#pragma once
// The live side's state that the main window sets at its start: the per-camera PTZ flags, the
// mosaic memory, the current mosaic and the flag that releases the live decode threads. The time
// of the last layout change is the mosaic state's (mosaiques.h).
#include <array>
#include <atomic>
#include <cstdint>

inline constexpr int NombreCamerasLive = 120;
inline constexpr int NombrePanneauxVideo = 16;

struct EtatLive {
    std::array<uint8_t, NombreCamerasLive> CameraPTZ{};  // 1: the camera may be steered
    std::array<int32_t, NombrePanneauxVideo> MemoireMosaique{}; // -1 empty
    std::array<std::array<char, 21>, NombrePanneauxVideo> MemoireSites{}; // site of each remembered camera
    std::atomic<int32_t> MosaiqueCourante{0}; // written by the main thread, read by the playback channels
    int32_t MosaiqueMemorisee = 0; // the mosaic code the next live switch chooses again
    // The MJPEG track bars: written under the main lock, read by the pane threads without it.
    std::atomic<int32_t> QualiteMjpeg{3};
    std::atomic<int32_t> FluiditeMjpeg{3};
    uint8_t TailleReelle = 0; // copy of the real-size box
    int32_t MosaiqueMagneto = 0;     // the mosaic code kept for playback
    uint8_t ArbreEnConstruction = 0; // the camera table and tree are being rebuilt
    uint8_t PanneauPTZOuvert = 0;    // the PTZ panel is open
    uint8_t VignetteActive = 0;      // the thumbnail window shows the preview pane
    // A pane enlarged over the mosaic, and which (the single-pane view sets them).
    uint8_t VueAgrandie = 0;
    int32_t VoieAgrandie = 0;
};

EtatLive& Live();

// Set once the main window has finished its creation; the decode threads wait for it.
extern std::atomic<uint8_t> FenetrePrete;

// The state of the start: every camera steerable, no graph built (graphes_directx.h), the mosaic
// memory empty, the last layout change at `heure`.
void InitialiseEtatLive(int32_t heure);
