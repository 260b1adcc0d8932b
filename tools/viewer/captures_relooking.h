#pragma once
// Screenshots of the look: its dialog showing a look of ours, and the main window after
// "Appliquer" of that look.
#include <filesystem>

class TLecteurPrincipale;

// Writes "relooking.png" and "relooking_applique.png" into `dossier`; false when one could not be
// written. The window gets the default look back afterwards.
bool CapturesRelooking(TLecteurPrincipale& fenetre, const std::filesystem::path& dossier);
