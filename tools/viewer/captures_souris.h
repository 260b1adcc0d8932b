#pragma once
// Screenshots of the pane mouse: one pane enlarged over the mosaic, and line marks over a
// playback pane.
#include <filesystem>

class TLecteurPrincipale;

// Writes "vue_agrandie.png" and "reperes.png" into `dossier`; false when one could not be written.
bool CapturesSouris(TLecteurPrincipale& fenetre, const std::filesystem::path& dossier);
