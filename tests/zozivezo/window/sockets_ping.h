#pragma once
// Socket openers for the system ping: sockets whose echo request cannot go out although the
// system gave one, as on a machine that has no route to the camera.
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>

namespace zr8::test {

// An address of a documentation network: reached, if at all, through a gateway.
inline constexpr const char* AdresseSansRoute = "198.51.100.7";

// An ICMP socket of the type as the account may open one (raw, else datagram), told to send
// only to directly connected networks: a request to AdresseSansRoute fails with "Network is
// unreachable". -1 when the account may open no ICMP socket.
inline int SocketIcmpSansPasserelle(int /*type*/)
{
    for (int type : {SOCK_RAW, SOCK_DGRAM}) {
        const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, IPPROTO_ICMP);
        if (fd < 0)
            continue;
        const int oui = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_DONTROUTE, &oui, sizeof oui);
        return fd;
    }
    return -1;
}

// A UDP socket: the system opens it for every account, and refuses the echo request it is given
// (no port), so the send fails after a socket was obtained.
inline int SocketDontLEnvoiEchoue(int /*type*/) { return ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP); }

} // namespace zr8::test
