#pragma once
// Reading a recorder's reply until it goes silent, counted on an injectable clock.
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

#include "platform/clock.h"
#include "platform/tcp_client.h"

// How a reading ended.
enum class FinLecture {
    Silence,  // the silence ended it
    Arretee,  // the caller's `morceau` answered false
    Fermee,   // the connection was closed or failed
    HorsDelai // `dureeMaxMs` passed: a recorder that sends a byte now and then is never silent
};

// Hands each read of `socket` (at most `taille` bytes) to `morceau` until it answers false,
// `silenceMs` pass without data (counted on `horloge`), the connection ends, or `dureeMaxMs`
// pass since the start whatever comes.
FinLecture RecoitJusquAuSilence(zr8::TcpClient& socket, int64_t silenceMs, zr8::Clock& horloge, std::size_t taille,
                                const std::function<bool(std::string_view)>& morceau,
                                int64_t dureeMaxMs = std::numeric_limits<int64_t>::max());
