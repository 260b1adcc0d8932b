#pragma once
// Screenshots of the points-of-sale and access-control tabs of the event search dialog after
// searches of a recorded day of CAM1 ("recherche-caisses.png", "recherche-acces.png").
#include <filesystem>

class TDRechercheMagneto;

// `disques` is the recorder's drives folder, `donnees` the data folder (its register and
// access-control files are written there).
bool CapturesRechercheDonnees(TDRechercheMagneto& dialogue, const std::filesystem::path& disques,
                              const std::filesystem::path& donnees, const std::filesystem::path& dossier);
