#pragma once
// Screenshots of the plate and face tabs of the event search dialog after searches of a recorded
// day of the fixture cameras, a reading's picture shown ("recherche-plaques.png",
// "recherche-visages.png").
#include <filesystem>

class TDRechercheMagneto;

// `disques` is the recorder's drives folder, where the readings are written.
bool CapturesLectures(TDRechercheMagneto& dialogue, const std::filesystem::path& disques,
                      const std::filesystem::path& dossier);
