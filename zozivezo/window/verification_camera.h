#pragma once
// The connection fields of a camera record the preview needs, checked before it connects.
#include <string>

struct ParametresCamera;

// The names of the faulty fields, one a line ("\r\n" between them); empty when all are sound.
std::string ChampsCameraFautifs(const ParametresCamera& camera);
