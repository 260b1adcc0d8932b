#pragma once
// The one sound format of the suite, and the result codes of the sound layer.
#include <cstdint>

namespace zr8 {

constexpr int SoundRate = 8000;       // samples a second
constexpr int SoundChannels = 1;      // mono
constexpr int SoundBytesPerFrame = 2; // signed 16-bit little-endian samples

// Results of the sound layer, the codes the wave interface gives its callers.
enum SoundResult : int {
    SoundOk = 0,
    SoundNoDevice = 2,
    SoundBusy = 4,
    SoundNoMemory = 7,
    SoundBadParameter = 11,
    SoundFormatRefused = 32,
};

// Notification code of a capture block that was filled.
constexpr int SoundBlockFilled = 960;

// Microseconds of sound in a number of bytes of the format.
constexpr int64_t soundDurationUs(int64_t bytes)
{
    return bytes * 1000000 / (int64_t(SoundRate) * SoundChannels * SoundBytesPerFrame);
}

} // namespace zr8
