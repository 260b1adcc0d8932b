// PTZ_DYNSERV_1 to _4 (17 to 20, one video-server channel each) and PTZ_DYNLAN690 (21).
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/ptz/texte_ptz.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

constexpr int32_t Dynlan690 = 21;

// The order is left, right, up, down, as Direction4 is used to index it; the %d takes the channel.
constexpr const char* DirectionsServeur[4] = {
    "/SetPTZ.cgi?Dir=Left&CH=%d",
    "/SetPTZ.cgi?Dir=Right&CH=%d",
    "/SetPTZ.cgi?Dir=Up&CH=%d",
    "/SetPTZ.cgi?Dir=Down&CH=%d",
};
// Same order as Direction8, the left group first, then the right group, then up and down. A
// reordered line would send the camera the wrong way without any error.
constexpr const char* DirectionsLan[8] = {
    "/httpapi/SendPTZ?action=sendptz&PTZ_MOVE=leftup,1,1",   "/httpapi/SendPTZ?action=sendptz&PTZ_MOVE=left,1,1",
    "/httpapi/SendPTZ?action=sendptz&PTZ_MOVE=leftdown,1,1", "/httpapi/SendPTZ?action=sendptz&PTZ_MOVE=rightup,1,1",
    "/httpapi/SendPTZ?action=sendptz&PTZ_MOVE=right,1,1",    "/httpapi/SendPTZ?action=sendptz&PTZ_MOVE=rightdown,1,1",
    "/httpapi/SendPTZ?action=sendptz&PTZ_MOVE=up,1,1",       "/httpapi/SendPTZ?action=sendptz&PTZ_MOVE=down,1,1",
};

// Stops are not among the cases, so ActionArret, ActionFinDeplacement and ActionArretZoom give an
// empty result for these kinds.
ResultatPtz commandeServeur(const ContextePtz& c)
{
    // The channel is counted from 0: kind 17 is channel 0 and kind 20 is channel 3.
    const int32_t ch = c.genre - 17;
    switch (c.action) {
    case ActionZoomZone:
    case ActionDeplacement:
        return CheminDirection(c, DirectionsServeur, ch);
    case ActionZoomAvant:
        return Chemin(FormatePtz("/SetPTZ.cgi?Dir=ZoomIn&CH=%d", ch));
    case ActionZoomArriere:
        return Chemin(FormatePtz("/SetPTZ.cgi?Dir=ZoomOut&CH=%d", ch));
    case ActionAllerPreset:
        if (!c.preset1a16())
            return {};
        return Chemin(FormatePtz("/SetPTZ.cgi?Dir=Point%d&CH=%d", c.preset, ch));
    case ActionMemorisePreset:
        if (!c.preset1a16())
            return {};
        // The number appears in the point's name and in the command: preset 5 on channel 0 gives
        // PointName=5:&Dir=Preset5&CH=0.
        return Chemin(FormatePtz("/SetPTZ.cgi?PointName=%d:&Dir=Preset%d&CH=%d", c.preset, c.preset, ch));
    default:
        return {};
    }
}

// The point as a position relative to the centre, on a 2400 x 1800 scale.
ResultatPtz positionRelative(const ContextePtz& c)
{
    // Multiplying in 64 bits before dividing keeps precision and avoids overflow. For a 640 x 480
    // picture, the point (480, 120) gives 1800 - 1200 = 600 and 450 - 900 = -450, and the centre
    // gives 0,0. The sizes must not be zero.
    const int64_t x = (int64_t(2400) * c.x) / c.largeur - 1200;
    const int64_t y = (int64_t(1800) * c.y) / c.hauteur - 900;
    return Chemin(FormatePtz("/httpapi/SendPTZ?action=sendptz&PTZ_RELATIVEPOSITION=%lld,%lld,0,0", (long long)x,
                             (long long)y));
}

ResultatPtz commandeLan(const ContextePtz& c)
{
    switch (c.action) {
    case ActionZoomZone:
        // The size is tested here because positionRelative divides by it without a test of its
        // own.
        return c.tailleValide() ? positionRelative(c) : ResultatPtz();
    case ActionDeplacement: {
        // An invalid size and a move without direction both end as a null pointer, which is turned
        // into an empty result instead of reaching Chemin.
        const char* chemin = c.tailleValide() ? Parmi(DirectionSignee8(c.x, c.y, true), DirectionsLan) : nullptr;
        return chemin ? Chemin(chemin) : ResultatPtz();
    }
    case ActionArret:
    case ActionFinDeplacement:
        // Both stops share one path and clear the awaited stop of the move.
        c.objet.DemandePTZ.ArretDeplacementAttendu = 0;
        return Chemin("/httpapi/SendPTZ?action=sendptz&PTZ_MOVE=stop");
    case ActionZoomAvant:
        return Chemin("/httpapi/SendPTZ?action=sendptz&PTZ_MOVE=zoomin");
    case ActionZoomArriere:
        return Chemin("/httpapi/SendPTZ?action=sendptz&PTZ_MOVE=zoomout");
    case ActionAllerPreset:
        if (!c.preset1a16())
            return {};
        return Chemin(FormatePtz("/httpapi/SendPTZ?action=sendptz&PTZ_PRESETGOTO=%d", c.preset));
    case ActionMemorisePreset:
        if (!c.preset1a16())
            return {};
        return Chemin(FormatePtz("/httpapi/SendPTZ?action=sendptz&PTZ_PRESETSET=%d", c.preset));
    default:
        return {};
    }
}

} // namespace

ResultatPtz CommandeDyn(const ContextePtz& c)
{
    // Only kind 21 is singled out; the server branch derives its channel from the kind, so a new
    // kind sent there must fit that subtraction.
    return c.genre == Dynlan690 ? commandeLan(c) : commandeServeur(c);
}
