#pragma once
// Screenshot of the plan an alarm brings up: the plan in pane 0 of six panes, the others filled
// from the camera table.
#include <filesystem>

class TLecteurPrincipale;

// Writes "plan_alarme.png" into `dossier`, the plan picture made in the program folder `racine`;
// false when it could not be written.
bool CapturesPlans(TLecteurPrincipale& fenetre, const std::filesystem::path& racine,
                   const std::filesystem::path& dossier);
