#pragma once
// Screenshots of the PTZ control panel (widened to its three groups) and of the pane popup menu
// over the panes.
#include <filesystem>

class TLecteurPrincipale;

// Writes "ptz.png" and "menu_voie.png" into `dossier`; false when one could not be written.
bool CapturesPtz(TLecteurPrincipale& fenetre, const std::filesystem::path& dossier);
