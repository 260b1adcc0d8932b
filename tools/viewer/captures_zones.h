#pragma once
// Screenshots of the motion-point searches over a recorded day of CAM1: the zone tab after a
// search ("recherche-zone.png"), the activity map tab ("activite.png"), and the zone dialog laid
// over a pane beside the pane's zone search ("zone-pane.png").
#include <filesystem>

class TDRechercheMagneto;

// `disques` is the recorder's drives folder, `donnees` the data folder of the camera pictures.
bool CapturesZones(TDRechercheMagneto& dialogue, const std::filesystem::path& disques,
                   const std::filesystem::path& donnees, const std::filesystem::path& dossier);
