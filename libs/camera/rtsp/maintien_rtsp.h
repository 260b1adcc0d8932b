#pragma once
// Which keep-alive a streaming session sends, and when: "H264_DAHUA" with "#CMD_REINIT" sends
// its RTSP GET_PARAMETER ("/GET_PARAMETER") every more than 10 s or an HTTP request to any other
// path every more than 3 s; "RTSP_SAMSUNG" its Digest GET_PARAMETER every more than 60 s; the
// standard kind an OPTIONS every more than 20 s.
#include <cstdint>
#include <string_view>

#include "libs/camera/rtsp/variante_rtsp.h"

enum class MaintienRtsp { Aucun, GetParameter, Http, GetParameterDigest, Options };

// The keep-alive due `ecouleS` seconds after the keep-alive clock last started.
MaintienRtsp MaintienDu(VarianteRtsp variante, std::string_view commandeReinit, int32_t ecouleS);
