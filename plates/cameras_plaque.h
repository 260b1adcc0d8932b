#pragma once
// The cameras of the plates editor, read from cameras_v1.dat of the data folder: the camera
// lines of its lists and the Wiegand frames sent to the cameras' targets.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "libs/store/enregistrements/parametres_camera.h"

inline constexpr int NbMaxCamerasPlaque = 10;
inline constexpr std::size_t DebutIdLigneCamera = 200;

// The camera's label left-aligned and cut to exactly 200 characters, then its id in decimal.
std::string LigneCamera(const ParametresCamera& camera);
// The id of a camera line: the line cut to 250 characters, its part from character 200 read as
// a decimal number (its leading digits; 0 when there are none).
int32_t IdLigneCamera(std::string_view ligne);

// The records of cameras_v1.dat in file order; none when the file cannot be read.
std::vector<ParametresCamera> LitCamerasPlaque(const std::filesystem::path& repDonnees);
// The first record with that id.
std::optional<ParametresCamera> ChercheCameraPlaque(const std::vector<ParametresCamera>& cameras, int32_t id);

// Sends `numero` to the Wiegand target of each camera of `ids` found in the file, in order; a
// camera that is missing or has no valid target gets nothing. Gives what the user is told: one
// line for each camera (what was sent and where, or why nothing), joined by CR LF.
std::string EmetWiegandCameras(const std::filesystem::path& repDonnees, const std::vector<int32_t>& ids,
                               uint32_t numero);
