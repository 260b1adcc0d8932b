// PTZ_ZZZZ (12): numbered commands; a move keeps its stop code in CodeArretPtz (5 for both
// pans, as these cameras answer it).
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/ptz/texte_ptz.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

// Pairs the command that starts a move with the one that stops it. A move sends the first and
// keeps the second in CodeArretPtz, and a later stop sends whatever was kept there. Presets use
// numbers computed from the preset, without this table.
struct CommandeDirection {
    int32_t commande;
    int32_t codeArret;
};

// Left, right, up, down.
constexpr CommandeDirection DirectionsGenreZzzz[4] = {{6, 5}, {4, 5}, {0, 1}, {2, 3}};

ResultatPtz commande(int32_t numero)
{
    return Chemin(FormatePtz("/decoder_control.cgi?command=%d", numero));
}

ResultatPtz vers(const ContextePtz& c, Direction4 d)
{
    if (d == Direction4::Aucune)
        return {};
    // Aucune has no entry and has already returned, so the first direction lands on index 0.
    const CommandeDirection& choix = DirectionsGenreZzzz[int(d) - 1];
    // Kept before the path is returned because the stop actions carry no direction of their own:
    // moving up sends 0 and leaves 1 for the stop.
    c.objet.DemandePTZ.CodeArretPtz = uint8_t(choix.codeArret);
    return commande(choix.commande);
}

} // namespace

ResultatPtz CommandeZzzz(const ContextePtz& c)
{
    switch (c.action) {
    case ActionZoomZone:
        c.pulse();
        return vers(c, ZoneMorte(c.x, c.y, c.largeur, c.hauteur).Quatre());
    case ActionDeplacement:
        return c.tailleValide() ? vers(c, DirectionSignee4(c.x, c.y)) : ResultatPtz();
    case ActionArret:
    case ActionFinDeplacement:
        return commande(c.objet.DemandePTZ.CodeArretPtz);
    case ActionAllerPreset:
        // Goto codes are odd and store codes are the even number just below: preset 1 uses 31 and
        // 30, preset 16 uses 61 and 60.
        return c.preset1a16() ? commande(2 * c.preset + 29) : ResultatPtz();
    case ActionMemorisePreset:
        return c.preset1a16() ? commande(2 * c.preset + 28) : ResultatPtz();
    default:
        return {};
    }
}
