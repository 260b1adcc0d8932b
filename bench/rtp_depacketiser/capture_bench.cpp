/*
 * Builds the shared benchmark stream on the first call to Capture: the encoded file is cut into
 * NAL units, then packetised, framed and summarised for the SDP. Later calls return the same
 * object.
 */
#include "capture_bench.h"

#include <cstdio>
#include <cstdlib>

namespace zr8::bench {

namespace {

constexpr int Secondes = 10;
constexpr int DebitKbits = 8000;
constexpr int Mtu = 1400;
constexpr int PeriodeRtcp = 100;
constexpr int64_t TailleEnteteRtp = 12;

CaptureBench Construit()
{
    const std::filesystem::path dossier = ZR8_BENCH_CACHE;
    std::filesystem::create_directories(dossier);
    // An existing file is reused, so changing the duration or bit rate needs a new file name too.
    const auto flux = FluxH264(dossier / "flux_720p_8M_10s.h264", Secondes, DebitKbits);
    if (!flux) {
        std::fprintf(stderr, "ffmpeg could not encode the benchmark stream\n");
        std::exit(1);
    }
    CaptureBench c;
    c.nals = UnitesNal(*flux);
    c.paquets = PaquetiseRtp(c.nals, Mtu);
    c.entrelacee = EntrelaceCapture(c.paquets, PeriodeRtcp);
    c.parametresSdp = ParametresSdp(c.nals);
    for (const Octets& p : c.paquets)
        c.octetsCharge += int64_t(p.size()) - TailleEnteteRtp;
    return c;
}

} // namespace

const CaptureBench& Capture()
{
    static const CaptureBench capture = Construit();
    return capture;
}

} // namespace zr8::bench
