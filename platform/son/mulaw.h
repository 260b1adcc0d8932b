#pragma once
// G.711 µ-law to and from signed 16-bit samples: a 256-entry table to decode; encoding finds the
// segment, then the nearest level on the 14-bit scale, as ffmpeg's pcm_mulaw does. Silence (0)
// encodes to 0xFF.
#include <array>
#include <cstddef>
#include <cstdint>

namespace zr8 {

// The 16-bit sample of each µ-law code.
extern const std::array<int16_t, 256> MulawVersLineaire;

inline int16_t decodeMulaw(uint8_t code) { return MulawVersLineaire[code]; }
uint8_t encodeMulaw(int16_t sample);

// Decodes n codes into n samples.
void decodeMulaw(const uint8_t* codes, std::size_t n, int16_t* samples);

} // namespace zr8
