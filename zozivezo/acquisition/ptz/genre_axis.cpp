// PTZ_AXIS (1) and PTZ_241Q_AXIS (2): the grammar the separate PTZ servers speak too.
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/ptz/texte_ptz.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

// The "#PELCO_13:" to "#PELCO_16:" path that replaces the goto of presets 13 to 16, if set.
std::string cheminPelco(const ContextePtz& c)
{
    const TH_RecupVideo& o = c.objet;
    const TexteFixe<100>* pelco[] = {&o.CommandePelco13, &o.CommandePelco14, &o.CommandePelco15, &o.CommandePelco16};
    // Presets 13 to 16 map to table indexes 0 to 3, so this test must stay ahead of the subscript.
    // An empty string tells the caller to use the ordinary goto.
    if (c.preset < 13 || c.preset > 16)
        return {};
    return ChampRequete(TexteCamera(o, *pelco[c.preset - 13]), LargeurCheminRequete);
}

} // namespace

ResultatPtz CommandeAxis(const ContextePtz& c)
{
    const int32_t canal = c.objet.Canal;
    // Kind 2 takes move values ten times larger: a move of (5, -3) goes out as 50,-30 for kind 2
    // and as 5,-3 for kind 1.
    const int32_t facteur = c.genre == 2 ? 10 : 1;
    switch (c.action) {
    case ActionZoomZone:
        return Chemin(FormatePtz("/axis-cgi/com/ptz.cgi?camera=%d&center=%d,%d&imagewidth=%d&imageheight=%d", canal,
                                 c.x, c.y, c.largeur, c.hauteur));
    case ActionDeplacement:
        if (!c.tailleValide())
            return {};
        // The product is taken in 64 bits because a signed 32-bit overflow would be undefined; it
        // is narrowed only afterwards.
        return Chemin(FormatePtz("/axis-cgi/com/ptz.cgi?camera=%d&continuouspantiltmove=%d,%d", canal,
                                 int32_t(int64_t(facteur) * c.x), int32_t(int64_t(facteur) * c.y)));
    case ActionArret:
        return Chemin(FormatePtz("/axis-cgi/com/ptz.cgi?camera=%d&continuouspantiltmove=0,0", canal));
    case ActionZoomAvant:
        // With the flag set the zoom runs on until ActionArretZoom sends speed 0; otherwise a
        // single relative step of 100 is sent, which needs no stop.
        if (c.objet.ZoomContinuEnCours)
            return Chemin(FormatePtz("/axis-cgi/com/ptz.cgi?camera=%d&continuouszoommove=1", canal));
        return Chemin(FormatePtz("/axis-cgi/com/ptz.cgi?camera=%d&rzoom=%d", canal, 100));
    case ActionZoomArriere:
        if (c.objet.ZoomContinuEnCours)
            return Chemin(FormatePtz("/axis-cgi/com/ptz.cgi?camera=%d&continuouszoommove=-1", canal));
        return Chemin(FormatePtz("/axis-cgi/com/ptz.cgi?camera=%d&rzoom=-%d", canal, 100));
    case ActionAllerPreset:
        // A path that is set replaces the goto only; storing the same preset still uses the
        // camera's own number.
        if (std::string pelco = cheminPelco(c); !pelco.empty())
            return Chemin(std::move(pelco));
        return Chemin(FormatePtz("/axis-cgi/com/ptz.cgi?camera=%d&gotoserverpresetno=%d", canal, c.preset));
    case ActionMemorisePreset:
        return Chemin(FormatePtz("/axis-cgi/com/ptz.cgi?camera=%d&setserverpresetno=%d", canal, c.preset));
    case ActionArretZoom:
        // Clearing the flag sends the next zoom back to the rzoom step unless the flag is set
        // again in between.
        c.objet.ZoomContinuEnCours = 0;
        return Chemin(FormatePtz("/axis-cgi/com/ptz.cgi?camera=%d&continuouszoommove=0", canal));
    default:
        return {};
    }
}
