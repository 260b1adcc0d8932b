// zr8_camera_mjpeg [--size=WxH] [--rate=N] [--filter=F | --clock] [--scene=G] [--quality=Q] ADDRESS PORT:
// the demo MJPEG camera. Serves ffmpeg's test pattern (10 pictures a second, 640 x 480 by
// default, an optional ffmpeg video filter drawn over it; --clock burns the current time in, as
// the demo's cameras show it), or the ffmpeg filter graph G, as an
// HTTP multipart JPEG stream to every client that connects, at once, as an IP camera does; Q is
// the JPEG quantiser (2 to 31). Ends with the program that started it, or when ffmpeg ends.
#include <sys/socket.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/numbers.h"
#include "platform/parent_lifetime.h"
#include "services/camera_mjpeg/client_mjpeg.h"
#include "services/camera_mjpeg/derniere_image.h"
#include "services/camera_mjpeg/source_ffmpeg.h"
#include "services/recorder/ecoute_tcp.h"

namespace {

// The current time in the picture's top-left corner, white on black.
constexpr std::string_view FiltreHorloge =
    "drawtext=fontfile=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf:fontsize=40:fontcolor=white:box=1:"
    "boxcolor=black:boxborderw=8:x=8:y=8:text='%{localtime\\:%T}'";

struct Options {
    ReglagesSource source;
    std::string adresse;
    int32_t port = -1;
};

// The options, or nullopt (with the reason on stderr) when one is wrong.
std::optional<Options> litOptions(int argc, char** argv)
{
    Options o;
    int position = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.rfind("--size=", 0) == 0)
            o.source.Taille = a.substr(7);
        else if (a.rfind("--rate=", 0) == 0)
            o.source.Cadence = zr8::parseInt32(a.substr(7)).value_or(0);
        else if (a.rfind("--filter=", 0) == 0)
            o.source.Filtre = a.substr(9);
        else if (a == "--clock")
            o.source.Filtre = FiltreHorloge;
        else if (a.rfind("--scene=", 0) == 0)
            o.source.Scene = a.substr(8);
        else if (a.rfind("--quality=", 0) == 0)
            o.source.Qualite = zr8::parseInt32(a.substr(10)).value_or(-1);
        else if (position == 0 && ++position)
            o.adresse = a;
        else if (position == 1 && ++position)
            o.port = zr8::parseInt32(a).value_or(-1);
        else
            position = 3;
    }
    const bool qualite = o.source.Qualite == 0 || (o.source.Qualite >= 2 && o.source.Qualite <= 31);
    if (position != 2 || o.port < 0 || o.port > 65535 || o.source.Cadence < 1 || o.source.Cadence > 60 || !qualite) {
        std::fprintf(stderr, "usage: zr8_camera_mjpeg [--size=WxH] [--rate=1..60] [--filter=F | --clock] [--scene=G] "
                             "[--quality=2..31] ADDRESS PORT\n");
        return std::nullopt;
    }
    return o;
}

// The ffmpeg that makes the pictures, for the signal handler.
std::atomic<pid_t> generateur{-1};
static_assert(std::atomic<pid_t>::is_always_lock_free);

// Ended (by the demo, or with the program that started it): ffmpeg keeps nothing worth a clean
// end, and killed at once it writes no "Broken pipe" lines on the demo's terminal.
void termine(int)
{
    if (const pid_t pid = generateur.load(); pid > 0)
        ::kill(pid, SIGKILL);
    std::_Exit(0);
}

// Accepts clients for ever, each served on a thread of its own.
void accepte(int ecoute, DerniereImage& images)
{
    for (;;) {
        const int client = ::accept4(ecoute, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0)
            std::thread(ServitClient, client, std::ref(images)).detach();
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!zr8::followParentLifetime())
        return 1;
    const std::optional<Options> options = litOptions(argc, argv);
    if (!options)
        return 2;
    std::string erreur;
    uint16_t port = 0;
    const int ecoute = EcouteTcp(options->adresse, options->port, 16, port, erreur);
    if (ecoute < 0) {
        std::fprintf(stderr, "zr8_camera_mjpeg: %s\n", erreur.c_str());
        return 1;
    }
    SourceFfmpeg source(options->source);
    if (!source.Demarree()) {
        std::fprintf(stderr, "zr8_camera_mjpeg: ffmpeg cannot be started\n");
        return 1;
    }
    generateur = source.Pid();
    std::signal(SIGTERM, termine);
    std::signal(SIGINT, termine);
    static DerniereImage images; // the client threads use it until the process ends
    std::thread(accepte, ecoute, std::ref(images)).detach();
    std::printf("listening on %s:%u\n", options->adresse.c_str(), unsigned(port));
    std::fflush(stdout);
    while (std::optional<std::string> image = source.ImageSuivante())
        images.Publie(std::move(*image));
    images.Termine();
    std::fprintf(stderr, "zr8_camera_mjpeg: ffmpeg ended\n");
    std::fflush(stderr);
    std::_Exit(1);
}
