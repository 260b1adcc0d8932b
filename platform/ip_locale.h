#pragma once
// The PC's own IPv4 address.
#include <string>

namespace zr8 {

// Dotted form of the first IPv4 address of the machine's interfaces that is not a loopback
// address (the host name resolves to 127.0.1.1 on Debian, which is never the answer);
// empty when the machine has none.
std::string localIpv4Address();

} // namespace zr8
