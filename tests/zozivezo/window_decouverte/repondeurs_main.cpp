// Runs one stand-in camera per brand on loopback (127.0.0.2 and up) until SIGINT or SIGTERM,
// on the cameras' own ports unless "--decalage N" moves every port by N.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "zozivezo/window_decouverte/repondeurs.h"

namespace {
volatile std::sig_atomic_t arret = 0;
void Arrete(int) { arret = 1; }
} // namespace

int main(int argc, char** argv)
{
    ParametresDecouverte p;
    if (argc == 3 && std::strcmp(argv[1], "--decalage") == 0)
        for (auto& ports : p.ports) {
            ports.local = uint16_t(ports.local + std::atoi(argv[2]));
            ports.distant = uint16_t(ports.distant + std::atoi(argv[2]));
        }
    std::signal(SIGINT, Arrete);
    std::signal(SIGTERM, Arrete);
    zr8::test::Repondeurs peers(zr8::test::RepondeursMarques(p));
    std::printf(peers.prets() ? "ready\n" : "some responders could not listen\n");
    std::fflush(stdout);
    while (!arret)
        pause();
    return 0;
}
