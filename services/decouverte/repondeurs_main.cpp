// Runs one stand-in camera per brand on loopback (127.0.0.2 and up) until SIGINT or SIGTERM, on
// the cameras' own ports: the broadcast brands answer probes sent to 127.255.255.255, the
// multicast ones probes sent by 127.0.0.1.
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "services/decouverte/repondeurs.h"

namespace {
volatile std::sig_atomic_t arret = 0;
void Arrete(int) { arret = 1; }
} // namespace

int main()
{
    std::signal(SIGINT, Arrete);
    std::signal(SIGTERM, Arrete);
    auto liste = zr8::repondeurs::RepondeursMarques(ParametresDecouverte{});
    for (auto& r : zr8::repondeurs::RepondeursHuatu(ParametresHuatu{}, {"00:AA:BB:CC:DD:01"}))
        liste.push_back(std::move(r));
    zr8::repondeurs::Repondeurs peers(std::move(liste));
    std::printf(peers.prets() ? "ready\n" : "some responders could not listen\n");
    std::fflush(stdout);
    while (!arret)
        pause();
    return 0;
}
