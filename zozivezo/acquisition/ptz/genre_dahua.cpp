// PTZ_DAHUA (24), through the PTZ SDK, and PTZ_DAHUU (25), through the camera's HTTP API. Both
// start moves and zooms as pulses; the zoom pulse is timed from HorlogeArretZoom.
#include "libs/ptz_sdk/ptz_sdk.h"
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/ptz/texte_ptz.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

// Pan and tilt speed of both kinds.
int32_t Vitesse(const ContextePtz& c)
{
    return c.petite() ? 1 : 5;
}

// --- PTZ_DAHUA: the SDK commands; the results are not used ---

void Sdk(const ContextePtz& c, int commande, int pas, int arret)
{
    // The last argument tells a start (0) from a stop (1) of the same command, so a stop has to
    // name the command that was started.
    CLIENT_PTZControl(c.objet.SessionDahua, c.objet.CanalPtz, commande, pas, arret);
}

// Starts a command and keeps it in CommandeSdkEnCours, where ArretSdk and the zoom stop find the
// command they must end.
void Demarre(const ContextePtz& c, int commande, int pas)
{
    Sdk(c, commande, pas, 0);
    c.objet.CommandeSdkEnCours = commande;
}

// Gives the SDK command of a direction, or -1 when there is none; callers test for a value of 0 or
// more before sending.
int Quatre(Direction4 d)
{
    switch (d) {
    case Direction4::Gauche: return PtzSdkGauche;
    case Direction4::Droite: return PtzSdkDroite;
    case Direction4::Haut: return PtzSdkHaut;
    case Direction4::Bas: return PtzSdkBas;
    default: return -1;
    }
}

// A signed move (y > 0 up): the horizontal command, then the vertical one of a diagonal.
void DeplacementSdk(const ContextePtz& c)
{
    // An axis at 0 gets -1 and sends nothing, so a straight move costs one SDK call and a diagonal
    // two.
    const int h = c.x < 0 ? PtzSdkGauche : c.x > 0 ? PtzSdkDroite : -1;
    const int v = c.y < 0 ? PtzSdkBas : c.y > 0 ? PtzSdkHaut : -1;
    if (h >= 0)
        Sdk(c, h, Vitesse(c), 0);
    if (v >= 0)
        Sdk(c, v, Vitesse(c), 0);
    if (h < 0 && v < 0)
        return;
    // The first slot is filled before the second, because ArretSdk sends the first without testing
    // it. A move of (-5, 3) keeps left, then up; a move of (0, 3) keeps up in the first slot and
    // -1 in the second.
    c.objet.CommandeSdkEnCours = h >= 0 ? h : v;
    c.objet.CommandeSdkSeconde = h >= 0 ? v : -1;
}

// Ends what DeplacementSdk or Demarre started by repeating the kept commands with the stop
// argument at 1, the second one only if a diagonal set it.
void ArretSdk(const ContextePtz& c)
{
    TH_RecupVideo& o = c.objet;
    o.DemandePTZ.ArretDeplacementAttendu = 0;
    Sdk(c, o.CommandeSdkEnCours, Vitesse(c), 1);
    if (o.CommandeSdkSeconde != -1)
        Sdk(c, o.CommandeSdkSeconde, Vitesse(c), 1);
    // Without this reset, a later stop of a one-command start would stop the old vertical command
    // again.
    o.CommandeSdkSeconde = -1;
}

// --- PTZ_DAHUU: the paths of the HTTP API, with the stop code of each direction ---

// Start paths and stop codes, in the order of Direction8.
constexpr const char* CodesHuit[8] = {"LeftUp", "Left", "LeftDown", "RightUp", "Right", "RightDown", "Up", "Down"};
// Each value is an index into CodesArret, not into CodesHuit: LeftUp is entry 0 here and holds 4,
// and CodesArret[4] is LeftUp again. A change of order in one of the three tables must be carried
// to the others.
constexpr uint8_t ArretsHuit[8] = {4, 2, 6, 5, 3, 7, 0, 1};
// Stop paths by stop code; any other code stops RightDown.
constexpr const char* CodesArret[8] = {"Up", "Down", "Left", "Right", "LeftUp", "RightUp", "LeftDown", "RightDown"};

// Keeps a copy of the path in UriPtz before the string is moved into the result; the two lines
// cannot be swapped.
ResultatPtz CheminDahuu(const ContextePtz& c, std::string chemin)
{
    c.objet.UriPtz = chemin;
    return Chemin(std::move(chemin), EnveloppePtz::E6);
}

