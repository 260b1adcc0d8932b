/*
 * Picks a pane's decoding route from its codec and the DirectX option, and decides from the
 * processor loads whether that route skips its work.
 */
#include "viewer/live/decode/delestage.h"

#include "libs/recordings/fichier_minute.h"

namespace {
constexpr double LimiteSysteme = 90;

double LimiteProcessus(RouteDecodage route)
{
    switch (route) {
    case RouteDecodage::Jpeg:
        return 60;
    case RouteDecodage::Incrustation:
        return 80;
    case RouteDecodage::Panneau:
        break;
    }
    return 90;
}
} // namespace

int32_t CodecDuFlux(int32_t codecDirect, bool fluxJpeg) { return fluxJpeg ? CodecJpeg : codecDirect; }

RouteDecodage ChoisitRoute(int32_t codecDirect, bool fluxJpeg, bool modeDirectX)
{
    const int32_t codec = CodecDuFlux(codecDirect, fluxJpeg);
    // Tested first: a JPEG stream takes this route even when the pane's own codec is H.264 with
    // DirectX on.
    if (codec == CodecJpeg)
        return RouteDecodage::Jpeg;
    if (codec == CodecH264 && modeDirectX)
        return RouteDecodage::Panneau;
    return RouteDecodage::Incrustation;
}

bool DoitDelester(RouteDecodage route, double chargeProcessus, double chargeSysteme)
{
    // Both comparisons are strict: at exactly 60 % the JPEG route still works.
    return chargeProcessus > LimiteProcessus(route) || chargeSysteme > LimiteSysteme;
}
