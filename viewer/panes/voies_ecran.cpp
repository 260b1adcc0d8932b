/*
 * Returns a pane record to idle after a hook has let the window undo its own part, and takes the
 * thumbnail down.
 */
#include "viewer/panes/voies_ecran.h"

#include "platform/bus/bus.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/base/etat_visualisateur.h"

void ReinitialiseVoie(int voie, bool effacePlan)
{
    if (voie < 0 || voie >= NombreVoies)
        return;
    // Runs before the pane lock is taken here, so the hook can take that lock itself.
    if (ReinitialisationFenetre())
        ReinitialisationFenetre()(voie);
    SousVerrouVoie(voie, [effacePlan](FicheVoie& v) {
        v.Remise.Efface();
        v.ImageAffichee = 0;
        v.NombreBlobsAnalyse = v.NombrePointsObjet = v.NombrePointsZone = 0;
        v.CameraEnDefaut = v.EnregistrementEnCours = v.MarqueAlarme = 0;
        // Without effacePlan the plan's flag, name and pending load all stay as they were.
        if (effacePlan) {
            v.AffichePlan = 0;
            v.ImagePlan[0] = '\0';
            v.PlanACharger = 0;
        }
    });
}

std::function<void(int voie)>& ReinitialisationFenetre()
{
    static std::function<void(int)> fenetre;
    return fenetre;
}

void FermeVignette(zr8::bus::Bus* bus)
{
    // The flag falls even when there is no bus to tell.
    Live().VignetteActive = 0;
    if (bus)
        bus->post(Visu().Messages[MessageZr8::FIN_DE_VIGNETTE], 0, 0);
}
