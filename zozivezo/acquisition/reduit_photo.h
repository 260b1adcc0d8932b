#pragma once
// Reduction of a saved snapshot file by the picture services.
#include <filesystem>

// Replaces the JPEG file by itself decoded at 1/facteur (2, 4 or 8) and encoded again.
// The new picture goes to a temporary file of the same folder, renamed over the file.
// 0, or -1 with the file left as it was.
int ReduitPhoto(const std::filesystem::path& fichier, int facteur);
