#pragma once
// The predefined monitoring screens (live mode only). Main thread only.
#include <array>
#include <cstdint>

#include "viewer/panes/fiche_camera.h"

inline constexpr int MaxEcrans = 100;
inline constexpr int MaxVoiesEcran = 16;

struct FicheEcran {
    char NomEcran[21] = {};
    int32_t MosaiqueEcran = 0; // mosaic code 0..17
    uint8_t HorsCycle = 0;     // the camera cycle skips this screen
    char NomSiteEcran[21] = {};
    FicheCamera Cameras[MaxVoiesEcran] = {}; // one per pane of the mosaic; the rest stay zero
};

extern std::array<FicheEcran, MaxEcrans> TableEcrans;
extern int32_t NombreEcransMonitoring;
