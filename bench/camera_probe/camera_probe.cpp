// camera_probe: runs one acquisition object against a camera for a number of seconds and prints
// the pictures received, the bytes per second, the process's processor time and the final
// fault code on one line.
//
//   camera_probe DEVICES MODEL ADDRESS HTTP_PORT RTSP_PORT USER PASSWORD FAMILY SECONDS
//                [--output FILE] [--rtp-base PORT] [--camera NUMBER] [--period MS]
//                [--layer-rtsp-port PORT]
//
// MODEL is a line number of modeles.lst or a model's label or file name; FAMILY is 0, 1, 2 or
// mpeg4, mjpeg, h264. --output writes the bytes handed to the camera buffer to FILE; --period
// empties the camera buffer every MS milliseconds (120 by default, as the fan-out does);
// --layer-rtsp-port is the RTSP port of the camera library's targets given without a port (554).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "libs/camera/cible.h"
#include "platform/casefold.h"
#include "platform/numbers.h"
#include "sonde_camera.h"

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: camera_probe DEVICES MODEL ADDRESS HTTP_PORT RTSP_PORT USER PASSWORD FAMILY SECONDS"
                         " [--output FILE] [--rtp-base PORT] [--camera NUMBER] [--period MS]"
                         " [--layer-rtsp-port PORT]\n");
    return 2;
}

std::optional<int32_t> Famille(const std::string& texte)
{
    const char* noms[] = {"mpeg4", "mjpeg", "h264"};
    for (int32_t i = 0; i < 3; ++i) {
        if (zr8::equalsNoCase(texte, noms[i]))
            return i;
    }
    const auto numero = zr8::parseInt32(texte);
    return numero && *numero >= 0 && *numero <= 2 ? numero : std::nullopt;
}

bool Entier(const std::string& texte, int32_t& valeur)
{
    const auto numero = zr8::parseInt32(texte);
    if (numero)
        valeur = *numero;
    return numero.has_value();
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 9)
        return Usage();
    zr8::bench::OptionsSonde o;
    o.devices = args[0];
    o.modele = args[1];
    o.adresse = args[2];
    o.utilisateur = args[5];
    o.motDePasse = args[6];
    const auto famille = Famille(args[7]);
    char* finSecondes = nullptr;
    o.secondes = std::strtod(args[8].c_str(), &finSecondes);
    if (!Entier(args[3], o.portHttp) || !Entier(args[4], o.portRtsp) || !famille || *finSecondes != '\0' ||
        o.secondes <= 0)
        return Usage();
    o.famille = *famille;
    for (std::size_t i = 9; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return Usage();
        int32_t port = 0;
        if (args[i] == "--output")
            o.sortie = args[i + 1];
        else if (args[i] == "--layer-rtsp-port" && Entier(args[i + 1], port) && port > 0 && port < 65536)
            ChoisitPortRtspDefaut(static_cast<uint16_t>(port));
        else if (!(args[i] == "--rtp-base" && Entier(args[i + 1], o.portRtpBase)) &&
                 !(args[i] == "--camera" && Entier(args[i + 1], o.numeroCamera)) &&
                 !(args[i] == "--period" && Entier(args[i + 1], o.periodeVidageMs) && o.periodeVidageMs > 0))
            return Usage();
    }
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
