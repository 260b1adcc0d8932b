#pragma once
// Opening an ALSA device in the suite's sound format, with ALSA's errors turned into the
// sound layer's result codes. ALSA's own messages on the standard error stream are silenced.
#include <string>

#include <alsa/asoundlib.h>

#include "platform/son/format_son.h"

namespace zr8 {

// An open PCM, closed on destruction.
class AlsaPcm {
public:
    AlsaPcm() = default;
    ~AlsaPcm() { close(); }
    AlsaPcm(const AlsaPcm&) = delete;
    AlsaPcm& operator=(const AlsaPcm&) = delete;

    // Opens device without blocking (playback or capture) in the suite's sample format, at rate
    // over channels, with a device buffer of about latencyMs. SoundOk or the failure's code.
    SoundResult open(const std::string& device, snd_pcm_stream_t direction, unsigned latencyMs,
                     unsigned rate = SoundRate, unsigned channels = SoundChannels);
    void close();
    snd_pcm_t* handle() const { return pcm_; }

private:
    snd_pcm_t* pcm_ = nullptr;
};

// The result code of a negative ALSA error.
SoundResult soundResultOf(int alsaError);

} // namespace zr8
