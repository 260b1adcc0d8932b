#pragma once
// The tables a user screen refers to, set by hand: cameras of two recorders, one plan, and the
// pane records and mosaic memory emptied.
#include <cstring>
#include <string>

#include "viewer/panes/etat_live.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_plans.h"
#include "viewer/panes/table_voies.h"

namespace ecrans_test {

inline void Texte(char (&champ)[21], const std::string& texte)
{
    std::memset(champ, 0, sizeof champ);
    std::memcpy(champ, texte.data(), std::min<std::size_t>(texte.size(), 20));
}

inline void VideTables()
{
    for (FicheVoie& v : TableVoies) {
        v.AffichePlan = 0;
        v.NomCamera[0] = v.NomSite[0] = '\0';
        v.CleCamera = -1;
    }
    NombreCameras = 0;
    NombrePlans = 0;
    Live().MemoireMosaique.fill(-1);
    Live().MemoireSites = {};
    Live().MosaiqueCourante = 0;
    Live().MosaiqueMemorisee = 0;
}

inline void AjouteCamera(const std::string& site, const std::string& nom, int32_t cle)
{
    FicheCamera& c = TableCameras[static_cast<std::size_t>(NombreCameras++)];
    c = FicheCamera{};
    Texte(c.NomSite, site);
    Texte(c.NomCamera, nom);
    c.CleCamera = cle;
}

inline void AjoutePlan(const std::string& nom)
{
    Texte(TablePlans[static_cast<std::size_t>(NombrePlans++)].NomPlan, nom);
}

// A pane showing a camera is active, as the program makes it: the window's sweep of idle panes
// leaves it alone.
inline void VoieCamera(int voie, const std::string& site, int32_t cle)
{
    FicheVoie& v = TableVoies[static_cast<std::size_t>(voie)];
    v.AffichePlan = 0;
    v.VoieActive = 1;
    Texte(v.NomSite, site);
    v.CleCamera = cle;
}

inline void VoiePlan(int voie, const std::string& plan)
{
    FicheVoie& v = TableVoies[static_cast<std::size_t>(voie)];
    v.AffichePlan = 1;
    Texte(v.NomCamera, plan);
    v.CleCamera = -1;
}

} // namespace ecrans_test
