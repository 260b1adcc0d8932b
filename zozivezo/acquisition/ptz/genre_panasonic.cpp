// PTZ_PANA_WV (8, zoom only) and PTZ_PANA_NW (9). Kind 9 names one Direction per request: the
// pan direction for a point off-centre on both axes.
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/ptz/texte_ptz.h"

namespace {

// In the order of Direction4: left, right, up, down.
constexpr const char* DirectionsGenrePanasonic[4] = {
    "/nphControlCamera?Direction=PanLeft",
    "/nphControlCamera?Direction=PanRight",
    "/nphControlCamera?Direction=TiltUp",
    "/nphControlCamera?Direction=TiltDown",
};

// Moves and presets give an empty result for this kind, as only the two zooms are tested.
ResultatPtz commandeWv(const ContextePtz& c)
{
    if (c.action == ActionZoomAvant)
        return Chemin("/cgi-bin/camctrl?times=up");
    if (c.action == ActionZoomArriere)
        return Chemin("/cgi-bin/camctrl?times=down");
    return {};
}

ResultatPtz commandeNw(const ContextePtz& c)
{
    switch (c.action) {
    case ActionZoomZone:
        // Quatre reduces the point to one of four directions, so a corner of the picture still
        // gives a single request; a point without direction gives none.
        if (const char* chemin = Parmi(ZoneMorte(c.x, c.y, c.largeur, c.hauteur).Quatre(), DirectionsGenrePanasonic))
            return Chemin(chemin);
        return {};
    case ActionZoomAvant:
        return Chemin("/nphControlCamera?Direction=ZoomTele");
    case ActionZoomArriere:
        return Chemin("/nphControlCamera?Direction=ZoomWide");
    case ActionAllerPreset:
        return Chemin(FormatePtz("/nphControlCamera?Direction=Preset&PresetOperation=Move&Data=%d", c.preset));
    case ActionMemorisePreset:
        // The preset number is written twice: preset 5 gives Kind=5&Data=Preset=5.
        return Chemin(FormatePtz("/Set?Func=PresetName&Kind=%d&Data=Preset=%d", c.preset, c.preset));
    default:
        return {};
    }
}

} // namespace

ResultatPtz CommandePanasonic(const ContextePtz& c)
{
    // Every kind but 8 takes the second grammar, so a new kind routed here would speak that of
    // kind 9.
    return c.genre == 8 ? commandeWv(c) : commandeNw(c);
}
