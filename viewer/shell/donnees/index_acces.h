#pragma once
// The keypad window of an access-control point: the point's position in its site's file.
#include <filesystem>
#include <string>
#include <vector>

// At most this many points of a file have a window.
inline constexpr int MaxPointsAccesFichier = 16;

// The 0-based position, among the first 16 records, of the first record labelled `nom` exactly,
// in the first of `fichiers` (taken in order) that has one; -1 when none has it (a missing file
// has none).
int ChercheIndexAccesDans(const std::vector<std::filesystem::path>& fichiers, const std::string& nom);
// The same over "acces_v1.dat" of DONNEES, or of each site's folder in multi-site mode (site
// order, at most 500 sites).
int ChercheIndexAcces(const char* nom);
