#pragma once
// The recorded stream the RTP benchmarks share, built once per process.
#include "flux_h264.h"

namespace zr8::bench {

struct CaptureBench {
    std::vector<Octets> nals;
    std::vector<Octets> paquets;     // RTP packets, in order
    Octets entrelacee;               // the packets as the RTSP connection carries them
    std::string parametresSdp;       // "sprop-parameter-sets" value
    int64_t octetsCharge = 0;        // payload bytes of all the RTP packets
};

// 10 s of 720p at 8 Mbit/s, MTU 1400, an RTCP report every 100 packets. Aborts with a message
// when ffmpeg cannot make the stream.
const CaptureBench& Capture();

} // namespace zr8::bench
