#pragma once
// Screenshots of pane placement: a plan placed in a pane with its controls, and the fault
// pictures the clock puts on faulty and silent panes.
#include <filesystem>

class TLecteurPrincipale;

// Writes "plan_voie.png" and "voie_defaut.png" into `dossier`, the plan and its pictures made in
// the program folder `racine`; false when one could not be written.
bool CapturesPlacement(TLecteurPrincipale& fenetre, const std::filesystem::path& racine,
                       const std::filesystem::path& dossier);
