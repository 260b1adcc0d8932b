#pragma once
// The cameras the logged-on user may see, filled from index 0 by the camera database at each
// switch between live and playback; an index is not stable across rebuilds. Main thread only.
#include <array>
#include <cstdint>

#include "viewer/panes/fiche_camera.h"

inline constexpr int MaxCameras = 2000;

extern std::array<FicheCamera, MaxCameras> TableCameras;
extern int32_t NombreCameras;

// The camera of key `cle`; in multi-site mode, of site `site` too, since each site numbers its
// cameras from 1. None when the table has no such camera.
const FicheCamera* CameraDeCle(int32_t cle, const char* site);
