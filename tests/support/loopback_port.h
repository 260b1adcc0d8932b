#pragma once
// A TCP port of 127.0.0.1 that the system just gave out and that nothing listens on.
#include <cstdint>

namespace zr8::test {
uint16_t freeLoopbackPort();
// A UDP port free on every address, outside the range the system gives out.
uint16_t freeLoopbackUdpPort();
// True when nothing, on any address, holds UDP `port`.
bool udpPortFree(uint16_t port);
// A TCP socket listening on 127.0.0.1 at a port the system picks, given in *port; -1 on failure.
int listenLoopback(uint16_t* port);

// A TCP port of 127.0.0.1 kept for the test while the object lives, for a program of the test
// that listens on it later: a port from freeLoopbackPort is free again at once, and another
// process (a parallel test's bind or outgoing connection) may take it before the program binds
// it. Held by a socket bound to it with SO_REUSEADDR and not listening, which keeps every other
// socket off the port but lets a program that binds with SO_REUSEADDR listen on it.
class PortReserve {
public:
    PortReserve();
    ~PortReserve();
    PortReserve(const PortReserve&) = delete;
    PortReserve& operator=(const PortReserve&) = delete;
    uint16_t port() const { return port_; }

private:
    int fd_ = -1;
    uint16_t port_ = 0;
};
}
