#pragma once
// Fields the dispatcher reads that the record library does not name yet, as free functions
// over the records' bytes: the camera's active byte, the plan's camera icons and input items.
#include <cstddef>
#include <cstdint>

#include "zozivezo/store/enregistrements/parametres_camera.h"
#include "zozivezo/store/enregistrements/parametres_plan.h"

inline constexpr std::size_t NbIconesPlan = 16;

// Only active cameras are relayed.
bool CameraActive(const ParametresCamera& camera);

// Camera icons: count at 291 (read as 0 to 16), icons of 36 bytes from 295, camera id at +8.
std::size_t NbIconesCamerasPlan(const ParametresPlan& plan);
int32_t CameraIconePlan(const ParametresPlan& plan, std::size_t icone);

// Input items: count at 871 (read as 0 to 16), items of 41 bytes from 875, device id at +8,
// input number at +12.
std::size_t NbEntreesPlan(const ParametresPlan& plan);
int32_t PeripheriqueEntreePlan(const ParametresPlan& plan, std::size_t entree);
int32_t NumeroEntreePlan(const ParametresPlan& plan, std::size_t entree);
