// PTZ_HIKVISION (13): continuous moves and zooms as XML documents sent with PUT, presets by
// their own paths. The header is kept byte for byte ("Accept-Langage" included): cameras in
// the field answer it.
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/ptz/texte_ptz.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

// Follows the path; filled with the address, the Basic value, the address and the body length,
// and followed by the body (at most 200 bytes).
constexpr const char* EnteteC =
    " HTTP/1.1\r\nAccept: */*\r\nAccept-Langage: fr\r\nReferer: http://%s/doc/en/config.asp\r\n"
    "Authorization: Basic %s\r\nIf-Modified-Since: 0\r\nContent-Type: text/xml; charset=utf-8\r\n"
    "User-Agent: Mozilla/4.0\r\nHost: %s\r\nContent-Length: %d\r\nConnection: Keep-Alive\r\n\r\n";

ResultatPtz Put(const ContextePtz& c, const std::string& chemin, const std::string& corps)
{
    const std::string envoye = corps.substr(0, 200);
    return Complete("PUT " + chemin +
                    FormatePtz(EnteteC, c.adresse.c_str(), c.basic.c_str(), c.adresse.c_str(), int(envoye.size())) +
                    envoye);
}

ResultatPtz Mouvement(const ContextePtz& c, int pan, int tilt, int zoom = 0)
{
    return Put(c, "/PTZCtrl/channels/1/continuous",
               FormatePtz("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<PTZData><pan>%d</pan><tilt>%d</tilt>"
                          "<zoom>%d</zoom></PTZData>\r\n",
                          pan, tilt, zoom));
}

int Signe(int32_t v)
{
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

// Area zoom: a pulse towards the point's side of the dead zone; pan and tilt 0 inside it,
// which stops the camera. Left pans negative, Up tilts positive.
ResultatPtz VersPoint(const ContextePtz& c)
{
    const ZoneMorte z(c.x, c.y, c.largeur, c.hauteur);
    if (!z.valide)
        return {};
    c.pulse();
    const int pan = z.gauche ? -100 : z.droite ? 100 : 0;
    const int tilt = z.haut ? 100 : z.bas ? -100 : 0;
    return Mouvement(c, pan, tilt);
}

} // namespace

ResultatPtz CommandeHikvision(const ContextePtz& c)
{
    switch (c.action) {
    case ActionZoomZone:
        return VersPoint(c);
    case ActionDeplacement: {
        if (!c.tailleValide())
            return {};
        const int s = c.petite() ? 20 : 50;
        return Mouvement(c, s * Signe(c.x), s * Signe(c.y));
    }
    case ActionArret:
    case ActionFinDeplacement:
    case ActionArretZoom:
        c.objet.DemandePTZ.ArretDeplacementAttendu = 0;
        c.objet.DemandePTZ.ArretZoomAttendu = 0;
        return Mouvement(c, 0, 0);
    case ActionZoomAvant:
        c.pulseZoom();
        return Mouvement(c, 0, 0, 50);
    case ActionZoomArriere:
        c.pulseZoom();
        return Mouvement(c, 0, 0, -50);
    case ActionAllerPreset: {
        return Complete(FormatePtz("PUT /PTZCtrl/channels/1/presets/%d/goto HTTP/1.0\r\nAuthorization: Basic %s\r\n\r\n",
                                    c.preset, c.basic.c_str()));
    }
    case ActionMemorisePreset:
        return Put(c, FormatePtz("/PTZCtrl/channels/1/presets/%d", c.preset),
                   FormatePtz("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<PTZPreset><enabled>true</enabled><id>%d</id>"
                              "<presetName>Preset %d</presetName></PTZPreset>\r\n",
                              c.preset, c.preset));
    default:
        return {};
    }
}
