/*
 * Keeps the panes' sound switches and their pairs of icons in step. The all-sound button walks the
 * mosaic and changes the panes whose SonAutorise is set, while the single-pane switch sets its
 * pane without consulting that field. Both stop before the last entry of TableVoies.
 */
#include "viewer/live/son/son_voies.h"

#include <algorithm>

#include "viewer/panes/etat_live.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/titres_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/sections_critiques.h"

namespace {

void MontreIcones(SurfaceTitres* surface, int s, bool actif)
{
    if (!surface)
        return;
    surface->MontreControle(s, "Son", actif);
    surface->MontreControle(s, "NoSon", !actif);
}

} // namespace

void BoutonToutSonClick(bool enfonce, SurfaceTitres* surface)
{
    const int voies = std::min(NombreVoiesMosaique.load(), NombreVoies - 1);
    for (int voie = 0; voie < voies; ++voie) {
        bool autorise = false;
        int emplacement = 0;
        {
            GardeSectionUnitaire garde(voie);
            FicheVoie& v = TableVoies[static_cast<std::size_t>(voie)];
            autorise = v.SonAutorise != 0;
            emplacement = v.EmplacementAffichage;
            if (autorise)
                v.SonActif = enfonce ? 1 : 0;
        }
        // The icons are set from the copies once the pane lock is released; slot 0 has the icons
        // numbered 1.
        if (autorise)
            MontreIcones(surface, emplacement + 1, enfonce);
    }
}

void ActiveSonVoie(int voie, bool actif, SurfaceTitres* surface)
{
    if (voie < 0 || voie >= std::min(NombreVoiesMosaique.load(), NombreVoies - 1))
        return;
    MontreIcones(surface, voie + 1, actif);
    GardeSectionUnitaire garde(voie);
    TableVoies[static_cast<std::size_t>(voie)].SonActif = actif ? 1 : 0;
}

void SonVoieAgrandie(SurfaceTitres* surface)
{
    const EtatLive& l = Live();
    // A pane number outside the mosaic, such as -1, is dropped by the range test of ActiveSonVoie.
    ActiveSonVoie(l.VoieAgrandie, l.VueAgrandie != 0, surface);
}
