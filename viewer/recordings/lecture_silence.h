#pragma once
// Reading a recorder's reply until it goes silent, counted on an injectable clock.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/clock.h"
#include "platform/tcp_client.h"

// Hands each read of `socket` (at most `taille` bytes) to `morceau` until it answers false,
// `silenceMs` pass without data (counted on `horloge`) or the connection ends.
void RecoitJusquAuSilence(zr8::TcpClient& socket, int64_t silenceMs, zr8::Clock& horloge, std::size_t taille,
                          const std::function<bool(std::string_view)>& morceau);
