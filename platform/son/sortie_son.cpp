/*
 * Plays queued µ-law buffers in order on one thread and paces their completion by a clock. write
 * copies a buffer into queue_ and wakes the thread; next takes it, play decodes and writes it,
 * then run notifies and lowers inFlight_. The mutex guards queue_, stop_ and inFlight_, while due_
 * belongs to the thread once it runs. close joins that thread, so it must not be called from the
 * notification.
 */
#include "platform/son/sortie_son.h"

#include <cstdlib>
#include <memory>

#include "platform/son/mulaw.h"
#include "platform/son/pcm_alsa.h"

namespace zr8 {

namespace {

using SteadySortieSon = std::chrono::steady_clock;

constexpr unsigned DeviceLatencyMsSortieSon = 125; // one real-time chunk of 1,000 bytes
constexpr int PollMsSortieSon = 50;

} // namespace

std::string soundDevice()
{
    const char* device = std::getenv("ZR8_SOUND_DEVICE");
    return device && *device ? device : "default";
}

SoundResult SoundOutput::open(const std::string& device, unsigned rate, unsigned channels, Notification notification)
{
    if (isOpen())
        return SoundBusy;
    if (!notification || rate == 0 || channels == 0)
        return SoundBadParameter;
    auto pcm = std::make_unique<AlsaPcm>();
    const SoundResult result = pcm->open(device, SND_PCM_STREAM_PLAYBACK, DeviceLatencyMsSortieSon, rate, channels);
    if (result != SoundOk)
        return result;
    rate_ = rate;
    channels_ = channels;
    notification_ = std::move(notification);
    stop_ = false;
    queue_.clear();
    due_ = SteadySortieSon::now();
    thread_ = std::thread([this, p = pcm.release()] {
        std::unique_ptr<AlsaPcm> owned(p);
        run(*owned);
    });
    return SoundOk;
}

SoundResult SoundOutput::write(const uint8_t* mulaw, std::size_t n, std::uintptr_t tag)
{
    if (!isOpen() || (n > 0 && !mulaw))
        return SoundBadParameter;
    // Copied before the lock is taken, so a large buffer does not hold up the output thread.
    Tampon t{std::vector<uint8_t>(mulaw, mulaw + n), tag};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(t));
        ++inFlight_;
    }
    wake_.notify_all();
    return SoundOk;
}

void SoundOutput::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The buffer being played is no longer in queue_, so it stays counted and is still reported:
    // with one playing and three queued, 4 becomes 1.
    inFlight_ -= queue_.size();
    queue_.clear();
}

std::size_t SoundOutput::pending()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return inFlight_;
}

void SoundOutput::close()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        queue_.clear();
        inFlight_ = 0;
    }
    wake_.notify_all();
    thread_.join();
    notification_ = nullptr;
}

bool SoundOutput::next(Tampon& tampon)
{
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_)
        return false;
    tampon = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

bool SoundOutput::waitUntil(SteadySortieSon::time_point due)
{
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait_until(lock, due, [this] { return stop_; });
    return !stop_;
}

// Writes the buffer's samples to the device, then waits until the device has only about one
// chunk of it left to play. False when asked to stop.
bool SoundOutput::play(AlsaPcm& device, const Tampon& tampon)
{
    snd_pcm_t* pcm = device.handle();
    std::vector<int16_t> samples(tampon.octets.size());
    decodeMulaw(tampon.octets.data(), samples.size(), samples.data());
    // One byte is one sample, and only whole frames are written: 1,001 bytes over two channels
    // make 500 frames.
    const snd_pcm_uframes_t total = samples.size() / channels_;
    snd_pcm_uframes_t done = 0;
    while (done < total) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_)
                return false;
        }
        const snd_pcm_sframes_t n = snd_pcm_writei(pcm, samples.data() + done * channels_, total - done);
        if (n == -EAGAIN)
            snd_pcm_wait(pcm, PollMsSortieSon);
        else if (n < 0 && snd_pcm_recover(pcm, static_cast<int>(n), 1) < 0)
            break; // a device that failed for good: the buffer is lost, still reported
        else if (n > 0)
            done += static_cast<snd_pcm_uframes_t>(n);
    }
    const auto now = SteadySortieSon::now();
    // due_ is when the sound written so far should end. If that is more than 125 ms ago the output
    // has been idle, and the pace restarts from now instead of rushing later buffers to catch up.
    if (due_ < now - std::chrono::milliseconds(DeviceLatencyMsSortieSon))
        due_ = now;
    // At 8,000 samples a second in mono, 1,000 bytes add 125 ms. After an idle spell the first
    // such buffer is therefore released at once, and one written right behind it 125 ms later.
    due_ += std::chrono::microseconds(int64_t(total) * 1000000 / rate_);
    return waitUntil(due_ - std::chrono::milliseconds(DeviceLatencyMsSortieSon));
}

void SoundOutput::run(AlsaPcm& pcm)
{
    Tampon tampon;
    while (next(tampon)) {
        if (!play(pcm, tampon))
            break;
        // Called without the mutex, so the notification may itself call write, reset or pending;
        // its own buffer still counts as pending at that moment.
        notification_(SoundBufferDone, tampon.tag);
        std::lock_guard<std::mutex> lock(mutex_);
        --inFlight_;
    }
}

} // namespace zr8
