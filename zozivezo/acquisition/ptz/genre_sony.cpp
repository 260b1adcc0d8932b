// PTZ_SONY_RZ25 (3), PTZ_SONY_RZ30 (4) and PTZ_SONY_RX550 (5).
#include <algorithm>
#include <cstdlib>

#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/ptz/texte_ptz.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

constexpr int32_t Rz25 = 3;
constexpr int32_t Rz30 = 4;

// A floating-point value truncated toward zero, kept within int32.
int32_t tronque(double v)
{
    // Clamping comes before the cast because converting a double outside the int32 range is
    // undefined.
    return int32_t(std::clamp(v, double(INT32_MIN), double(INT32_MAX)));
}

ResultatPtz directPT(int32_t x, int32_t y)
{
    return Chemin(FormatePtz("/command/ptzf.cgi?directPT=%d,%d", x, y));
}

// The move: a point at the larger of |x| and |y| from the centre of a 640 x 480 picture.
ResultatPtz deplacementRz(const ContextePtz& c)
{
    // Both axes shift by the same distance m, whatever their own size. A move of (-30, 50) gives m
    // = 50 and the point 270,290; a move of (0, 50) keeps x at 320. llabs works in 64 bits, so the
    // lowest int32 has an absolute value too.
    const int64_t m = std::max(std::llabs(c.x), std::llabs(c.y));
    const auto decale = [m](int32_t v, int64_t centre) { return int32_t(v < 0 ? centre - m : v > 0 ? centre + m : centre); };
    return directPT(decale(c.x, 320), decale(c.y, 240));
}

ResultatPtz commandeRz(const ContextePtz& c)
{
    const bool rz25 = c.genre == Rz25;
    switch (c.action) {
    case ActionZoomZone:
        if (!c.tailleValide())
            return {};
        // Scales the point to 640 x 480: in a 320 x 240 picture, (100, 50) becomes 200,100. The
        // size test above protects the two divisions.
        return directPT(tronque(640.0 / c.largeur * c.x), tronque(480.0 / c.hauteur * c.y));
    case ActionDeplacement:
        return deplacementRz(c);
    case ActionZoomAvant:
        return Chemin(rz25 ? "/command/ptzf.cgi?RelativeZoom=0200" : "/command/ptzf.cgi?relative=1107");
    case ActionZoomArriere:
        return Chemin(rz25 ? "/command/ptzf.cgi?RelativeZoom=FE00" : "/command/ptzf.cgi?relative=1007");
    case ActionAllerPreset:
        // Kind 4 takes the preset inside a hexadecimal frame, so it is written with %x: preset 10
        // gives 8101043F020aFF, where kind 3 would write it in decimal.
        return Chemin(rz25 ? FormatePtz("/command/presetposition.cgi?PresetCall=%d,24", c.preset)
                           : FormatePtz("/command/ptzf.cgi?VISCA=8101043F020%xFF", unsigned(c.preset)));
    case ActionMemorisePreset:
        return Chemin(rz25 ? FormatePtz("/command/presetposition.cgi?PresetSet=%d,%d", c.preset, c.preset)
                           : FormatePtz("/command/ptzf.cgi?VISCA=8101043F010%xFF", unsigned(c.preset)));
    default:
        return {};
    }
}

const char* motFlux(int32_t famille)
{
    // Any family other than the two named falls back to jpeg.
    return famille == FamilleMpeg4 ? "mpeg4" : famille == FamilleH264 ? "h264" : "jpeg";
}

ResultatPtz commandeRx550(const ContextePtz& c)
{
    switch (c.action) {
    case ActionZoomZone:
        if (!c.tailleValide())
            return {};
        // The point is sent as an offset from the centre: (400, 100) in a 640 x 480 picture gives
        // 80,-140. With an odd width of 641 the offset is 79.5, truncated to 79.
        return Chemin(FormatePtz("/command/ptzf.cgi?AreaZoom=%d,%d,0,0,%.20s", tronque(c.x - 0.5 * c.largeur),
                                 tronque(c.y - 0.5 * c.hauteur), motFlux(c.objet.FamilleFlux)));
    case ActionZoomAvant:
        return Chemin("/command/ptzf.cgi?RelativeZoom=0200");
    case ActionZoomArriere:
        return Chemin("/command/ptzf.cgi?RelativeZoom=FE00");
    case ActionAllerPreset:
        return Chemin(FormatePtz("/command/presetposition.cgi?PresetCall=%d,24", c.preset));
    case ActionMemorisePreset:
        return Chemin(FormatePtz("/command/presetposition.cgi?PresetSet=%d,%d", c.preset, c.preset));
    // Moves and stops are not handled for this kind and give an empty result.
    default:
        return {};
    }
}

} // namespace

ResultatPtz CommandeSony(const ContextePtz& c)
{
    // Kinds 3 and 4 share one function that tells them apart itself; any other kind takes the
    // RX550 grammar.
    return c.genre == Rz25 || c.genre == Rz30 ? commandeRz(c) : commandeRx550(c);
}
