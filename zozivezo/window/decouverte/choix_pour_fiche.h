#pragma once
// The values the pick hands to the camera page for one discovery line.
#include <string>
#include <vector>

#include "zozivezo/window/camera/choix_camera.h"

// Address and port of the line, login, password and model number of its family (0 when the
// family keeps a new camera's model and the model is not listed), its pick compression.
ChoixCamera ChoixDepuisLigne(const std::string& ligne, const std::vector<std::string>& lstModeles, bool marqueBrenvik);
