/*
 * Spaces out PTZ work inside a read loop and serves it. When requests are taken and something must
 * go out, the movement time and flag are set before sending.
 */
#include "zozivezo/acquisition/ptz/traite_ptz.h"

#include "platform/clock.h"
#include "zozivezo/acquisition/ptz/envoi_ptz.h"
#include "zozivezo/acquisition/ptz/prise_ptz.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

constexpr int ToursEntreAppels = 10;

} // namespace

void TraitePTZ(TH_RecupVideo* objet)
{
    try {
        const DemandesPtz demandes = PrendDemandesPTZ(*objet);
        if (!demandes.aEnvoyer())
            return;
        objet->DemandePTZ.HeurePtzEnMouvement = zr8::clock().nowMs();
        objet->DemandePTZ.PtzEnMouvement = 1;
        EnvoieDemandesPTZ(*objet, demandes);
    } catch (...) {
        // A failure drops the request: the next call serves the next one.
    }
}

void CadencePtz::Tour(TH_RecupVideo& objet)
{
    // Turns 1 to 10 only count; the eleventh makes 11 > 10, resets the count and calls TraitePTZ.
    if (++tours_ > ToursEntreAppels) {
        tours_ = 0;
        TraitePTZ(&objet);
    }
}
