// A monitoring screen loaded into the panes, for the camera cycle and for the tree.
#include "viewer/panes/copie_camera.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/liens_arbre.h"
#include "viewer/shell/arbre/noeuds_arbre.h"
#include "viewer/panes/selection.h"
#include "viewer/panes/table_ecrans.h"
#include "viewer/base/texte_borne.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"

namespace {

// Upper bound on the panes written here, whatever count the mosaic code gives.
constexpr int VoiesEcran = 16;

// The tree gives a plan pane only its plan and its names; the cycle the whole entry.
void CopieEntree(const FicheCamera& c, FicheVoie& v, bool depuisArbre)
{
    v.AffichePlan = c.AffichePlan;
    CopieTexte(v.ImagePlan, c.ImagePlan, 200);
    // With both tests true the pane takes the short path below, and its fields not named there
    // keep their earlier values.
    if (!depuisArbre || !c.AffichePlan) {
        CopieCameraVoie(c, v);
        return;
    }
    v.PlanACharger = 1;
    CopieTexte(v.AdresseEnregistreur, c.AdresseEnregistreur, 40);
    v.PortEnregistreur = c.PortEnregistreur;
    CopieTexte(v.NomCamera, c.NomCamera, 20);
    CopieTexte(v.NomSite, c.NomSite, 20);
}

// From the cycle the pane loses only its names and camera number; from the tree also its keys and
// recording flags.
void VideVoieHorsMosaique(FicheVoie& v, bool depuisArbre)
{
    v.NomCamera[0] = v.NomSite[0] = '\0';
    v.NumeroCamera = -1;
    if (!depuisArbre)
        return;
    v.CleCamera = v.CleGlobale = -1;
    v.EnregistrementEnCours = v.EnregistrementLance = 0;
}

} // namespace

void ChargeEcranVoies(int ecran, bool depuisArbre)
{
    // The index must be below both counts before it reaches TableEcrans; otherwise the panes,
    // selection and thumbnail stay as they were.
    if (ecran < 0 || ecran >= NombreEcransMonitoring || ecran >= MaxEcrans)
        return;
    FermeVignetteArbre();
    CameraSelectionnee = PlanSelectionne = IconeSelectionnee = -1;
    const FicheEcran& e = TableEcrans[static_cast<std::size_t>(ecran)];
    Live().MosaiqueCourante = e.MosaiqueEcran;
    const int nombre = NombreVoiesCodeMosaique(e.MosaiqueEcran);
    NombreVoiesMosaique = nombre;
    bool plan = false;
    for (int j = 0; j < nombre && j < VoiesEcran; ++j) {
        if (Liens().LibereBoutonsPlan)
            Liens().LibereBoutonsPlan(j);
        SousVerrouVoie(j, [&](FicheVoie& v) { CopieEntree(e.Cameras[j], v, depuisArbre); });
        plan = plan || e.Cameras[j].AffichePlan;
    }
    // For a mosaic of 4 panes, panes 4 to 15 are emptied here.
    for (int j = nombre; j < VoiesEcran; ++j)
        SousVerrouVoie(j, [depuisArbre](FicheVoie& v) { VideVoieHorsMosaique(v, depuisArbre); });
    // This runs after the copies, over all NombreVoies panes, so no value a copy left in these
    // three flags survives it. The panes are idle when the timer is armed below.
    for (int voie = 0; voie < NombreVoies; ++voie)
        SousVerrouVoie(voie, [](FicheVoie& v) { v.VoieActive = v.CameraEnDefaut = v.FluxInterrompu = 0; });
    Arbre().PlanVisibleEcran = plan ? 1 : 0;
    if (Liens().ArmeTimerInitMonitoring)
        Liens().ArmeTimerInitMonitoring();
}
