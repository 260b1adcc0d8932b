/*
 * Plays the server side of a TCP exchange on loopback, from one background thread. The constructor
 * opens the listening socket and starts the thread, whose accept loop passes clients to sert. That
 * method stores the request under the mutex that requetes() also takes, then sends the chunks. The
 * destructor raises the stop flag, which ends the waits early.
 */
#include "tests/viewer/base/enregistreur_scripte.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "boucle_acceptation.h"
#include "support/loopback_port.h"

namespace zr8::test {

namespace {

// Waits at most ms for the socket to be readable, looking at the stop flag every 20 ms.
bool attendLecture(int fd, const std::atomic<bool>& arret, int ms = 10000)
{
    for (int attendu = 0; attendu < ms && !arret.load(); attendu += 20) {
        pollfd p{fd, POLLIN, 0};
        // A hang-up or an error also makes poll return above 0, so the recv that follows is what
        // reports it.
        if (::poll(&p, 1, 20) > 0)
            return true;
    }
    return false;
}

} // namespace

EnregistreurScripte::EnregistreurScripte(ScriptEnregistreur script) : script_(std::move(script))
{
    ecoute_ = listenLoopback(&port_);
    // Started last, because the thread reads ecoute_.
    fil_ = std::thread([this] { AccepteEnBoucle(ecoute_, arret_, [this](int client) { sert(client); }); });
}

EnregistreurScripte::~EnregistreurScripte()
{
    arret_ = true;
    // The thread uses ecoute_ until it ends, so the join comes before the close.
    fil_.join();
    ::close(ecoute_);
}

std::vector<std::string> EnregistreurScripte::requetes() const
{
    std::lock_guard<std::mutex> garde(verrou_);
    return requetes_;
}

void EnregistreurScripte::sert(int client)
{
    std::string requete;
    char tampon[4096];
    while (requete.size() < script_.longueurRequete && attendLecture(client, arret_)) {
        // Capped at the bytes still missing: of 6000, a first read of 4096 leaves at most 1904.
        const ssize_t n = ::recv(client, tampon, std::min(sizeof tampon, script_.longueurRequete - requete.size()), 0);
        if (n <= 0)
            break;
        requete.append(tampon, std::size_t(n));
    }
    {
        std::lock_guard<std::mutex> garde(verrou_);
        requetes_.push_back(requete);
    }
    for (const std::string& morceau : script_.morceaux) {
        // MSG_NOSIGNAL turns a write to a closed client into an error instead of a SIGPIPE that
        // would end the test program.
        if (::send(client, morceau.data(), morceau.size(), MSG_NOSIGNAL) != ssize_t(morceau.size()))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    while (script_.garde && attendLecture(client, arret_, 60000))
        if (::recv(client, tampon, sizeof tampon, 0) <= 0)
            return;
}

} // namespace zr8::test
