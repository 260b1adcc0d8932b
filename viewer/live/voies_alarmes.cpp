/*
 * Applies zoom requests to the pane records, each under its pane lock, and passes thumbnail drops
 * to a function the main window can plug in.
 */
#include "viewer/live/voies_alarmes.h"

#include <algorithm>

#include "viewer/live/regles_souris.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"

PointDepose& DernierDepot()
{
    static PointDepose point;
    return point;
}

void DemandeZoomNumerique(uint32_t wParam, uint32_t lParam, int64_t maintenant)
{
    // The mosaic's count is capped by NombreVoies, so the loop never goes past that number of
    // panes.
    const int nombre = std::min(NombreVoiesMosaique.load(), NombreVoies);
    for (int voie = 0; voie < nombre; ++voie)
        SousVerrouVoie(voie, [&](FicheVoie& f) {
            if (!ZoomDispatcherApplicable(f, static_cast<int32_t>(lParam)))
                return;
            // For wParam 0x00320040, ZoomX is 50 and ZoomY is 64.
            f.ZoomX = static_cast<int32_t>(wParam >> 16);
            f.ZoomY = static_cast<int32_t>(wParam & 0xFFFF);
            f.DebutZoom = static_cast<int32_t>(maintenant);
            f.ZoomActif = 1;
            f.ZoomApplique = 0;
        });
}

void DeposeSurVoie(uint32_t x, uint32_t y)
{
    // Stored before the call, so the plugged function can already read this drop from
    // DernierDepot.
    DernierDepot() = {static_cast<int32_t>(x), static_cast<int32_t>(y)};
    if (DeposeSurVoieFenetre())
        DeposeSurVoieFenetre()(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

std::function<void(int x, int y)>& DeposeSurVoieFenetre()
{
    static std::function<void(int, int)> depot;
    return depot;
}
