#include "zozivezo/analysis/tracking_ptz.h"

#include <algorithm>

#include "platform/clock.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/reglages_analyse.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/th_analyse.h"

namespace {

// The preset the camera returns to after a target is lost, preset 1: `NumeroPreset` is an index
// and TraitePTZ sends it + 1.
constexpr int32_t PresetRetour = 0;

// The blob nearest the centre; blob 0 unless one is strictly nearer than the centre's distance
// from the corner.
int cibleLaPlusProche(int n, const int32_t x[], const int32_t y[], int32_t h, int32_t w)
{
    const int64_t cx = w / 2;
    const int64_t cy = h / 2;
    int64_t meilleure = cx * cx + cy * cy;
    int choix = 0;
    for (int i = 0; i < n; ++i) {
        const int64_t dx = x[i] - cx;
        const int64_t dy = y[i] - cy;
        if (dx * dx + dy * dy < meilleure) {
            meilleure = dx * dx + dy * dy;
            choix = i;
        }
    }
    return choix;
}

void suitCible(const TH_analyse& o, TH_RecupVideo& objet, int32_t zoomMax, int32_t x, int32_t y, int32_t h, int32_t w)
{
    BlocDemandePTZ& d = objet.DemandePTZ;
    d.HeurePtzEnMouvement = zr8::clock().nowMs();
    d.PtzEnMouvement = 1;
    objet.TrackingEnCours = 1;
    objet.HeureTracking = HeureSecondes();
    VerrouCamera verrou(o.IndexCamera);
    d.PtzX = x;
    d.PtzY = y;
    d.PtzHauteur = h;
    d.PtzLargeur = w;
    d.DemandeZoomZone = 1;
    if (objet.PasZoomTracking < zoomMax) {
        d.DemandeZoomAvant = 1;
        objet.PasZoomTracking += 2;
    }
}

// One step of the return: a zoom-out while steps are owed, then the preset.
void revient(const TH_analyse& o, TH_RecupVideo& objet)
{
    BlocDemandePTZ& d = objet.DemandePTZ;
    VerrouCamera verrou(o.IndexCamera);
    if (objet.PasZoomTracking > 0) {
        d.DemandeZoomArriere = 1;
        objet.PasZoomTracking -= 1;
        return;
    }
    objet.TrackingEnCours = 0;
    d.NumeroPreset = PresetRetour;
    d.DelaiRetourPreset = 0;
    d.DemandeAllerPreset = 1;
}

bool calmeEcoule(const TH_RecupVideo& objet, int32_t duree)
{
    return int64_t(HeureSecondes()) - objet.HeureTracking > duree;
}

} // namespace

void TrackingPTZ(TH_analyse& o, const ReglagesAnalyse& r, int n, const int32_t x[], const int32_t y[], int32_t h,
                 int32_t w)
{
    TH_RecupVideo* objet = ObjetDeVoie(o.IndexCamera);
    if (!objet || r.TrackingActif == 0)
        return;
    n = std::min(n, NbPointsAnalyse);
    try {
        if (n >= 1) {
            const int i = cibleLaPlusProche(n, x, y, h, w);
            suitCible(o, *objet, r.ZoomMaxTracking, x[i], y[i], h, w);
        } else if (objet->TrackingEnCours && calmeEcoule(*objet, r.DureeTracking)) {
            revient(o, *objet);
        }
    } catch (...) {
        // The lock is released with the scope; the pass goes on without this step.
    }
}
