// PTZ_UNIVIEW (28): short texts "<command>;<value>;" on the object's own text channel. The
// kind composes no request: its length is always 0.
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/canal_uniview.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/ptz/texte_ptz.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

// Direction numbers, in the order of Direction8.
constexpr int DirectionsGenreUniview[8] = {4, 3, 5, 7, 6, 8, 9, 10};

int Numero(Direction8 d)
{
    return d == Direction8::Aucune ? 0 : DirectionsGenreUniview[int(d) - 1];
}

// The text of an action, empty for none.
std::string TexteGenreUniview(const ContextePtz& c)
{
    const int v = c.petite() ? 2 : 8;
    switch (c.action) {
    case ActionZoomZone: {
        c.pulse();
        const int n = Numero(ZoneMorte(c.x, c.y, c.largeur, c.hauteur).Huit());
        return n ? FormatePtz("%d;5;", n) : std::string();
    }
    case ActionDeplacement: {
        const int n = c.tailleValide() ? Numero(DirectionSignee8(c.x, c.y, false)) : 0;
        return n ? FormatePtz("%d;%d;", n, v) : std::string();
    }
    case ActionArret:
    case ActionFinDeplacement:
        c.objet.DemandePTZ.ArretDeplacementAttendu = 0;
        return FormatePtz("%d;2;", 0);
    case ActionZoomAvant:
    case ActionZoomArriere:
        c.debutZoom();
        return FormatePtz("%d;%d;", c.action == ActionZoomAvant ? 1 : 2, v);
    case ActionAllerPreset:
        return FormatePtz("%d;5;%d;", 12, c.preset);
    case ActionMemorisePreset:
        return FormatePtz("%d;5;%d;", 11, c.preset);
    case ActionArretZoom:
        c.objet.DemandePTZ.ArretZoomAttendu = 0;
        return FormatePtz("%d;%d;", 0, v);
    default:
        return {};
    }
}

} // namespace

ResultatPtz CommandeUniview(const ContextePtz& c)
{
    const std::string texte = TexteGenreUniview(c);
    if (!texte.empty())
        EcritUniview(c.objet, texte);
    return {};
}
