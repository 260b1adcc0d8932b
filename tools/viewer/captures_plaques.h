#pragma once
// Screenshots of the plate window with its readings and of the plate alarm over a picture.
#include <filesystem>

// Writes "plaques.png" and "alarme_plaque.png" into `dossier`; false when one could not be written.
bool CapturesPlaques(const std::filesystem::path& dossier);
