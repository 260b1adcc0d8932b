#pragma once
// The text of a broadcast message on the wire: "<name>;<wParam>;<lParam>", or "#<id>;<wParam>;<lParam>"
// for a message that has no name in the sender, each number the decimal of a 32-bit value read
// as unsigned (0 to 4294967295). ASCII, so that any tool can listen.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zr8::bus {

// Longest datagram a receiver accepts; longer ones are dropped.
constexpr size_t MaxDatagram = 512;

struct WireMessage {
    std::string name;                // empty when the message travels by id
    std::optional<uint32_t> id;      // set when it travels as "#<id>"
    uint32_t wParam = 0;
    uint32_t lParam = 0;
};

// A name that can travel on the wire: 1 to 255 printable ASCII characters, no ';', no leading '#'.
bool validWireName(std::string_view name);
std::string encodeByName(std::string_view name, uint32_t wParam, uint32_t lParam);
std::string encodeById(uint32_t id, uint32_t wParam, uint32_t lParam);
// Reads a datagram; nullopt for anything but the two forms above (a trailing line end is
// allowed, for tools that add one).
std::optional<WireMessage> decode(std::string_view datagram);

} // namespace zr8::bus
