/*
 * Waits for clients with a 20 ms poll, so that `arret` is read again even when nobody connects,
 * and serves each accepted client before taking another.
 */
#include "boucle_acceptation.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zr8::test {

void AccepteEnBoucle(int ecoute, const std::atomic<bool>& arret, const std::function<void(int)>& sert)
{
    while (!arret.load()) {
        pollfd p{ecoute, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int client = ::accept4(ecoute, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        sert(client);
        ::close(client);
    }
}

} // namespace zr8::test
