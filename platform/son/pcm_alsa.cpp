/*
 * Opens and closes a non-blocking ALSA device and turns negative ALSA errors into the sound
 * layer's codes. open first closes the device held before, and each failure leaves pcm_ null, so
 * handle gives either a configured device or null.
 */
#include "platform/son/pcm_alsa.h"

#include <cerrno>
#include <cstdarg>
#include <mutex>

namespace zr8 {

namespace {

void silentAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsaOnce()
{
    static std::once_flag once;
    // The handler is process-wide; call_once keeps concurrent opens from setting it twice.
    std::call_once(once, [] { snd_lib_error_set_handler(silentAlsaErrors); });
}

} // namespace

SoundResult soundResultOf(int alsaError)
{
    switch (-alsaError) {
    case EBUSY:
    case EAGAIN:
        return SoundBusy;
    case ENOMEM:
        return SoundNoMemory;
    case EINVAL:
        return SoundFormatRefused;
    default:
        return SoundNoDevice;
    }
}

SoundResult AlsaPcm::open(const std::string& device, snd_pcm_stream_t direction, unsigned latencyMs,
                          unsigned rate, unsigned channels)
{
    close();
    if (device.empty())
        return SoundBadParameter;
    silenceAlsaOnce();
    int result = snd_pcm_open(&pcm_, device.c_str(), direction, SND_PCM_NONBLOCK);
    if (result < 0) {
        pcm_ = nullptr;
        return soundResultOf(result);
    }
    // ALSA takes microseconds here, so 250 ms becomes 250,000; the 1 allows resampling.
    result = snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, channels, rate, 1, latencyMs * 1000);
    if (result < 0) {
        close();
        return result == -EINVAL ? SoundFormatRefused : soundResultOf(result);
    }
    return SoundOk;
}

void AlsaPcm::close()
{
    if (pcm_)
        snd_pcm_close(pcm_);
    pcm_ = nullptr;
}

} // namespace zr8
