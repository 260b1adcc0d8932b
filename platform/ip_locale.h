#pragma once
// The PC's own IPv4 addresses.
#include <cstddef>
#include <string>
#include <vector>

namespace zr8 {

// Dotted forms of the IPv4 addresses of the machine's interfaces that are not loopback
// addresses (the host name resolves to 127.0.1.1 on Debian, which is never an answer), in
// interface order, at most `maximum` of them.
std::vector<std::string> localIpv4Addresses(std::size_t maximum);

// The first of them; empty when the machine has none.
std::string localIpv4Address();

} // namespace zr8
