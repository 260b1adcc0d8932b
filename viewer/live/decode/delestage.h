#pragma once
// The live decode thread's routes and when each of them sheds its work on a loaded processor.
#include <cstdint>

enum class RouteDecodage {
    Panneau,      // H.264 pushed compressed to the pane's video panel (DirectX option)
    Incrustation, // MPEG-4 and H.264 decoded here and handed to the pane's overlay
    Jpeg,         // JPEG pictures
};

// The route of a pane: JPEG for codec 1 or a JPEG stream, the panel for H.264 with the DirectX
// option, the overlay otherwise.
RouteDecodage ChoisitRoute(int32_t codecDirect, bool fluxJpeg, bool modeDirectX);

// The codec the thread works with: 1 when the pane's stream comes as JPEG pictures, else the
// pane's own codec.
int32_t CodecDuFlux(int32_t codecDirect, bool fluxJpeg);

// True when the pane drops its work this cycle: the process load above the route's limit (60 %
// JPEG, 80 % overlay, 90 % panel) or the system load above 90 %.
bool DoitDelester(RouteDecodage route, double chargeProcessus, double chargeSysteme);
