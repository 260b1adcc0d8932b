/*
 * Receives datagrams on one UDP socket without blocking. Ouvre prepares the socket, and
 * LitDatagramme takes one datagram per call, checks its length and writes the sender's address as
 * text.
 */
#include "dispatcher/ecoute_udp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

bool EcouteUdp::Ouvre(int32_t port)
{
    // Closing first lets Ouvre be called again on another port.
    socket_.close();
    if (port <= 0 || port > 65535 || !socket_.open())
        return false;
    // The result is not checked: if the size is refused, the listener works with the system's
    // default buffer.
    if (int taille = TailleMaxTamponReception(); taille > 0)
        ::setsockopt(socket_.handle(), SOL_SOCKET, SO_RCVBUF, &taille, sizeof taille);
    if (socket_.bind("0.0.0.0", static_cast<uint16_t>(port)))
        return true;
    socket_.close();
    return false;
}

EcouteUdp::Lecture EcouteUdp::LitDatagramme(std::string& recu, std::string& expediteur)
{
    sockaddr_in source{};
    socklen_t tailleSource = sizeof source;
    // MSG_TRUNC gives the datagram's real length, so that a longer one is seen and dropped.
    ssize_t longueur = ::recvfrom(socket_.handle(), tampon_, sizeof tampon_, MSG_DONTWAIT | MSG_TRUNC,
                                  reinterpret_cast<sockaddr*>(&source), &tailleSource);
    // Cleared on each read, so that a failed read does not report the length of an earlier
    // datagram.
    tailleRejetee_ = 0;
    if (longueur < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK ? Lecture::Vide : Lecture::Rejete;
    auto taille = static_cast<std::size_t>(longueur);
    if (source.sin_family != AF_INET)
        return Lecture::Rejete;
    if (taille < TailleMinDatagramme || taille > TailleMaxDatagramme) {
        tailleRejetee_ = taille;
        // The length is the real one and may exceed the buffer: for 7000 bytes only the 5000
        // received are copied.
        recu.assign(tampon_, std::min(taille, TailleMaxDatagramme));
        return Lecture::Rejete;
    }
    recu.assign(tampon_, taille);
    // The address is in network byte order, so its bytes in memory already follow the dotted order
    // on any machine.
    const auto* octets = reinterpret_cast<const uint8_t*>(&source.sin_addr.s_addr);
    expediteur = std::to_string(octets[0]) + "." + std::to_string(octets[1]) + "." + std::to_string(octets[2])
        + "." + std::to_string(octets[3]);
    return Lecture::Recu;
}

int TailleMaxTamponReception()
{
    std::ifstream fichier("/proc/sys/net/core/rmem_max");
    int taille = 0;
    fichier >> taille;
    // A failed open or parse leaves the stream in error and gives 0, and Ouvre then skips the
    // buffer request.
    return fichier ? taille : 0;
}
