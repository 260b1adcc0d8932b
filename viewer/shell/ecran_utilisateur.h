#pragma once
// Each user's screen: the main window's place (the window file), the display options, the mosaic
// and the pane contents (the display file), read and written through fichiers_ecran.h and
// applied to the main window here. The empty name stands for the shared "all_visu" files.
#include <array>
#include <optional>
#include <string>

#include "viewer/shell/fichiers_ecran.h"

class TLecteurPrincipale;

// The screen that the one-pane mosaic gives back, saved when a double-click shows a pane alone
// there; it outlives a restart on that view.
inline constexpr const char* EcranTemporaire = "TMP___ZR8";
// The temporary screen forgotten: the one-pane mosaic has none to give back.
void OublieEcranTemporaire();

// The window file: a missing file changes nothing. WriteScreenFile gives 0, or -1 when the file
// cannot be written.
void ReadScreenFile(TLecteurPrincipale* form, const std::string& utilisateur);
int WriteScreenFile(TLecteurPrincipale* form, const std::string& utilisateur);
// The window file first when `fenetre`, then the display file. A check box the file changes
// runs its click handler; the mosaic and panes go to the memory the next live switch restores.
// A user's one-pane mosaic saved while it showed a pane alone gives the temporary screen back
// on the next double-click, as before the restart.
void ChargeEcranUtilisateur(TLecteurPrincipale* form, const std::string& utilisateur, bool fenetre);
void SauveEcranUtilisateur(TLecteurPrincipale* form, const std::string& utilisateur, bool fenetre);

// The pane line of each of the 16 panes, from their records.
std::array<std::string, 16> LignesVoiesEcran();
// The pane lines read into the mosaic memory; a line without a recorder name keeps the name
// remembered for its pane.
void MemoriseVoies(const std::array<std::optional<LigneVoieLue>, VoiesMemoire>& voies);
