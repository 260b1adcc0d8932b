#pragma once
// The RTCP receiver report that keeps some cameras streaming over UDP: a compound packet
// (RFC 3550) of an empty receiver report and a source description.
#include <cstdint>
#include <string_view>
#include <vector>

// The canonical name the reports carry, the same on every machine.
constexpr std::string_view CnameRtcp = "zr8@zr8";

// The datagram: RR (no report block) and SDES with CNAME and the private item "PS" = "1",
// every length field computed from the items, the items ended and padded to 32 bits.
std::vector<uint8_t> RapportRtcp(std::string_view cname = CnameRtcp);
