#pragma once
// Screenshots of the look: its dialog showing a look of ours, and the main window after
// "Appliquer" of that look.
#include <filesystem>

class TLecteurPrincipale;

// Writes "aspect.png" and "aspect_applique.png" into `dossier`; false when one could not be
// written. The window gets the default look back afterwards.
bool CapturesAspect(TLecteurPrincipale& fenetre, const std::filesystem::path& dossier);
