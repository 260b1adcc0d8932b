// PTZ_JVC (6): eight directions as pan and tilt parameters.
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/ptz/texte_ptz.h"

namespace {

// In the order of Direction8, and with signs that are easy to misread: left is a positive pan and
// up a negative tilt, so LeftUp is +10 and -10. A straight direction leaves the other axis out
// instead of sending 0.
constexpr const char* DirectionsGenreJvc[8] = {
    "/api/param?camera.motion.pan=+10.00&camera.motion.tilt=-10.00",
    "/api/param?camera.motion.pan=+10.00",
    "/api/param?camera.motion.pan=+10.00&camera.motion.tilt=+10.00",
    "/api/param?camera.motion.pan=-10.00&camera.motion.tilt=-10.00",
    "/api/param?camera.motion.pan=-10.00",
    "/api/param?camera.motion.pan=-10.00&camera.motion.tilt=+10.00",
    "/api/param?camera.motion.tilt=-10.00",
    "/api/param?camera.motion.tilt=+10.00",
};

} // namespace

// Only the area zoom moves the head; ActionDeplacement and the stops fall to the default and give
// an empty result.
ResultatPtz CommandeJvc(const ContextePtz& c)
{
    switch (c.action) {
    case ActionZoomZone:
        // Parmi gives null when the point has no direction, and then nothing is sent.
        if (const char* chemin = Parmi(ZoneMorte(c.x, c.y, c.largeur, c.hauteur).Huit(), DirectionsGenreJvc))
            return Chemin(chemin);
        return {};
    case ActionZoomAvant:
        return Chemin("/api/param?camera.motion.zoom=+5.00");
    case ActionZoomArriere:
        return Chemin("/api/param?camera.motion.zoom=-5.00");
    case ActionAllerPreset:
        return Chemin(FormatePtz("/api/param?camera.position(%d).status=goto", c.preset));
    case ActionMemorisePreset:
        return Chemin(FormatePtz("/api/param?camera.position(%d).status=save", c.preset));
    default:
        return {};
    }
}
