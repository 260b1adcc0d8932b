#pragma once
// One sound output over ALSA fed with µ-law buffers, as a wave output is: each queued buffer is
// copied (its caller may rewrite it at once), decoded to 16-bit and written on the output's own
// thread, then reported done (SoundBufferDone) to the output's notification with the caller's
// tag. The device buffer holds about one chunk, so the completions pace the caller; a device
// that takes sound faster than real time (ALSA's "null") is paced by the clock.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/son/format_son.h"

namespace zr8 {

class AlsaPcm;

// Notification code of an output buffer that was played.
constexpr int SoundBufferDone = 957;

// The sound device of the viewer's outputs and capture: $ZR8_SOUND_DEVICE, else "default".
std::string soundDevice();

class SoundOutput {
public:
    // Called on the output's thread, in the order the buffers were queued.
    using Notification = std::function<void(int code, std::uintptr_t tag)>;

    SoundOutput() = default;
    ~SoundOutput() { close(); }
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Opens device at rate samples a second over channels; SoundOk or the failure's code.
    // An output already open: SoundBusy.
    SoundResult open(const std::string& device, unsigned rate, unsigned channels, Notification notification);
    // Queues a copy of n µ-law bytes (0 queues an empty buffer); SoundOk, or SoundBadParameter
    // when the output is not open.
    SoundResult write(const uint8_t* mulaw, std::size_t n, std::uintptr_t tag);
    // Drops the buffers not yet written; they are not reported.
    void reset();
    // Stops the thread and closes the device; no notification comes once it returns.
    void close();
    bool isOpen() const { return thread_.joinable(); }
    // Buffers queued and not yet reported done.
    std::size_t pending();

private:
    struct Tampon {
        std::vector<uint8_t> octets;
        std::uintptr_t tag = 0;
    };
    void run(AlsaPcm& pcm);
    bool next(Tampon& tampon);
    bool play(AlsaPcm& pcm, const Tampon& tampon);
    bool waitUntil(std::chrono::steady_clock::time_point due);

    unsigned rate_ = SoundRate;
    unsigned channels_ = SoundChannels;
    Notification notification_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Tampon> queue_;
    bool stop_ = false;
    std::size_t inFlight_ = 0; // queued, or taken and not yet reported
    std::chrono::steady_clock::time_point due_{};
};

} // namespace zr8
