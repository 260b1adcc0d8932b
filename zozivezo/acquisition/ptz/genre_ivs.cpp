// PTZ_IVS (22): every command is a form posted to ptz2.fcgi.
#include <algorithm>

#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/ptz/texte_ptz.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

// Builds the whole request, headers and body, rather than a path. Content-Length is the byte count
// of the body, which must therefore be appended unchanged.
ResultatPtz Post(const ContextePtz& c, const std::string& corps)
{
    return Complete(FormatePtz("POST /nvc-cgi/ptz/ptz2.fcgi HTTP/1.1\r\nAccept: text/*\r\nUser-Agent: Morvane\r\n"
                                "Host: %s\r\nContent-Length: %d\r\nCache-Control: no-cache\r\n"
                                "Authorization: Basic %s\r\n\r\n",
                                c.adresse.c_str(), int(corps.size()), c.basic.c_str()) +
                     corps);
}

// The point as a percentage of the picture's size, within -100..100.
int Pourcent(int32_t v, int32_t taille)
{
    // Clamped in 64 bits before narrowing: 160 of 640 gives 25, and 800 of 640 gives 125, brought
    // back to 100. The caller must rule out a size of zero.
    return int(std::clamp<int64_t>(int64_t(100) * v / taille, -100, 100));
}

} // namespace

ResultatPtz CommandeIvs(const ContextePtz& c)
{
    switch (c.action) {
    case ActionZoomZone:
        // The test comes before the pulse and before both divisions, so a refused request changes
        // nothing.
        if (!c.tailleValide())
            return {};
        c.pulse();
        return Post(c, FormatePtz("ptzid=1&cpantiltmove=%d,%d", Pourcent(c.x, c.largeur), Pourcent(c.y, c.hauteur)));
    case ActionDeplacement:
        if (!c.tailleValide())
            return {};
        // The move sends x and y as they are, without the percentage scaling of the area zoom.
        return Post(c, FormatePtz("ptzid=1&cpantiltmove=%d,%d", c.x, c.y));
    case ActionArret:
    case ActionFinDeplacement:
        c.objet.DemandePTZ.ArretDeplacementAttendu = 0;
        return Post(c, "ptzid=1&cpantiltmove=0,0");
    case ActionZoomAvant:
        // The zoom is a continuous speed of 100 or -100, ended by the czoommove=0 of
        // ActionArretZoom.
        c.pulseZoom();
        return Post(c, "ptzid=1&czoommove=100");
    case ActionZoomArriere:
        c.pulseZoom();
        return Post(c, "ptzid=1&czoommove=-100");
    case ActionAllerPreset:
        return Post(c, FormatePtz("ptzid=1&gotodevicepreset=%d", c.preset));
    case ActionMemorisePreset:
        return Post(c, FormatePtz("ptzid=1&storedevicepreset=%d", c.preset));
    case ActionArretZoom:
        // Only the zoom's flag is cleared; the stop of a move has its own flag and its own
        // command.
        c.objet.DemandePTZ.ArretZoomAttendu = 0;
        return Post(c, "ptzid=1&czoommove=0");
    default:
        return {};
    }
}
