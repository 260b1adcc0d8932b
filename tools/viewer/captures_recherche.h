#pragma once
// Screenshots of the event search dialog over a small recorded day of two cameras: the
// detected-events tab after a search ("recherche-evenements.png") and the people-counting tab
// over three days by hour ("recherche-comptage.png"), then the motion re-analysis tab during a
// run ("analyse-mouvements.png").
#include <filesystem>
#include <string>

// `racine` is the temporary program folder (DONNEES and the recorder's drives are written there).
bool CapturesRecherche(const std::filesystem::path& racine, const std::filesystem::path& dossier);

// A 320 x 240 JPEG of colour bars with `texte` written across them.
std::string ImageJpegCapture(const char* texte);
