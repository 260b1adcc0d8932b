#pragma once
// The listing of the file picker: the entries of one folder matching a list of masks.
#include <filesystem>
#include <string>
#include <vector>

// Names (without folder) of the entries of `dossier`, files and folders alike, matching each
// ";"-separated mask of `masques` in turn, each mask trimmed. An empty first mask is "*.wav";
// an empty later field ends the listing. "*" and "?" match without regard to case; the sound
// template named exactly "system.wav" is left out. A missing folder gives nothing. Names are
// given in Windows-1252, as the records keep them (nom_disque.h): an entry named in UTF-8 with a
// character Windows-1252 lacks is left out, no record could name it.
std::vector<std::string> ListeFichiersMasques(const std::filesystem::path& dossier, const std::string& masques);
