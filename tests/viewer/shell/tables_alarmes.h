#pragma once
// Pane, camera and plan tables set up for the alarm tests: every pane record emptied, the pane
// locks created, the layout's pane count, cameras by key and a plan shown.
#include <cstring>
#include <new>
#include <string>

#include "viewer/panes/selection.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_plans.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/sections_critiques.h"

namespace zr8::test {

inline void VideTablesAlarmes(int voiesDisposition)
{
    for (FicheVoie& v : TableVoies) {
        v.~FicheVoie();
        new (&v) FicheVoie();
    }
    NombreCameras = 0;
    NombrePlans = 0;
    PlanAffiche = -1;
    NombreVoiesMosaique = voiesDisposition;
}

inline void MetCamera(int voie, int32_t cle, const std::string& nom, const std::string& adresse = "10.0.0.1")
{
    FicheVoie& v = TableVoies[voie];
    v.CleCamera = cle;
    std::strncpy(v.NomCamera, nom.c_str(), 20);
    std::strncpy(v.AdresseEnregistreur, adresse.c_str(), 40);
}

inline FicheCamera& AjouteCamera(int32_t cle, const std::string& nom, const std::string& adresse = "10.0.0.1")
{
    FicheCamera& c = TableCameras[NombreCameras++];
    c = FicheCamera{};
    c.CleCamera = cle;
    std::strncpy(c.NomCamera, nom.c_str(), 20);
    std::strncpy(c.AdresseEnregistreur, adresse.c_str(), 40);
    return c;
}

// A plan named `nom` whose icons show the camera keys; it becomes the plan shown.
inline FichePlan& AjoutePlan(const std::string& nom, std::initializer_list<int32_t> cles)
{
    FichePlan& p = TablePlans[NombrePlans];
    p = FichePlan{};
    std::strncpy(p.NomPlan, nom.c_str(), 20);
    for (int32_t cle : cles)
        p.Icones[p.NombreIcones++].CleCamera = cle;
    PlanAffiche = NombrePlans++;
    return p;
}

} // namespace zr8::test
