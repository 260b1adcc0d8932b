#pragma once
// A plan shown in a pane: its record found in "plans_v1.dat" by its label, its picture loaded
// into the pane and the numbers of its icons that the plan controls lay over the picture.
#include <cstdint>
#include <functional>
#include <string>

struct PlanEnVoie {
    std::string CheminPlanCourant; // the picture path of the plan last restarted in a pane
    int32_t NombreIconesAffichees = 0;
    int32_t NombreIndicateursAffiches = 0;
    int32_t NombreCommandesAffichees = 0;
    int32_t NombreBoutonsAffiches = 0;
};

PlanEnVoie& PlanVoie();

// Shows in pane `voie` the plan whose label is `libelle`, read from the data folder's plan file:
// the title hidden, the picture loaded, PlanAffiche and the shown numbers set. False, with
// nothing changed, when no record has that label or the file cannot be read.
bool ChargePlanVoie(int voie, const char* libelle);

// The main window's plan controls, set while the window lives; empty: none. The creation runs
// once a plan pane's picture is loaded, the re-placement after each layout of the panes.
std::function<void(int voie)>& CreationControlesPlan();
std::function<void()>& RepositionnementPlan();
