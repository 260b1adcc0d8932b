#pragma once
// "Emettre" of a known plate: its Wiegand number sent to the Wiegand target of each of its
// cameras, and what the user is told for each camera: what was sent and where, or why nothing
// left. Texts in Windows-1252, each "%.20s: ..." of the camera's label.
#include <cstdint>
#include <string>

#include "libs/store/enregistrements/parametres_camera.h"

// Sends `numero` to the camera's target and gives its line: "CAM1: émis, numéro 1000 vers
// 127.0.0.1:4001 (UDP)", the 16 bits that travel added for a larger number, and a word when the
// camera's "Wiegand" box is unticked (its plate reading sends nothing, "Emettre" still does);
// otherwise "CAM1: non émis, " and the reason: an empty or invalid address, a port outside 1 to
// 65535, the system refusing the send.
std::string EmetWiegandCamera(const ParametresCamera& camera, uint32_t numero);

// The line for a plate without cameras: nothing is sent.
std::string TexteAucuneCameraWiegand();
