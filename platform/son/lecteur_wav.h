#pragma once
// Plays a WAV file (PCM, 8 or 16 bits, mono or stereo) on an ALSA device without waiting for it,
// as the alarm sound messages do: a new sound stops the one still playing. The device name is
// the caller's setting; tests use ALSA's "null" device.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace zr8 {

struct SonWav {
    unsigned rate = 0;
    unsigned channels = 0;
    unsigned bitsPerSample = 0; // 8 (unsigned) or 16 (signed little-endian)
    std::vector<uint8_t> samples; // whole frames only
};

// The PCM sound of a RIFF/WAVE file's bytes; none for anything else or a truncated header.
std::optional<SonWav> parseWav(std::span<const uint8_t> octets);

// The device name of the alarm sounds: $ZR8_SOUND_DEVICE, else ALSA's "default".
std::string alarmSoundDevice();

class WavPlayer {
public:
    explicit WavPlayer(std::string device) : device_(std::move(device)) {}
    ~WavPlayer() { stop(); }
    WavPlayer(const WavPlayer&) = delete;
    WavPlayer& operator=(const WavPlayer&) = delete;

    // Stops the sound that plays, then starts this file on a thread of its own. False (and
    // nothing plays) when the file cannot be read or is not a PCM WAV file.
    bool play(const std::filesystem::path& fichier);
    // Stops the sound and waits for its thread (a short bounded wait on the device).
    void stop();
    // True while a sound plays.
    bool playing() const { return playing_.load(); }
    // Sounds started and sounds that played to their end on the device.
    int started() const { return started_.load(); }
    int finished() const { return finished_.load(); }

private:
    void run(SonWav son);

    std::string device_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> playing_{false};
    std::atomic<int> started_{0};
    std::atomic<int> finished_{0};
};

} // namespace zr8
