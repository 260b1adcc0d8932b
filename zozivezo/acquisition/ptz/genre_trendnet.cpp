// PTZ_TRENDNET (14): POSTs without a body (envelope E2); presets 1 to 16 only.
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/ptz/texte_ptz.h"

namespace {

// Builds TRENDNET requests, each a path with the empty-body envelope E2. Moves and area zooms
// share the four-entry direction table, while presets go through a range check and are then
// renumbered from zero. Actions without a case yield an empty result.
constexpr const char* Directions[4] = {
    "/admin/ptctl.cgi?move=left",
    "/admin/ptctl.cgi?move=right",
    "/admin/ptctl.cgi?move=up",
    "/admin/ptctl.cgi?move=down",
};

} // namespace

ResultatPtz CommandeTrendnet(const ContextePtz& c)
{
    switch (c.action) {
    case ActionZoomZone:
    case ActionDeplacement:
        // The 0 only fills the value argument so that E2 can be given; these paths have no
        // placeholder.
        return CheminDirection(c, Directions, 0, EnveloppePtz::E2);
    case ActionAllerPreset:
        if (!c.preset1a16())
            return {};
        // The wire number starts at zero: preset 1 gives p0 and preset 16 gives p15.
        return Chemin(FormatePtz("/admin/ptctl.cgi?move=p%d", c.preset - 1), EnveloppePtz::E2);
    case ActionMemorisePreset:
        if (!c.preset1a16())
            return {};
        return Chemin(FormatePtz("/admin/ptctl.cgi?position=%d&positionname=", c.preset - 1), EnveloppePtz::E2);
    default:
        return {};
    }
}
