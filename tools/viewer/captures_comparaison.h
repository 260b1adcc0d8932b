#pragma once
// Screenshots of the comparison of two recordings: two MJPEG cameras side by side, the second
// superposed, then the first enlarged with its zoom panel.
#include <filesystem>

// Writes comparaison.png and comparaison-agrandie.png into `dossier`; `racine` is the program
// folder of the run (the recordings are made under it). False when one could not be written.
bool CapturesComparaison(const std::filesystem::path& dossier, const std::filesystem::path& racine);
