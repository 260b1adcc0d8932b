#pragma once
// Whether the joystick has anything to steer: a camera marked "Pilotable" or "Gestion d'une
// tourelle" in one of the camera files.
#include <filesystem>
#include <vector>

bool UneCameraPilotable(const std::vector<std::filesystem::path>& fichiersCameras);
