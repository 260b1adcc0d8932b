/*
 * Turns the request bytes of DemandePTZ into one DemandesPtz value for the sender. Under the
 * camera lock, an expired auto-return first raises a goto, then one pan/tilt request is taken,
 * then one request of the other group. Taking a request clears its byte, and those passed over
 * stay set for a later call. Pulse stops come last, so they are looked at only when no zoom or
 * preset request was taken.
 */
#include "zozivezo/acquisition/ptz/prise_ptz.h"

#include <algorithm>

#include "platform/clock.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"

namespace {

// Clears the byte and says whether it was set.
bool prend(Octet& octet)
{
    // Reading and clearing in one exchange means a request raised at the same moment is either
    // taken now or left set, not lost between a test and a reset.
    return octet.exchange(0) != 0;
}

int32_t numeroSurLeFil(int32_t index)
{
    // Index 0 becomes preset 1. The sum is made in 64 bits so that INT32_MAX stays INT32_MAX
    // instead of overflowing.
    return int32_t(std::min<int64_t>(int64_t(index) + 1, INT32_MAX));
}

void copiePoint(const BlocDemandePTZ& b, DemandesPtz& d)
{
    d.x = b.PtzX;
    d.y = b.PtzY;
    d.hauteur = b.PtzHauteur;
    d.largeur = b.PtzLargeur;
}

// A goto to preset 1 once the armed auto-return has expired.
void retourPreset(TH_RecupVideo& o)
{
    // Both times are in seconds. With a start of 100 and a duration of 30, the goto is raised from
    // second 130 on.
    if (o.RetourPresetArme && HeureSecondes() - int64_t(o.DebutRetourPreset) >= o.DureeRetourPreset) {
        o.RetourPresetArme = 0;
        o.DemandePTZ.DemandeAllerPreset = 1;
        // Index 0 becomes preset 1 in prendAllerPreset.
        o.DemandePTZ.NumeroPreset = 0;
    }
}

void prendPanTilt(TH_RecupVideo& o, DemandesPtz& d)
{
    BlocDemandePTZ& b = o.DemandePTZ;
    if (prend(b.DemandeDeplacement)) {
        // A move or stop request cancels the auto-return, as do the zoom and preset requests
        // below; only a goto with a delay arms it again.
        o.RetourPresetArme = 0;
        d.deplacement = true;
        copiePoint(b, d);
    } else if (prend(b.DemandeArret)) {
        o.RetourPresetArme = 0;
        d.arret = true;
    }
}

// A zoom request: its continuous flag tells whether the zoom runs until a stop-zoom request.
bool prendZoom(TH_RecupVideo& o, Octet& demande, Octet& continu)
{
    // Either byte alone is enough to start a zoom.
    if (!demande && !continu)
        return false;
    o.RetourPresetArme = 0;
    demande = 0;
    // Moves the continuous flag into the object's state and clears it in the request, so a later
    // plain zoom is not taken as continuous.
    o.ZoomContinuEnCours = continu.exchange(0);
    return true;
}

void prendAllerPreset(TH_RecupVideo& o, DemandesPtz& d)
{
    o.RetourPresetArme = 0;
    d.allerPreset = true;
    d.preset = numeroSurLeFil(o.DemandePTZ.NumeroPreset);
    // The delay serves one goto only. The goto raised by the auto-return finds 0 here, unless a
    // new delay was set, and so does not arm another return.
    const int32_t delai = o.DemandePTZ.DelaiRetourPreset.exchange(0);
    if (delai != 0) {
        o.RetourPresetArme = 1;
        o.DureeRetourPreset = delai;
        o.DebutRetourPreset = HeureSecondes();
    }
}

// The pulse stops of the Dahua kinds: a zoom stop waits until the pulse has run its time.
void arretsPulseDahua(TH_RecupVideo& o, DemandesPtz& d)
{
    BlocDemandePTZ& b = o.DemandePTZ;
    const int64_t maintenant = zr8::clock().nowMs();
    if (prend(b.ArretDeplacementAttendu)) {
        d.finDeplacement = true;
    } else if (b.ArretZoomAttendu) {
        const int64_t debut = o.HorlogeArretZoom;
        // With a start of 1000 ms the stop still waits at 1300 and goes out at 1301. A start later
        // than the current time, as after a clock set back, releases the stop at once rather than
        // holding it.
        if (debut > maintenant || maintenant - debut > DureePulseZoomDahuaMs) {
            b.ArretZoomAttendu = 0;
            d.arretZoom = true;
        }
    } else {
        // While no stop is pending the start time follows the clock, so a pulse that begins next
        // is measured from about now.
        o.HorlogeArretZoom = maintenant;
    }
}

void arretsPulse(TH_RecupVideo& o, DemandesPtz& d)
{
    BlocDemandePTZ& b = o.DemandePTZ;
    if (prend(b.ArretDeplacementAttendu))
        d.finDeplacement = true;
    else if (prend(b.ArretZoomAttendu))
        d.arretZoom = true;
}

// The first request set of the zoom and preset requests, or a pulse stop.
void prendAutre(TH_RecupVideo& o, DemandesPtz& d)
{
    BlocDemandePTZ& b = o.DemandePTZ;
    if (prend(b.DemandeZoomZone)) {
        o.RetourPresetArme = 0;
        d.zoomZone = true;
        copiePoint(b, d);
    } else if (prendZoom(o, b.DemandeZoomAvant, b.ZoomAvantContinu)) {
        d.zoomAvant = true;
    } else if (prendZoom(o, b.DemandeZoomArriere, b.ZoomArriereContinu)) {
        d.zoomArriere = true;
    } else if (prend(b.DemandeAllerPreset)) {
        prendAllerPreset(o, d);
    } else if (prend(b.DemandeMemorisePreset)) {
        o.RetourPresetArme = 0;
        d.memorisePreset = true;
        d.preset = numeroSurLeFil(b.NumeroPreset);
    } else if (prend(b.DemandeArretZoom)) {
        o.ZoomContinuEnCours = 0;
        d.arretZoom = true;
    } else if (o.TypePtz == TypePtzDahua || o.TypePtz == TypePtzDahuu) {
        arretsPulseDahua(o, d);
    } else {
        arretsPulse(o, d);
    }
}

} // namespace

bool DemandesPtz::aEnvoyer() const
{
    // An area zoom without a size has been taken but sends nothing by itself. A move counts
    // whatever its size, since the size check for it belongs to the kinds' composers.
    return (zoomZone && hauteur >= 1 && largeur >= 1) || zoomAvant || zoomArriere || allerPreset || memorisePreset ||
           finDeplacement || arretZoom || deplacement || arret;
}

DemandesPtz PrendDemandesPTZ(TH_RecupVideo& o)
{
    DemandesPtz d;
    VerrouCamera verrou(o.IndexCamera);
    // Comes first so that a goto raised here can be served by prendAutre in this same call.
    retourPreset(o);
    prendPanTilt(o, d);
    prendAutre(o, d);
    return d;
}
