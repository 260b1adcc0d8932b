/*
 * Listens on loopback over both UDP and TCP for each watched port and turns each arrival into a
 * line of text naming its sender. The constructor opens the sockets, and Attend polls them and has
 * lit consume what came. sockets_ and attentes_ are filled together, so one index serves both; a
 * socket that cannot be opened is noted in manquantes_ and the others go on.
 */
#include "support/sentinelle/ecoutes.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/sentinelle/expediteur.h"

namespace zr8::test {

namespace {

std::string nomSocket(const PortSurveille& p, bool udp)
{
    return std::string(udp ? "UDP " : "TCP ") + std::to_string(p.port) + " (" + p.usage + ")";
}

// Printable bytes of what arrived, the others as dots.
std::string apercu(const char* octets, ssize_t n)
{
    std::string texte;
    // Shows at most 80 bytes; a failed read, with n at -1, gives an empty text.
    for (ssize_t i = 0; i < n && i < 80; ++i)
        texte += octets[i] >= 32 && octets[i] < 127 ? octets[i] : '.';
    return texte;
}

} // namespace

Ecoutes::Ecoutes(const std::vector<PortSurveille>& ports) : ports_(ports)
{
    // Each open socket keeps a pointer to its element of ports_, so that list must not change
    // afterwards.
    for (const PortSurveille& p : ports_) {
        ouvre(p, true);
        ouvre(p, false);
    }
}

Ecoutes::~Ecoutes()
{
    for (const Socket& s : sockets_)
        ::close(s.fd);
}

void Ecoutes::ouvre(const PortSurveille& p, bool udp)
{
    const int fd = ::socket(AF_INET, (udp ? SOCK_DGRAM : SOCK_STREAM) | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(p.port);
    // A port whose last connection here is still in TIME_WAIT can be listened on again.
    const int oui = 1;
    // UDP is left out because on Linux this option lets two UDP sockets that both set it share a
    // port.
    if (fd >= 0 && !udp)
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || (!udp && ::listen(fd, 16) != 0)) {
        manquantes_.push_back(nomSocket(p, udp) + ": " + std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return;
    }
    sockets_.push_back({fd, udp, &p});
    attentes_.push_back({fd, POLLIN, 0});
}

void Ecoutes::Attend(int attenteMs, std::vector<std::string>& arrivees)
{
    if (::poll(attentes_.data(), attentes_.size(), attenteMs) <= 0)
        return;
    // Takes one arrival per ready socket; further ones stay queued and make the next poll return
    // at once.
    for (std::size_t i = 0; i < attentes_.size(); ++i)
        if (attentes_[i].revents & POLLIN)
            arrivees.push_back(lit(sockets_[i]));
}

// One datagram or one connection: what it was, from where, and the program that sent it when
// its socket is still open.
std::string Ecoutes::lit(const Socket& s)
{
    sockaddr_in de{};
    socklen_t taille = sizeof de;
    char octets[512];
    ssize_t n = 0;
    int fd = s.fd;
    if (s.udp) {
        n = ::recvfrom(s.fd, octets, sizeof octets, 0, reinterpret_cast<sockaddr*>(&de), &taille);
    } else {
        fd = ::accept4(s.fd, reinterpret_cast<sockaddr*>(&de), &taille, SOCK_CLOEXEC);
    }
    const uint16_t portExpediteur = ntohs(de.sin_port);
    // The sender is looked up before the pause below, while its socket is more likely to be open
    // still.
    const std::string programme = ProgrammeDuSocket(portExpediteur, s.udp);
    if (!s.udp && fd >= 0) {
        usleep(50000); // what the client sends at once
        // On Linux an accepted socket does not inherit the listener's non-blocking mode, so the
        // flag is needed here; a silent client just gives an empty preview.
        n = ::recv(fd, octets, sizeof octets, MSG_DONTWAIT);
    }
    if (!s.udp && fd >= 0)
        ::close(fd);
    char adresse[INET_ADDRSTRLEN] = "?";
    inet_ntop(AF_INET, &de.sin_addr, adresse, sizeof adresse);
    return nomSocket(*s.port, s.udp) + " from " + adresse + ":" + std::to_string(portExpediteur) + " \"" +
           apercu(octets, n) + "\"" + (programme.empty() ? std::string(ExpediteurParti) : " from " + programme);
}

} // namespace zr8::test
