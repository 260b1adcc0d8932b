/*
 * Sends a client's bytes without blocking: Pousse hands the socket what it will take, and Attend
 * sleeps until there is room or news from the client. EnvoieTout alternates the two until the
 * queue is empty.
 */
#include "services/recorder/sortie_client.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

// A full socket or a signal returns true with bytes still queued, so callers check Vide().
bool SortieClient::Pousse()
{
    while (!attente_.empty()) {
        const ssize_t n = ::send(fd_, attente_.data(), attente_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        attente_.erase(0, std::size_t(n));
    }
    return true;
}

bool SortieClient::Attend(int64_t ms)
{
    // POLLOUT only with bytes queued: an idle socket is nearly always writable, and poll would
    // return at once.
    pollfd p{fd_, short(POLLIN | (attente_.empty() ? 0 : POLLOUT)), 0};
    if (::poll(&p, 1, int(ms < 0 ? 0 : ms)) <= 0)
        return true;
    if (p.revents & (POLLERR | POLLNVAL))
        return false;
    if (p.revents & (POLLIN | POLLHUP)) {
        char poubelle[512];
        const ssize_t n = ::recv(fd_, poubelle, sizeof poubelle, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            return false;
    }
    return true;
}

bool EnvoieTout(SortieClient& sortie, std::string_view octets, const std::atomic<bool>& arret)
{
    // Bounds how long a stalled client can delay the next look at arret.
    constexpr int64_t PasAttenteMs = 20;
    sortie.Ajoute(octets);
    while (!sortie.Vide())
        if (arret.load() || !sortie.Pousse() || (!sortie.Vide() && !sortie.Attend(PasAttenteMs)))
            return false;
    return true;
}
