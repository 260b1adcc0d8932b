#pragma once
// The viewer's look file "visualisateur.lck" in the data folder, as the settings program reads
// it: one value per line, lines 1 to 18.
#include <filesystem>

#include "zozivezo/store/valeurs_programme.h"

// The look values of a file: the defaults, then every line the file has of the first 18.
// Line ends (CR, LF) are stripped; every other character of a line is kept.
ValeursLook LitFichierLook(const std::filesystem::path& fichier);
// Reads the look file of the program's data folder into the program state.
void LitFichierLook();
