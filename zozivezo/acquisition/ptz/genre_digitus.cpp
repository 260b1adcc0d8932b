// PTZ_DIGITUS (11): positions as form posts to PTZ.cgi; zoom and presets as serial frames
// written through the camera's Serial.cgi, byte for byte as the camera's head expects them.
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/ptz/texte_ptz.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

constexpr const char* EnteteP =
    "POST /cgi-bin/user/PTZ.cgi HTTP/1.1\r\nAccept: */*\r\nUser-Agent: Morvane\r\nHost: %s:%d\r\n"
    "Content-Length: %d\r\nContent-Type: application/x-www-form-urlencoded\r\nConnection: Keep-Alive\r\n"
    "Authorization: Basic %s\r\n\r\n";
constexpr const char* EnteteS =
    "POST /cgi-bin/user/Serial.cgi HTTP/1.1\r\nAccept: */*\r\nUser-Agent: Morvane\r\nHost: %s:%d\r\n"
    "Content-Length: %d\r\nContent-Type: application/x-www-form-urlencoded\r\nConnection: Keep-Alive\r\n"
    "Authorization: Basic %s\r\n\r\n";

ResultatPtz PostGenreDigitus(const ContextePtz& c, const char* entete, const std::string& corps)
{
    return Complete(FormatePtz(entete, c.adresse.c_str(), c.objet.PortHttp.load(), int(corps.size()),
                                c.basic.c_str()) +
                     corps);
}

// The serial frame carries the preset in bytes of two hex digits, the go-to one as preset + 116:
// presets 1 to 139 fit; others are refused rather than written into a malformed frame.
constexpr int32_t PresetMaxSerie = 0xFF - 116;

bool presetSerieValide(const ContextePtz& c) { return c.preset >= 1 && c.preset <= PresetMaxSerie; }

} // namespace

ResultatPtz CommandeDigitus(const ContextePtz& c)
{
    switch (c.action) {
    case ActionZoomZone: // the move arrives here moved by 30 on both axes
        if (!c.tailleValide())
            return {};
        return PostGenreDigitus(c, EnteteP,
                    FormatePtz("action=set&info=coordinates&PointX=%d&PointY=%d&Resolution=%dx%d", c.x, c.y,
                               c.largeur, c.hauteur));
    case ActionZoomAvant:
        return PostGenreDigitus(c, EnteteS, "action=write&device=MASTER&data=07 D0 00 55 4B FE FF 6D 00 23");
    case ActionZoomArriere:
        return PostGenreDigitus(c, EnteteS, "action=write&device=MASTER&data=07 D0 00 55 4B FD FF 6C 00 23");
    case ActionAllerPreset:
        if (!presetSerieValide(c))
            return {};
        return PostGenreDigitus(c, EnteteS,
                    FormatePtz("action=write&device=MASTER&data=07 D0 00 55 50 %02x 00 %02x 00 23",
                               unsigned(c.preset - 1), unsigned(c.preset + 116)));
    case ActionMemorisePreset:
        if (!presetSerieValide(c))
            return {};
        return PostGenreDigitus(c, EnteteS,
                    FormatePtz("action=write&device=MASTER&data=07 D0 00 3C 51 %02x 00 %02x", unsigned(c.preset - 1),
                               unsigned(c.preset + 92)));
    default:
        return {};
    }
}
