#pragma once
// The cameras the logged-on user may see, filled from index 0 by the camera database at each
// switch between live and playback; an index is not stable across rebuilds. Main thread only.
#include <array>
#include <cstdint>

#include "viewer/panes/fiche_camera.h"

inline constexpr int MaxCameras = 2000;

extern std::array<FicheCamera, MaxCameras> TableCameras;
extern int32_t NombreCameras;
