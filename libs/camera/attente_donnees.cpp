#include "libs/camera/attente_donnees.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/tcp_io.h"

namespace {
constexpr int64_t TrancheAttenteConnexionMs = 1;
} // namespace

int AttendDonnees(const zr8::TcpClient& socket, int64_t ms)
{
    zr8::Clock& horloge = zr8::clock();
    // With the system clock the kernel waits for the data; a clock replaced by a test is
    // stepped in small slices so that its own time moves.
    if (dynamic_cast<zr8::SystemClock*>(&horloge))
        return zr8::waitReadable(socket, int(std::clamp<int64_t>(ms, 0, 3600000)));
    const int64_t fin = horloge.nowMs() + ms;
    for (;;) {
        const int pret = zr8::waitReadable(socket, 0);
        if (pret != 0)
            return pret;
        if (horloge.nowMs() >= fin)
            return 0;
        horloge.sleepMs(TrancheAttenteConnexionMs);
    }
}
