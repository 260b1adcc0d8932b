#pragma once
// The listing of the file picker: the entries of one folder matching a list of masks.
#include <filesystem>
#include <string>
#include <vector>

// Names (without folder) of the entries of `dossier`, files and folders alike, matching each
// ";"-separated mask of `masques` in turn, each mask trimmed. An empty first mask is "*.wav";
// an empty later field ends the listing. "*" and "?" match without regard to case; the sound
// template named exactly "system.wav" is left out. A missing folder gives nothing.
std::vector<std::string> ListeFichiersMasques(const std::filesystem::path& dossier, const std::string& masques);
