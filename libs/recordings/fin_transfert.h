#pragma once
// The end marker of the recorder's one-shot replies: "##HORSLIMITE##" alone means there is no
// such file (or nothing in the range asked); at the end of a chunk it marks the last chunk and
// is not part of the data.
#include <cstddef>
#include <string_view>

inline constexpr std::string_view MarqueurFinTransfert = "##HORSLIMITE##";

// True when length >= 14 and the last 14 bytes are the marker.
bool EstFinTransfert(const char* octets, std::size_t longueur);

// How many bytes at the end of `octets` (at most 13) could be the start of a marker that the
// next read finishes: the longest end of the data that is a beginning of the marker.
std::size_t DebutMarqueurEnFin(std::string_view octets);