// Builds the start path of a direction and leaves its stop code in CodeArretPtz, which the stop in
// CommandeDahuaHttp reads back later.
ResultatPtz DirectionHttp(const ContextePtz& c, Direction8 d)
{
    // The return comes before the subtraction and the subscript, and it leaves the stop code of
    // the previous move untouched.
    if (d == Direction8::Aucune)
        return {};
    const std::size_t i = std::size_t(d) - 1;
    c.objet.DemandePTZ.CodeArretPtz = ArretsHuit[i];
    const int32_t v = Vitesse(c);
    const bool diagonale = d == Direction8::GaucheHaut || d == Direction8::GaucheBas || d == Direction8::DroiteHaut ||
                           d == Direction8::DroiteBas;
    const int32_t canal = c.objet.CanalPtz;
    // A diagonal carries the speed in arg1 and arg2, a straight move in arg2 alone. At speed 5,
    // LeftUp gives arg1=5&arg2=5 and Left gives arg1=0&arg2=5.
    return CheminDahuu(c, diagonale ? FormatePtz("/cgi-bin/ptz.cgi?action=start&channel=%d&code=%s&arg1=%d&arg2=%d&arg3=0",
                                                 canal, CodesHuit[i], v, v)
                                    : FormatePtz("/cgi-bin/ptz.cgi?action=start&channel=%d&code=%s&arg1=0&arg2=%d&arg3=0",
                                                 canal, CodesHuit[i], v));
}

// The preset number travels in arg2, the place that holds the speed in a move.
ResultatPtz Preset(const ContextePtz& c, const char* code)
{
    return CheminDahuu(c, FormatePtz("/cgi-bin/ptz.cgi?action=start&channel=%d&code=%s&arg1=0&arg2=%d&arg3=0",
                                     c.objet.CanalPtz.load(), code, c.preset));
}

ResultatPtz Zoom(const ContextePtz& c, const char* action, const char* code)
{
    return CheminDahuu(c, FormatePtz("/cgi-bin/ptz.cgi?action=%s&channel=%d&code=%s&arg1=0&arg2=0&arg3=0", action,
                                     c.objet.CanalPtz.load(), code));
}

} // namespace

// The result is empty on every path, because the commands leave through the SDK call itself and
// there is no request to write.
ResultatPtz CommandeDahuaSdk(const ContextePtz& c)
{
    // Without a session nothing is sent, and the flags and kept commands stay as they were.
    if (c.objet.SessionDahua == 0)
        return {};
    switch (c.action) {
    case ActionZoomZone: {
        c.pulse();
        const int commande = Quatre(ZoneMorte(c.x, c.y, c.largeur, c.hauteur).Quatre());
        if (commande >= 0)
            Demarre(c, commande, Vitesse(c));
        break;
    }
    case ActionDeplacement:
        if (c.tailleValide())
            DeplacementSdk(c);
        break;
    case ActionArret:
    case ActionFinDeplacement:
        ArretSdk(c);
        break;
    case ActionZoomAvant:
        c.debutZoom();
        // The zoom goes through Demarre so that its command is the one kept when ActionArretZoom
        // comes; the step 1 is repeated there.
        Demarre(c, PtzSdkZoomAvant, 1);
        break;
    case ActionZoomArriere:
        c.debutZoom();
        Demarre(c, PtzSdkZoomArriere, 1);
        break;
    case ActionAllerPreset:
    case ActionMemorisePreset:
        // The preset number takes the place of the step.
        Sdk(c, c.action == ActionAllerPreset ? PtzSdkAllerPreset : PtzSdkMemorisePreset, c.preset, 0);
        // A preset command is not a running motion, so -1 replaces the command kept until now.
        c.objet.CommandeSdkEnCours = -1;
        break;
    case ActionArretZoom:
        c.objet.DemandePTZ.ArretZoomAttendu = 0;
        Sdk(c, c.objet.CommandeSdkEnCours, 1, 1);
        break;
    default:
        break;
    }
    return {};
}

// Turns the action into a path of the HTTP API. Unlike the SDK kind, it keeps only a stop code for
// moves and nothing for zooms, whose stop is the same for both directions.
ResultatPtz CommandeDahuaHttp(const ContextePtz& c)
{
    switch (c.action) {
    case ActionZoomZone: {
        c.pulse();
        return DirectionHttp(c, ZoneMorte(c.x, c.y, c.largeur, c.hauteur).Huit());
    }
    case ActionDeplacement:
        if (!c.tailleValide())
            return {};
        return DirectionHttp(c, DirectionSignee8(c.x, c.y, false));
    case ActionArret:
    case ActionFinDeplacement: {
        c.objet.DemandePTZ.ArretDeplacementAttendu = 0;
        const uint8_t code = c.objet.DemandePTZ.CodeArretPtz;
        // The stop names the direction last started: a move up stored 0, and CodesArret[0] gives
        // code=Up. The index is bounded before use, so a stored 200 reads entry 7.
        return CheminDahuu(c, FormatePtz("/cgi-bin/ptz.cgi?action=stop&channel=%d&code=%s&arg1=0&arg2=2&arg3=0",
                                         c.objet.CanalPtz.load(), CodesArret[code < 8 ? code : 7]));
    }
    case ActionZoomAvant:
        c.debutZoom();
        return Zoom(c, "start", "ZoomTele");
    case ActionZoomArriere:
        c.debutZoom();
        return Zoom(c, "start", "ZoomWide");
    case ActionAllerPreset:
        return Preset(c, "GotoPreset");
    case ActionMemorisePreset:
        return Preset(c, "SetPreset");
    case ActionArretZoom: // ZoomWide also after a ZoomTele, as the cameras take it
        c.objet.DemandePTZ.ArretZoomAttendu = 0;
        return Zoom(c, "stop", "ZoomWide");
    default:
        return {};
    }
}
