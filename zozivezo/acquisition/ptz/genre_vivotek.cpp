// PTZ_VIVOTEK (10), PTZ_VIVOTEK_PZ7121 (15), PTZ_VIVOTEK_IP7361 (16) and PTZ_DLINK (23), which
// shares kind 10's move paths.
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/ptz/texte_ptz.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

// Composes requests for four related camera kinds. CommandeVivotek picks one composer by kind, and
// CommandeDlink stands apart but reuses the kind 10 direction table. Moves look up a path by
// direction, zooms use fixed or stream-numbered paths, and presets are formatted into either the
// path or an E3 form body. An action that a kind has no case for gives an empty result, so nothing
// is composed.
constexpr const char* Directions10[4] = {
    "/cgi-bin/camctrl.cgi?move=left",
    "/cgi-bin/camctrl.cgi?move=right",
    "/cgi-bin/camctrl.cgi?move=up",
    "/cgi-bin/camctrl.cgi?move=down",
};
constexpr const char* Directions15[4] = {
    "/cgi-bin/camctrl/camctrl.cgi?move=left",
    "/cgi-bin/camctrl/camctrl.cgi?move=right",
    "/cgi-bin/camctrl/camctrl.cgi?move=up",
    "/cgi-bin/camctrl/camctrl.cgi?move=down",
};
// Each entry holds a %d for the stream number, so this table must go through CheminDirection with
// a value, not through pointVers, which returns the entry as it stands.
constexpr const char* Directions16[4] = {
    "/cgi-bin/camctrl/eCamCtrl.cgi?stream=%d&move=left",
    "/cgi-bin/camctrl/eCamCtrl.cgi?stream=%d&move=right",
    "/cgi-bin/camctrl/eCamCtrl.cgi?stream=%d&move=up",
    "/cgi-bin/camctrl/eCamCtrl.cgi?stream=%d&move=down",
};

// Uses only the position of the point in the picture, never the signs of a move. Inside the dead
// zone Parmi returns nullptr and the result is empty.
ResultatPtz pointVers(const ContextePtz& c, const char* const (&chemins)[4])
{
    if (const char* chemin = Parmi(ZoneMorte(c.x, c.y, c.largeur, c.hauteur).Quatre(), chemins))
        return Chemin(chemin);
    return {};
}

// Puts the form text in the body of an E3 request; the other envelopes here carry their parameters
// in the path.
ResultatPtz post(const char* chemin, std::string corps)
{
    return CommandePtz{EnveloppePtz::E3, chemin, std::move(corps)};
}

ResultatPtz commande10(const ContextePtz& c)
{
    switch (c.action) {
    case ActionZoomZone:
        return pointVers(c, Directions10);
    case ActionZoomAvant:
        return Chemin("/cgi-bin/camctrl.cgi?zoom=tele");
    case ActionZoomArriere:
        return Chemin("/cgi-bin/camctrl.cgi?zoom=wide");
    case ActionAllerPreset:
        return Chemin(FormatePtz("/cgi-bin/recall.cgi?recall=%d", c.preset));
    default:
        return {};
    }
}

// Zooms and moves are plain GET paths, but the three preset actions are form posts. The preset
// name appears in two fields of each form, so FormatePtz needs the number twice: preset 3 gives
// "presetname=preset3&recall=preset3".
ResultatPtz commande15(const ContextePtz& c)
{
    switch (c.action) {
    case ActionZoomZone:
    case ActionDeplacement:
        return CheminDirection(c, Directions15);
    case ActionZoomAvant:
        return Chemin("/cgi-bin/camctrl/camctrl.cgi?zoom=tele");
    case ActionZoomArriere:
        return Chemin("/cgi-bin/camctrl/camctrl.cgi?zoom=wide");
    case ActionAllerPreset:
        return post("/cgi-bin/camctrl/recall.cgi", FormatePtz("presetname=preset%d&recall=preset%d", c.preset, c.preset));
    case ActionMemorisePreset:
        return post("/cgi-bin/operator/preset.cgi", FormatePtz("addpos=preset%d&addpos=preset%d", c.preset, c.preset));
    case ActionEffacePreset:
        return post("/cgi-bin/operator/preset.cgi", FormatePtz("delpos=preset%d&delpos=preset%d", c.preset, c.preset));
    default:
        return {};
    }
}

ResultatPtz commande16(const ContextePtz& c)
{
    // The stream number follows the object's stream family: 1 for MJPEG, 0 for any other. It goes
    // into each request of this kind.
    const int32_t s = c.objet.FamilleFlux == FamilleMjpeg ? 1 : 0;
    switch (c.action) {
    case ActionZoomZone:
    case ActionDeplacement:
        return CheminDirection(c, Directions16, s);
    case ActionZoomAvant:
        return Chemin(FormatePtz("/cgi-bin/camctrl/eCamCtrl.cgi?stream=%d&zoom=tele", s));
    case ActionZoomArriere:
        return Chemin(FormatePtz("/cgi-bin/camctrl/eCamCtrl.cgi?stream=%d&zoom=wide", s));
    case ActionAllerPreset:
        return Chemin(FormatePtz("/cgi-bin/camctrl/eRecall.cgi?stream=%d&recall=%d", s, c.preset));
    case ActionMemorisePreset:
        // Storing is a post with the stream number in the body, whereas recalling is a GET with it
        // in the path.
        return post("/cgi-bin/operator/ePreset.cgi", FormatePtz("addpos=%d&stream=%d", c.preset, s));
    default:
        return {};
    }
}

} // namespace

ResultatPtz CommandeVivotek(const ContextePtz& c)
{
    // Any kind other than 10 and 15 falls to the kind 16 composer, so a new kind routed here needs
    // its own test first.
    return c.genre == 10 ? commande10(c) : c.genre == 15 ? commande15(c) : commande16(c);
}

// The preset paths end in ".cg", as these cameras answer them.
ResultatPtz CommandeDlink(const ContextePtz& c)
{
    switch (c.action) {
    case ActionZoomZone:
    case ActionDeplacement:
        return pointVers(c, Directions10);
    case ActionAllerPreset:
        if (!c.preset1a16())
            return {};
        return Chemin(FormatePtz("/cgi-bin/camctrl.cg?recall=%d", c.preset));
    case ActionMemorisePreset:
        // Storing uses E2, a POST without a body, although its number is in the path as for the
        // recall, which uses the default E1.
        return Chemin(FormatePtz("/cgi-bin/camctrl.cg?addpos=%d", c.preset), EnveloppePtz::E2);
    default:
        return {};
    }
}
