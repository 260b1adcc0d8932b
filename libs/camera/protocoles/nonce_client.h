#pragma once
// The client nonce of a Digest answer: 16 lowercase hexadecimal digits, fresh for every
// exchange. Its 64 bits come from a source that tests may replace to get a fixed nonce.
#include <cstdint>
#include <functional>
#include <string>

std::string NonceClient();

// Replaces the source of the nonce bits (an empty function restores the system's random source).
void ChoisitSourceNonce(std::function<uint64_t()> source);
