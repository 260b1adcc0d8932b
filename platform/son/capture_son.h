#pragma once
// Capture of one sound input over ALSA in the suite's format (8,000 samples a second, mono,
// 16-bit), delivered in blocks of a fixed size on the capture's own thread. A device that
// delivers faster than real time (ALSA's "null") is paced at one block per block duration.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/son/format_son.h"

namespace zr8 {

class AlsaPcm;

class SoundCapture {
public:
    // Called on the capture's thread with SoundBlockFilled and each filled block; the block
    // is valid only during the call.
    using BlockHandler = std::function<void(int code, const uint8_t* block, std::size_t size)>;

    SoundCapture() = default;
    ~SoundCapture() { close(); }
    SoundCapture(const SoundCapture&) = delete;
    SoundCapture& operator=(const SoundCapture&) = delete;

    // Opens device and starts capturing blocks of blockBytes (a positive even count).
    // SoundOk, or the failure's code (nothing is then reported). A capture already open
    // stays as it is: SoundBusy.
    SoundResult open(const std::string& device, std::size_t blockBytes, BlockHandler onBlock);
    // Stops the capture and closes the device; no block is reported once it returns.
    // Closing a capture that is not open does nothing.
    void close();
    bool isOpen() const { return thread_.joinable(); }

private:
    void run(AlsaPcm& pcm, std::size_t blockBytes, BlockHandler onBlock);
    // Waits until the block's time has come (pacing); false when asked to stop.
    bool waitUntil(std::chrono::steady_clock::time_point due);
    bool stopRequested();

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
};

} // namespace zr8
