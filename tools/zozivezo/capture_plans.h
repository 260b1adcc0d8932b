#pragma once
// The icon dialogs of the plans page, on the icons of the demo's first plan, each opened as a
// user opens it: a right click on the icon, then the menu's "Modifier".
#include <filesystem>

class TFormReglage;

// The camera icon dialog on the plan's first camera (camera_plan.png), the button dialog on its
// second button, a preset call of the PTZ camera (bouton_plan.png), the output-command dialog on
// its output (commande_sortie.png) and the input-state dialog on its input (etat_entree.png).
bool PrendDialoguesPlan(TFormReglage& fenetre, const std::filesystem::path& dossier);
