#include "viewer/panes/panneau/zoom_panneau.h"

#include <algorithm>

#include "viewer/panes/table_voies.h"

namespace {
// A centred square of side s percent around (x, y), kept inside the picture.
CadreZoom Carre(int32_t x, int32_t y, int32_t niveau)
{
    const int32_t s = niveau == 2 ? 50 : niveau == 3 ? 30 : 25;
    auto bord = [s](int32_t centre) { return std::min(std::max(0, centre - s / 2), 100 - s); };
    return {bord(x), bord(y), s, s};
}
} // namespace

std::optional<CadreZoom> ZoomAAppliquer(FicheVoie& v, ZoomParNiveau parNiveau)
{
    if (v.ZoomRaz) {
        v.ZoomRaz = 0;
        v.ZoomManuel = 0;
        return CadreZoom{};
    }
    if (!v.ZoomActif || v.ZoomApplique)
        return std::nullopt;
    v.ZoomApplique = 1;
    if (v.ZoomManuel)
        return CadreZoom{v.ZoomX, v.ZoomY, v.ZoomLargeur, v.ZoomHauteur};
    if (parNiveau == ZoomParNiveau::Carre)
        return Carre(v.ZoomX, v.ZoomY, v.ZoomNiveau);
    v.ZoomActif = 0;
    return std::nullopt;
}
