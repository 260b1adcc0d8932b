#pragma once
// The import of discovered cameras into the camera table, in memory: the table is emptied (with
// every reference the other tables held to its cameras) and refilled with one new camera per
// chosen line, ids and labels "CAM1"... in list order, within the first recorder's channels.
// The tables reach the parameter files at the next save of the configuration.
#include <cstdint>
#include <string>
#include <vector>

// The most cameras an import creates.
inline constexpr int32_t MaxCamerasImport = 119;

// Empties the camera table: each camera's references go (rights, plans, screens, rules,
// recipients, lists; nothing on disk), the devices attached to it are unlinked, the count drops
// to 0 and the first recorder's 120 channels are cleared.
void VideCamerasPourImport();

// Appends one camera built from a discovery line at the end of the table. An error stops that
// camera only, leaving the table as far as it got; false then.
bool ImporteCameraTrouvee(const std::string& ligne, const std::vector<std::string>& lstModeles, bool marqueBrenvik);

// Empties the table, then imports the lines in order until the first recorder's channel count
// or MaxCamerasImport is reached; returns the number of cameras in the table.
int32_t ImporteCamerasTrouvees(const std::vector<std::string>& lignes, const std::vector<std::string>& lstModeles,
                               bool marqueBrenvik);

// Compression 2 when the model file of the camera's model number declares H.264; nothing
// changes when the list has no such model or its file cannot be read.
void CompressionSelonModele(int32_t indexCamera);
