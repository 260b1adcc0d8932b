// camera_probe: runs one acquisition object against a camera for a number of seconds, or until
// it is sent SIGTERM or SIGINT, and prints the pictures received, the bytes per second, the
// process's processor time and the final fault code on one line.
//
//   camera_probe DEVICES MODEL ADDRESS HTTP_PORT RTSP_PORT USER PASSWORD FAMILY SECONDS
//                [--output FILE] [--rtp-base PORT] [--camera NUMBER] [--period MS]
//                [--layer-rtsp-port PORT]
//
// MODEL is a line number of modeles.lst or a model's label or file name; FAMILY is 0, 1, 2 or
// mpeg4, mjpeg, h264. --output writes the bytes handed to the camera buffer to FILE; --period
// empties the camera buffer every MS milliseconds (120 by default, as the fan-out does);
// --layer-rtsp-port is the RTSP port of the camera library's targets given without a port (554).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "sonde_camera.h"

namespace {

void Fin(int)
{
    zr8::bench::DemandeFinSonde();
}

int Usage()
{
    std::fprintf(stderr, "usage: camera_probe %s\n", zr8::bench::UsageSonde);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    zr8::bench::OptionsSonde o;
    if (!zr8::bench::LitOptionsSonde(std::vector<std::string>(argv + 1, argv + argc), o))
        return Usage();
    std::signal(SIGTERM, Fin);
    std::signal(SIGINT, Fin);
    zr8::bench::ResultatSonde r;
    std::string erreur;
    if (!zr8::bench::LanceSonde(o, r, erreur)) {
        std::fprintf(stderr, "camera_probe: %s\n", erreur.c_str());
        return 1;
    }
    std::printf("pictures=%lld bytes_per_second=%.0f cpu_seconds=%.3f fault=%d in_fault=%d\n",
                static_cast<long long>(r.images), r.secondes > 0 ? double(r.octets) / r.secondes : 0.0,
                r.processeurSecondes, r.codeDefaut, r.enDefaut ? 1 : 0);
    return 0;
}
