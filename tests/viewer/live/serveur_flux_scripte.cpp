/*
 * Plays a TCP server with two threads: one accepts connections and sorts them by their first
 * bytes, the other sends the bytes the test has queued. verrou_ guards the lists and the queue
 * they share with the test's thread. Connections are taken one at a time, so a command is read to
 * its end before the next connection is looked at. Stream descriptors stay open until the
 * destructor, which keeps their indexes and numbers valid for the whole test.
 */
#include "serveur_flux_scripte.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace live_test {

namespace {

// Waits at most ms for something to read on fd.
bool lisible(int fd, int ms)
{
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) == 1;
}

} // namespace

ServeurFluxScripte::ServeurFluxScripte(const std::string& adresse)
{
    ecoute_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    // The port is left at 0, so the system picks a free one, and getsockname reads it back below.
    a.sin_family = AF_INET;
    ::inet_pton(AF_INET, adresse.c_str(), &a.sin_addr);
    if (::bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(ecoute_, 64) == 0) {
        socklen_t longueur = sizeof a;
        ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &longueur);
        port_ = ntohs(a.sin_port);
    }
    // The threads start last, once the listening socket and the port are set.
    accepteur_ = std::thread([this] { accepte(); });
    ecrivain_ = std::thread([this] { ecrit(); });
}

ServeurFluxScripte::~ServeurFluxScripte()
{
    // The flag is set before the lock is taken: the writer tests it under that lock, so it either
    // sees the stop or is already waiting when the notification comes. Shutting the streams down
    // frees a send blocked on a client that does not read. Descriptors are closed only after both
    // joins, when no thread uses them.
    arret_ = true;
    {
        std::lock_guard<std::mutex> garde(verrou_);
        for (int fd : flux_)
            ::shutdown(fd, SHUT_RDWR);
    }
    signal_.notify_all();
    accepteur_.join();
    ecrivain_.join();
    for (int fd : flux_)
        ::close(fd);
    ::close(ecoute_);
}

void ServeurFluxScripte::accepte()
{
    while (!arret_ && !refuse_) {
        // The short wait lets the loop see a stop or a refusal within about 20 ms.
        if (!lisible(ecoute_, 20))
            continue;
        const int fd = ::accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0)
            sert(fd);
    }
}

// The first bytes tell a stream request, kept open, from a command, read to its end.
void ServeurFluxScripte::sert(int fd)
{
    // The text accumulates over several reads, so a prefix cut in two is still recognised. A
    // command ends when the client closes or stays silent for two seconds.
    std::string texte;
    char morceau[4096];
    while (lisible(fd, 2000)) {
        const ssize_t n = ::recv(fd, morceau, sizeof morceau, 0);
        if (n <= 0)
            break;
        texte.append(morceau, std::size_t(n));
        if (texte.starts_with("XNC;") || texte.starts_with("YNC;") || texte.starts_with("SON;")) {
            // Both lists grow under one lock, so stream n and request n belong together.
            std::lock_guard<std::mutex> garde(verrou_);
            flux_.push_back(fd);
            requetes_.push_back(texte);
            return;
        }
    }
    ::close(fd);
    std::lock_guard<std::mutex> garde(verrou_);
    commandes_.push_back(texte);
}

void ServeurFluxScripte::ecrit()
{
    std::unique_lock<std::mutex> verrou(verrou_);
    while (!arret_) {
        if (aEcrire_.empty()) {
            // A wake-up without work only goes round the loop, which tests the flag and the queue
            // again.
            signal_.wait(verrou);
            continue;
        }
        auto [fd, octets] = std::move(aEcrire_.front());
        aEcrire_.pop_front();
        // The lock is released while sending; otherwise a client that does not read would block
        // envoie and the test's other calls.
        verrou.unlock();
        std::size_t fait = 0;
        while (fait < octets.size() && !arret_) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
            // that would end the test program. A send may take only part of the bytes, hence the
            // count.
            const ssize_t n = ::send(fd, octets.data() + fait, octets.size() - fait, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            fait += std::size_t(n);
        }
        verrou.lock();
    }
}

std::vector<std::string> ServeurFluxScripte::requetes() const
{
    std::lock_guard<std::mutex> garde(verrou_);
    return requetes_;
}

std::vector<std::string> ServeurFluxScripte::commandes() const
{
    std::lock_guard<std::mutex> garde(verrou_);
    return commandes_;
}

void ServeurFluxScripte::envoie(const std::string& octets)
{
    {
        std::lock_guard<std::mutex> garde(verrou_);
        // Without a stream the bytes are dropped. The target is fixed here, so a later connection
        // does not receive bytes queued for an earlier one.
        if (flux_.empty())
            return;
        aEcrire_.emplace_back(flux_.back(), octets);
    }
    signal_.notify_all();
}

bool ServeurFluxScripte::fluxFerme(std::size_t n) const
{
    int fd = -1;
    {
        std::lock_guard<std::mutex> garde(verrou_);
        if (n >= flux_.size())
            return false;
        fd = flux_[n];
    }
    char octet;
    // A read of 0 bytes means the end of the stream. Peeking leaves pending bytes in place, and
    // while there are some the answer stays false. It is also true after coupe, which ends the
    // reading side here too.
    return lisible(fd, 0) && ::recv(fd, &octet, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

void ServeurFluxScripte::coupe()
{
    std::lock_guard<std::mutex> garde(verrou_);
    // Only shut down, not closed: the writer may still hold the descriptor, whose number could
    // otherwise be given to a new connection.
    if (!flux_.empty())
        ::shutdown(flux_.back(), SHUT_RDWR);
}

void ServeurFluxScripte::refuseConnexions()
{
    refuse_ = true;
    ::shutdown(ecoute_, SHUT_RDWR);
}

} // namespace live_test
