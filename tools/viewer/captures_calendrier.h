#pragma once
// Screenshots of the playback calendar on a fixture month read in place: the mono page with its
// two months marked and the hours of a clicked day, the multi page with the hours of every camera.
#include <filesystem>

// Writes calendrier-mono.png and calendrier-multi.png into `dossier`; `racine` is the program
// folder of the run. False when one could not be written.
bool CapturesCalendrier(const std::filesystem::path& dossier, const std::filesystem::path& racine);
