#include "support/loopback_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <random>

namespace zr8::test {

namespace {

uint16_t portLibre(int type)
{
    const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(fd);
    return ntohs(a.sin_port);
}

// The lowest port the system gives out to sockets bound to port 0 and to unbound senders.
int DebutPortsEphemeres()
{
    std::ifstream plage("/proc/sys/net/ipv4/ip_local_port_range");
    int debut = 0;
    return plage >> debut ? debut : 0;
}

} // namespace

uint16_t freeLoopbackPort() { return portLibre(SOCK_STREAM); }

bool udpPortFree(uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    a.sin_port = htons(port);
    const bool libre = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    if (fd >= 0)
        ::close(fd);
    return libre;
}

// Chosen below the range the system gives out, where only an explicit bind can take the port:
// a port the system gave out is free again at once, and any process's unbound UDP sender may be
// given it before the test's program binds it (such a program then listens on nothing). The
// 8,000 ports below that range hold none of the suite's default ports.
uint16_t freeLoopbackUdpPort()
{
    const int debut = DebutPortsEphemeres();
    if (debut >= 16384) {
        std::mt19937 hasard{std::random_device{}()};
        std::uniform_int_distribution<int> plage(debut - 8000, debut - 1);
        for (int essai = 0; essai < 200; ++essai)
            if (const auto port = static_cast<uint16_t>(plage(hasard)); udpPortFree(port))
                return port;
    }
    return portLibre(SOCK_DGRAM);
}

int listenLoopback(uint16_t* port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    *port = ntohs(a.sin_port);
    return fd;
}

PortReserve::PortReserve() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    const int oui = 1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (fd_ >= 0 && ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui) == 0 &&
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        port_ = ntohs(a.sin_port);
}

PortReserve::~PortReserve()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace zr8::test
