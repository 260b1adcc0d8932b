#pragma once
// The Wiegand frame: a known plate's Wiegand number sent to the device named in a camera
// record, as one 5-byte UDP datagram "#", 0x08, the number's bits 8 to 15, its bits 0 to 7, "$".
// Only the low 16 bits of the number travel.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t TailleTrameWiegand = 5;

std::array<uint8_t, TailleTrameWiegand> TrameWiegand(uint32_t numero);

// The dotted IPv4 address of a Wiegand target: exactly four decimal numbers from 0 to 255
// (blanks around the whole text are allowed), given back in canonical form; nothing otherwise.
std::optional<std::string> AdresseCibleWiegand(std::string_view adresse);

// Sends the frame of `numero` to adresse:port, then waits 20 ms (the process clock's sleeper)
// so that a burst of frames reaches the device spaced out. False, and nothing sent, when the
// address is no valid dotted address, the port is outside 1 to 65535 or the socket refuses.
bool EmetWiegand(std::string_view adresse, int32_t port, uint32_t numero);
