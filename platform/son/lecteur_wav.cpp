/*
 * Parses the bytes of a WAV file into a format and its frames, and plays them on a thread. play
 * stops the previous sound, then reads and parses on the caller's thread, so a bad file shows in
 * its result. The device is opened later, in run, so a failure there shows only in finished not
 * rising. stop joins the old thread before play clears stop_ again; otherwise that thread could
 * miss its stop request.
 */
#include "platform/son/lecteur_wav.h"

#include <cstdlib>
#include <cstring>

#include <alsa/asoundlib.h>

#include "platform/fichier_octets.h"

namespace zr8 {

namespace {

constexpr int WaitStepMs = 50;
constexpr unsigned LatencyUs = 200000;
constexpr uint16_t FormatPcm = 1;

uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t le16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

void silentErrors(const char*, int, const char*, int, const char*, ...) {}

// An open playback device in the sound's format, closed on destruction.
struct Device {
    snd_pcm_t* pcm = nullptr;
    ~Device()
    {
        if (pcm)
            snd_pcm_close(pcm);
    }
    bool open(const std::string& name, const SonWav& son)
    {
        snd_lib_error_set_handler(silentErrors);
        if (snd_pcm_open(&pcm, name.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
            // The destructor closes whatever pcm holds, so it must be null after a failed open.
            pcm = nullptr;
            return false;
        }
        const snd_pcm_format_t format = son.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
        // The 1 lets ALSA resample a rate the hardware lacks. On failure the device stays open
        // until the destructor closes it.
        return snd_pcm_set_params(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, son.channels, son.rate, 1, LatencyUs) >= 0;
    }
};

} // namespace

std::optional<SonWav> parseWav(std::span<const uint8_t> o)
{
    if (o.size() < 12 || std::memcmp(o.data(), "RIFF", 4) != 0 || std::memcmp(o.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    SonWav son;
    bool format = false;
    // Each chunk is a 4-byte name, a 4-byte size and its content. Requiring all 8 header bytes
    // also keeps the subtraction for disponible from wrapping.
    for (std::size_t p = 12; p + 8 <= o.size();) {
        const uint32_t taille = le32(o.data() + p + 4);
        const std::size_t debut = p + 8;
        const std::size_t disponible = o.size() - debut;
        if (std::memcmp(o.data() + p, "fmt ", 4) == 0) {
            if (taille < 16 || disponible < 16 || le16(o.data() + debut) != FormatPcm)
                return std::nullopt;
            son.channels = le16(o.data() + debut + 2);
            son.rate = le32(o.data() + debut + 4);
            son.bitsPerSample = le16(o.data() + debut + 14);
            format = (son.channels == 1 || son.channels == 2) && (son.bitsPerSample == 8 || son.bitsPerSample == 16) &&
                     son.rate >= 1000 && son.rate <= 192000;
            if (!format)
                return std::nullopt;
        } else if (std::memcmp(o.data() + p, "data", 4) == 0) {
            // Before a format is known the frame size would be 0, and the modulo below would
            // divide by it.
            if (!format)
                return std::nullopt;
            const std::size_t trame = son.channels * son.bitsPerSample / 8;
            // A size beyond the end of the file is cut to what is there, then to whole frames:
            // 1,003 bytes of 16-bit stereo become 1,000.
            std::size_t n = std::min<std::size_t>(taille, disponible);
            n -= n % trame;
            son.samples.assign(o.begin() + debut, o.begin() + debut + n);
            return son;
        }
        if (taille > disponible)
            return std::nullopt;
        // Content of odd length is followed by a padding byte: 5 bytes starting at 20 put the next
        // chunk at 26.
        p = debut + taille + (taille & 1);
    }
    return std::nullopt;
}

std::string alarmSoundDevice()
{
    const char* device = std::getenv("ZR8_SOUND_DEVICE");
    return device && *device ? device : "default";
}

bool WavPlayer::play(const std::filesystem::path& fichier)
{
    stop();
    const auto octets = readFileBytes(fichier);
    if (!octets)
        return false;
    auto son = parseWav(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(octets->data()), octets->size()));
    if (!son)
        return false;
    stop_ = false;
    // Set before the thread exists, so it cannot overwrite the false that run stores at its end.
    playing_ = true;
    ++started_;
    thread_ = std::thread([this, s = std::move(*son)]() mutable { run(std::move(s)); });
    return true;
}

void WavPlayer::stop()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    playing_ = false;
}

void WavPlayer::run(SonWav son)
{
    Device device;
    if (device.open(device_, son)) {
        const std::size_t trame = son.channels * son.bitsPerSample / 8;
        const snd_pcm_uframes_t total = son.samples.size() / trame;
        snd_pcm_uframes_t fait = 0;
        while (!stop_ && fait < total) {
            // The device does not block: when its buffer is full this gives -EAGAIN, and the short
            // wait lets the loop look at stop_ again.
            const snd_pcm_sframes_t n = snd_pcm_writei(device.pcm, son.samples.data() + fait * trame, total - fait);
            if (n == -EAGAIN)
                snd_pcm_wait(device.pcm, WaitStepMs);
            else if (n < 0 && snd_pcm_recover(device.pcm, static_cast<int>(n), 1) < 0)
                break;
            else if (n > 0)
                fait += static_cast<snd_pcm_uframes_t>(n);
        }
        if (fait == total) {
            // Back to blocking mode, so that the drain waits until the buffered samples have been
            // played; closing at once would cut them off.
            snd_pcm_nonblock(device.pcm, 0);
            snd_pcm_drain(device.pcm);
            ++finished_;
        }
    }
    playing_ = false;
}

} // namespace zr8
