#include "viewer/live/voies_alarmes.h"

#include "viewer/live/table_voies.h"
#include "viewer/live/verrou_voie.h"

namespace {

constexpr int32_t CodecH264 = 2;

} // namespace

VueUnique& VueUniqueVisu()
{
    static VueUnique vue;
    return vue;
}

PointDepose& DernierDepot()
{
    static PointDepose point;
    return point;
}

void DemandeZoomNumerique(uint32_t wParam, uint32_t lParam, int64_t maintenant)
{
    for (int voie = 0; voie < NombreVoies; ++voie) {
        const FicheVoie& v = TableVoies[voie];
        if (!v.VoieActive || v.CodecDirect != CodecH264 || v.CleCamera != static_cast<int32_t>(lParam))
            continue;
        SousVerrouVoie(voie, [&](FicheVoie& f) {
            f.ZoomX = static_cast<int32_t>(wParam >> 16);
            f.ZoomY = static_cast<int32_t>(wParam & 0xFFFF);
            f.DebutZoom = static_cast<int32_t>(maintenant);
            f.ZoomManuel = 0;
            f.ZoomApplique = 0;
            f.ZoomActif = 1;
        });
    }
}

void BasculeVueUnique(int voie, int64_t maintenant)
{
    VueUnique& vue = VueUniqueVisu();
    if (voie < 0 || voie >= NombreVoies || maintenant == vue.DerniereBascule)
        return;
    vue.DerniereBascule = maintenant;
    vue.Active = !vue.Active;
    vue.Voie = vue.Active ? voie : -1;
}

void DeposeSurVoie(uint32_t x, uint32_t y)
{
    DernierDepot() = {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}
