/*
 * Serves scripted replies on a loopback port from one background thread. The constructor opens the
 * listening socket and starts tourne(), which accepts a connection, reads its head, records it
 * under verrou_ and runs the handler on that same thread, so the next client waits in the backlog
 * until the handler returns. tourne() and attendFermeture() poll in short slices to notice arret_,
 * which the destructor sets before joining.
 */
#include "serveur_tcp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zr8::test {

namespace {

constexpr int TrancheMs = 10;
constexpr int DelaiRequeteMs = 2000;

std::string litEntete(int fd)
{
    std::string requete;
    char octets[512];
    // Only slices without data use up the budget: 200 of 10 ms make the 2 s. The head may arrive
    // in several pieces, and on time-out or close whatever came is returned, possibly nothing.
    for (int attente = 0; attente < DelaiRequeteMs && requete.find("\r\n\r\n") == std::string::npos;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, TrancheMs) <= 0) {
            attente += TrancheMs;
            continue;
        }
        const ssize_t n = ::recv(fd, octets, sizeof octets, 0);
        if (n <= 0)
            break;
        requete.append(octets, std::size_t(n));
    }
    return requete;
}

} // namespace

ServeurTcp::ServeurTcp(Reponse reponse, int maxConnexions) : reponse_(std::move(reponse)), maxConnexions_(maxConnexions)
{
    ecoute_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(ecoute_, 8);
    // The port was left at 0, so the kernel picked a free one; it is read back here for port().
    socklen_t n = sizeof a;
    ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &n);
    port_ = ntohs(a.sin_port);
    fil_ = std::thread([this] { tourne(); });
}

ServeurTcp::~ServeurTcp()
{
    arret_ = true;
    // The join comes first because the thread uses ecoute_, a plain int, and may itself close it.
    fil_.join();
    if (ecoute_ >= 0)
        ::close(ecoute_);
}

void ServeurTcp::tourne()
{
    while (!arret_ && ecoute_ >= 0) {
        pollfd p{ecoute_, POLLIN, 0};
        if (::poll(&p, 1, TrancheMs) <= 0)
            continue;
        const int fd = ::accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        const std::string requete = litEntete(fd);
        int nombre;
        {
            std::lock_guard<std::mutex> verrou(verrou_);
            requetes_.push_back(requete);
            // Recorded before the handler answers, so a test that has seen a reply also finds its
            // request.
            nombre = int(requetes_.size());
        }
        if (maxConnexions_ > 0 && nombre >= maxConnexions_) {
            ::close(ecoute_);
            // Ends the loop after this last answer and keeps the destructor from closing the
            // descriptor twice.
            ecoute_ = -1;
        }
        reponse_(*this, fd, requete);
        ::close(fd);
    }
}

std::vector<std::string> ServeurTcp::requetes() const
{
    std::lock_guard<std::mutex> verrou(verrou_);
    return requetes_;
}

int ServeurTcp::connexions() const
{
    std::lock_guard<std::mutex> verrou(verrou_);
    return int(requetes_.size());
}

void ServeurTcp::ecrit(int fd, const std::string& octets)
{
    std::size_t fait = 0;
    while (fait < octets.size()) {
        // send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE that would end the test program.
        const ssize_t n = ::send(fd, octets.data() + fait, octets.size() - fait, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        fait += std::size_t(n);
    }
}

void ServeurTcp::attendFermeture(int fd) const
{
    char octet;
    while (!arret_) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, TrancheMs) > 0 && ::recv(fd, &octet, 1, 0) <= 0)
            return;
    }
}

} // namespace zr8::test
