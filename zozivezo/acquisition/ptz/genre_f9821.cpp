// PTZ_F9821 (27): the camera's user name and password travel in the path (envelope E5), as
// these cameras expect; such a request never reaches a trace or the journal.
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/ptz/texte_ptz.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

// Formats in the order of Direction8. Each takes the user name, then the password, and the
// precision cuts either of them at 20 characters.
constexpr const char* DirectionsGenreF9821[8] = {
    "/cgi-bin/CGIProxy.fcgi?cmd=ptzMoveTopLeft&usr=%.20s&pwd=%.20s",
    "/cgi-bin/CGIProxy.fcgi?cmd=ptzMoveLeft&usr=%.20s&pwd=%.20s",
    "/cgi-bin/CGIProxy.fcgi?cmd=ptzMoveBottomLeft&usr=%.20s&pwd=%.20s",
    "/cgi-bin/CGIProxy.fcgi?cmd=ptzMoveTopRight&usr=%.20s&pwd=%.20s",
    "/cgi-bin/CGIProxy.fcgi?cmd=ptzMoveRight&usr=%.20s&pwd=%.20s",
    "/cgi-bin/CGIProxy.fcgi?cmd=ptzMoveBottomRight&usr=%.20s&pwd=%.20s",
    "/cgi-bin/CGIProxy.fcgi?cmd=ptzMoveUp&usr=%.20s&pwd=%.20s",
    "/cgi-bin/CGIProxy.fcgi?cmd=ptzMoveDown&usr=%.20s&pwd=%.20s",
};

// Fills one of the formats above with the identifiers of the camera. It accepts a null format, so
// the callers can pass the result of Parmi directly, and a point without direction ends as an
// empty result.
ResultatPtz avecIdentifiants(const ContextePtz& c, const char* format)
{
    if (!format)
        return {};
    const TH_RecupVideo& o = c.objet;
    const std::string utilisateur = ChampRequete(TexteCamera(o, o.Utilisateur), LargeurIdentifiant);
    const std::string motDePasse = ChampRequete(TexteCamera(o, o.MotDePasse), LargeurIdentifiant);
    // The argument order must follow usr then pwd in every format, since both are strings and a
    // swap would go unnoticed by the compiler.
    return Chemin(FormatePtz(format, utilisateur.c_str(), motDePasse.c_str()), EnveloppePtz::E5);
}

} // namespace

// Handles moves and their stops only; zooms and presets fall to the default and give an empty
// result.
ResultatPtz CommandeF9821(const ContextePtz& c)
{
    switch (c.action) {
    case ActionZoomZone:
        c.pulse();
        return avecIdentifiants(c, Parmi(ZoneMorte(c.x, c.y, c.largeur, c.hauteur).Huit(), DirectionsGenreF9821));
    case ActionDeplacement:
        if (!c.tailleValide())
            return {};
        // The move takes its direction from the signs of x and y, while the area zoom above places
        // the point against the dead zone of the picture; both end in the same table.
        return avecIdentifiants(c, Parmi(DirectionSignee8(c.x, c.y, true), DirectionsGenreF9821));
    case ActionArret:
    case ActionFinDeplacement:
        return avecIdentifiants(c, "/cgi-bin/CGIProxy.fcgi?cmd=ptzStopRun&usr=%.20s&pwd=%.20s");
    default:
        return {};
    }
}
