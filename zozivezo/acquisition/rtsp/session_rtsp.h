#pragma once
// One RTSP session of an acquisition object whose model names an RTSP kind: the connection,
// the kind's request exchange, then the stream (interleaved, or UDP with its reception), with
// keep-alives, fault codes and, for "H264_DAHUA", a TEARDOWN when the program stops.
#include <cstdint>
#include <string>

class TH_RecupVideo;

// Time-out of the connection to the camera's RTSP port and of a request's write.
constexpr int64_t DelaiConnexionRtspMs = 5000;

// Runs one session and returns when it has ended: the connection is closed and any fault is
// recorded in the object. `identifiants` is the Basic credential text "user:password" of the
// loop's pass.
void SessionRtsp(TH_RecupVideo& objet, const std::string& identifiants);
