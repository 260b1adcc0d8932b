// PTZ_GANZ (26): the camera takes an absolute zoom position (0 to 500) kept in PositionZoomGanz;
// its path has no leading "/", as these cameras answer it.
#include <algorithm>

#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/ptz/texte_ptz.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

constexpr int32_t PasZoom = 50;
constexpr int32_t ZoomMax = 500;

} // namespace

ResultatPtz CommandeGanz(const ContextePtz& c)
{
    Entier& position = c.objet.PositionZoomGanz;
    switch (c.action) {
    case ActionZoomAvant:
        position = int32_t(std::min<int64_t>(int64_t(position) + PasZoom, ZoomMax));
        break;
    case ActionZoomArriere:
        position = int32_t(std::max<int64_t>(int64_t(position) - PasZoom, 0));
        break;
    case ActionAllerPreset:
        if (c.preset < 1 || c.preset > 3)
            return {};
        position = (c.preset - 1) * ZoomMax / 2;
        break;
    default:
        return {};
    }
    return Chemin(FormatePtz("cgi-bin/action.fcgi?action=set_setup&menu=video.af&af_cmd=zoom&af_value=%d",
                             position.load()));
}
