/*
 * Plays the server side of a TCP exchange on the loopback address from a list of steps. The
 * constructor opens the listening socket and starts a thread, which uses up one step per whole
 * frame: it records the frame, runs the step's hook, then closes the connection or sends the
 * answer. The frame list is shared under a mutex, and the connection socket is the thread's own
 * until the destructor has joined it.
 */
#include "tests/zozivezo/pages/moteur_scripte.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "libs/plates/trame_plaque.h"

namespace zr8::test {

namespace {
// Upper bound of each wait, and so roughly how long the destructor waits for the thread to notice
// the stop flag.
constexpr int TrancheMs = 20;
} // namespace

MoteurScripte::MoteurScripte(std::vector<EtapeMoteur> etapes) : etapes_(std::move(etapes))
{
    ecoute_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(ecoute_, 4);
    // The address was bound with port 0, which lets the system pick a free one; it is read back
    // here for the client.
    socklen_t n = sizeof a;
    ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &n);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { deroule(); });
}

MoteurScripte::~MoteurScripte()
{
    // The flag has to be set before the join, or the thread would never end, and the sockets
    // closed after it, since the thread still uses them.
    fin_ = true;
    thread_.join();
    if (connexion_ >= 0)
        ::close(connexion_);
    ::close(ecoute_);
}

std::vector<std::string> MoteurScripte::trames() const
{
    std::lock_guard<std::mutex> verrou(mutex_);
    return trames_;
}

// Waits (until the end of the test) for the next whole frame.
bool MoteurScripte::litTrame(std::string& trame)
{
    std::string recu;
    while (!fin_) {
        if (connexion_ < 0) {
            pollfd p{ecoute_, POLLIN, 0};
            if (::poll(&p, 1, TrancheMs) == 1) {
                connexion_ = ::accept(ecoute_, nullptr, nullptr);
                ++connexions_;
            }
            continue;
        }
        pollfd p{connexion_, POLLIN, 0};
        if (::poll(&p, 1, TrancheMs) != 1)
            continue;
        char tampon[256];
        const ssize_t n = ::recv(connexion_, tampon, sizeof tampon, 0);
        if (n <= 0) {
            ::close(connexion_);
            connexion_ = -1;
            // The start of a frame cut off by the end of its connection must not be joined to the
            // bytes of the next connection.
            recu.clear();
            continue;
        }
        recu.append(tampon, size_t(n));
        if (const size_t l = LongueurTramePlaque(recu)) {
            trame = recu.substr(0, l);
            return true;
        }
    }
    return false;
}

void MoteurScripte::deroule()
{
    for (const EtapeMoteur& etape : etapes_) {
        std::string trame;
        if (!litTrame(trame))
            return;
        {
            std::lock_guard<std::mutex> verrou(mutex_);
            trames_.push_back(trame);
        }
        // The hook runs once the lock is released, so it can call trames() without a deadlock and
        // finds the current frame there.
        if (etape.avant)
            etape.avant();
        if (etape.ferme) {
            ::close(connexion_);
            connexion_ = -1;
        } else if (!etape.reponse.empty()) {
            ::send(connexion_, etape.reponse.data(), etape.reponse.size(), MSG_NOSIGNAL);
        }
    }
    // Once the steps are used up the connection stays open, so the client sees silence and not a
    // close until the destructor runs.
    while (!fin_)
        ::usleep(TrancheMs * 1000);
}

} // namespace zr8::test
