/*
 * Detects changes to a pane record by fingerprinting it when its lock is entered and again when it
 * is left. SuitVerrouVoie is the observer called on both occasions; when the two values differ it
 * wakes the transport threads and the pane's sound thread.
 */
#include "viewer/panes/changements_voies.h"

#include <array>
#include <cstdint>

#include "viewer/panes/empreinte.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/reveils_voies.h"
#include "viewer/base/sections_critiques.h"

namespace {

// What the transport and sound loops of a pane read to decide what to do.
uint64_t EmpreinteReseau(const FicheVoie& v)
{
    // Only the fields fed in here can cause a wake: a new field or request that those loops react
    // to must be added to this list.
    Empreinte e;
    e << v.VoieActive << v.AffichePlan << v.SonAutorise << v.SonActif << v.NomCamera << v.AdresseEnregistreur
      << v.PortEnregistreur << v.CodecDirect << v.FluxJpeg;
    e << v.DemandeIO << v.DemandeProjo << v.DemandeBaxis << v.DemandeIsin << v.DemandeParkit << v.DemandeZelIO
      << v.DemandeNetio << v.DemandeNodix1 << v.DemandeNodix2;
    e << v.DemandeMvt << v.DemandeStp << v.DemandePtz << v.DemandeZoomMoins << v.DemandeZoomPlus
      << v.DemandeZoomContinuMoins << v.DemandeZoomContinuPlus << v.DemandeZoomStop << v.DemandeGotoPreset
      << v.DemandeSetPreset << v.DemandeRonde << v.DemandeEnregistrementOui << v.DemandeEnregistrementNon
      << v.DemandeVisuNormal << v.DemandeVisuMasquer << v.DemandeVisuMontrer;
    return e.Valeur();
}

// The record as the holder found it; written and read by the lock's holder only.
std::array<uint64_t, NombreVoies> entrees{};

void SuitVerrouVoie(int voie, bool entree)
{
    if (voie < 0 || voie >= NombreVoies)
        return;
    const FicheVoie& v = TableVoies[static_cast<std::size_t>(voie)];
    uint64_t& avant = entrees[static_cast<std::size_t>(voie)];
    if (entree) {
        // Kept until the leave. Only the two ends are compared, so a value changed and put back
        // under the same lock wakes nobody.
        avant = EmpreinteReseau(v);
        return;
    }
    if (EmpreinteReseau(v) != avant) {
        ReveilleTransports();
        ReveilleSonVoie(voie);
    }
}

} // namespace

void SuitChangementsVoies()
{
    SuitVerrousUnitaires(SuitVerrouVoie);
}
