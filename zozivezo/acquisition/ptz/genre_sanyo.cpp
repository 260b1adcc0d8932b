// PTZ_SANYO (7): pulse moves and zooms, with the camera's cookie line (envelope E4).
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/ptz/texte_ptz.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

// The cmd numbers run over a grid row by row, 1 2 3 above, 4 and 5 at the sides, 6 7 8 below,
// while the table follows Direction8. LeftUp is therefore 1, Left 4 and LeftDown 6.
constexpr const char* DirectionsGenreSanyo[8] = {
    "/cgi-bin/opecmd.cgi?ope=51&cmd=1", "/cgi-bin/opecmd.cgi?ope=51&cmd=4", "/cgi-bin/opecmd.cgi?ope=51&cmd=6",
    "/cgi-bin/opecmd.cgi?ope=51&cmd=3", "/cgi-bin/opecmd.cgi?ope=51&cmd=5", "/cgi-bin/opecmd.cgi?ope=51&cmd=8",
    "/cgi-bin/opecmd.cgi?ope=51&cmd=2", "/cgi-bin/opecmd.cgi?ope=51&cmd=7",
};

ResultatPtz e4(std::string chemin)
{
    return Chemin(std::move(chemin), EnveloppePtz::E4);
}

} // namespace

ResultatPtz CommandeSanyo(const ContextePtz& c)
{
    switch (c.action) {
    case ActionZoomZone: {
        const char* chemin = Parmi(ZoneMorte(c.x, c.y, c.largeur, c.hauteur).Huit(), DirectionsGenreSanyo);
        // Returning before the pulse keeps a point without direction from arming a stop for a move
        // that was not sent.
        if (!chemin)
            return {};
        c.pulse();
        return e4(chemin);
    }
    case ActionZoomAvant:
        // Zooms are pulses too: cmd 9 and 10 start them, and cmd 11 under ActionArretZoom ends
        // them.
        c.pulseZoom();
        return e4("/cgi-bin/opecmd.cgi?ope=51&cmd=9");
    case ActionZoomArriere:
        c.pulseZoom();
        return e4("/cgi-bin/opecmd.cgi?ope=51&cmd=10");
    case ActionAllerPreset:
        return e4(FormatePtz("/cgi-bin/opecmd.cgi?ope=11&execution=%d", c.preset));
    case ActionMemorisePreset:
        return e4(FormatePtz("/cgi-bin/opecmd.cgi?ope=8&registration=%d", c.preset));
    // The end of a pulse has its own cmd, 12. ActionDeplacement and ActionArret are not handled
    // here and give an empty result.
    case ActionFinDeplacement:
        c.objet.DemandePTZ.ArretDeplacementAttendu = 0;
        return e4("/cgi-bin/opecmd.cgi?ope=51&cmd=12");
    case ActionArretZoom:
        c.objet.DemandePTZ.ArretZoomAttendu = 0;
        return e4("/cgi-bin/opecmd.cgi?ope=51&cmd=11");
    default:
        return {};
    }
}
