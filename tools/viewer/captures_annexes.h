#pragma once
// Screenshots of the viewer's side windows and small dialogs.
#include <filesystem>

class TLecteurPrincipale;

// Writes each window's picture into `dossier`; false when one could not be written.
bool CapturesAnnexes(TLecteurPrincipale& fenetre, const std::filesystem::path& dossier);
