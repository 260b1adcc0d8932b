/*
 * Defines the installation tables, their counts and the selection indices; counts start at 0 and
 * indices at -1, which is no table position.
 */
#include "viewer/panes/selection.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_ecrans.h"
#include "viewer/panes/table_plans.h"

std::array<FicheCamera, MaxCameras> TableCameras{};
int32_t NombreCameras = 0;
std::array<FicheEcran, MaxEcrans> TableEcrans{};
int32_t NombreEcransMonitoring = 0;
std::array<FichePlan, MaxPlans> TablePlans{};
int32_t NombrePlans = 0;

int32_t CameraSelectionnee = -1;
int32_t PlanSelectionne = -1;
int32_t IconeSelectionnee = -1;
int32_t PlanAffiche = -1;
