#pragma once
// One UDP datagram to 127.0.0.1 on a port of the test's own, as a peer program sends it.
// Header only.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace zr8::test {

inline void EnvoieUdp(uint16_t port, const std::string& datagramme)
{
    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adresse.sin_port = htons(port);
    ::sendto(s, datagramme.data(), datagramme.size(), 0, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
    ::close(s);
}

} // namespace zr8::test
