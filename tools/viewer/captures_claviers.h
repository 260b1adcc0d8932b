#pragma once
// Screenshots of the access keypad and measures windows, each pair laid over a sample picture as
// the viewer shows it: the background at the overlay opacity, then the text window's pixels that
// are not its key colour.
#include <filesystem>

// Writes "clavier.png" and "mesures.png" into `dossier`; false when one could not be written.
bool CapturesClaviers(const std::filesystem::path& dossier);
