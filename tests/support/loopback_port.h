#pragma once
// A TCP port of 127.0.0.1 that the system just gave out and that nothing listens on.
#include <cstdint>

namespace zr8::test {
uint16_t freeLoopbackPort();
}
