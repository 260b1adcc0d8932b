/*
 * Opens an IPv4 listening socket and reports the port really bound; on failure the descriptor is
 * closed and the caller gets -1 with a reason.
 */
#include "services/recorder/ecoute_tcp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

int EcouteTcp(const std::string& adresse, int32_t port, int file, uint16_t& portLie, std::string& erreur)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    if (::inet_pton(AF_INET, adresse.c_str(), &a.sin_addr) != 1) {
        erreur = "bad address " + adresse;
        return -1;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int oui = 1;
    // Has to come before bind: it lets a restarted process take the port while old connections
    // linger in TIME_WAIT.
    if (fd >= 0)
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
    socklen_t longueur = sizeof a;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, file) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &longueur) != 0) {
        // errno is turned into text before close, which could overwrite it.
        erreur = std::string("cannot listen on ") + adresse + ":" + std::to_string(port) + ": " + std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    // getsockname has rewritten `a`, so a requested port 0 gives the port the system chose.
    portLie = ntohs(a.sin_port);
    return fd;
}
