/*
 * Plays a scripted recorder over loopback TCP. One thread serves clients one after another, logs
 * each block it receives as a request and sends back the chunks the script returns. Tests read the
 * log through a locked copy.
 */
#include "lecture_lente_fixture.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/loopback_port.h"

namespace lente_test {

RecorderScripte::RecorderScripte(Script script) : script_(std::move(script))
{
    ecoute_ = zr8::test::listenLoopback(&port_);
    fil_ = std::thread([this] {
        while (!arret_.load()) {
            pollfd p{ecoute_, POLLIN, 0};
            // The 20 ms timeout lets the loop notice arret_ when no client comes.
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int client = ::accept(ecoute_, nullptr, nullptr);
            if (client < 0)
                continue;
            sert(client);
            ::close(client);
        }
    });
}

RecorderScripte::~RecorderScripte()
{
    // The flag goes up before the join, and the socket closes only once the thread has stopped
    // polling it.
    arret_ = true;
    fil_.join();
    ::close(ecoute_);
}

std::vector<std::string> RecorderScripte::requetes() const
{
    std::lock_guard<std::mutex> g(verrou_);
    return requetes_;
}

// Each read of the client is one request; the connection is held until the client closes it.
void RecorderScripte::sert(int client)
{
    while (!arret_.load()) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        char tampon[4096];
        const ssize_t n = ::recv(client, tampon, sizeof tampon, 0);
        if (n <= 0)
            return;
        int numero = 0;
        {
            std::lock_guard<std::mutex> g(verrou_);
            requetes_.emplace_back(tampon, std::size_t(n));
            // Numbering continues across connections: after three requests, a new client's first
            // is 3.
            numero = int(requetes_.size()) - 1;
        }
        for (const Morceau& m : script_(numero, std::string(tampon, std::size_t(n)))) {
            std::this_thread::sleep_for(std::chrono::milliseconds(m.pauseMs));
            // MSG_NOSIGNAL makes a vanished client an error return instead of a fatal SIGPIPE.
            if (::send(client, m.octets.data(), m.octets.size(), MSG_NOSIGNAL) < 0)
                return;
        }
    }
}

} // namespace lente_test
