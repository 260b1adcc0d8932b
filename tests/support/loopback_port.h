#pragma once
// A TCP port of 127.0.0.1 that the system just gave out and that nothing listens on.
#include <cstdint>

namespace zr8::test {
uint16_t freeLoopbackPort();
// The same for UDP.
uint16_t freeLoopbackUdpPort();
// A TCP socket listening on 127.0.0.1 at a port the system picks, given in *port; -1 on failure.
int listenLoopback(uint16_t* port);
}
