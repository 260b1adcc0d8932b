/*
 * Runs one ALSA capture on a thread that gathers samples into a single reused block and hands it
 * to the handler once it is full and due. open prepares the device on the caller's thread, so
 * failures come back as its result, and the new thread then owns the device. close sets stop_
 * under the mutex, wakes the pacing wait and joins, so it must not be called from the handler.
 */
#include "platform/son/capture_son.h"

#include <memory>
#include <vector>

#include "platform/son/pcm_alsa.h"

namespace zr8 {

namespace {

using Steady = std::chrono::steady_clock;

constexpr unsigned DeviceLatencyMs = 250;
constexpr int PollMs = 50; // longest wait for data before the stop request is looked at
constexpr auto RetryAfterFailure = std::chrono::milliseconds(50);

// Reads what the device has into block behind filled; false on a failure ALSA cannot recover.
bool readAvailable(snd_pcm_t* pcm, std::vector<uint8_t>& block, std::size_t& filled)
{
    int ready = snd_pcm_wait(pcm, PollMs);
    if (ready == 0)
        return true;
    if (ready > 0) {
        // Asks for no more than the rest of the block; further frames wait in the device for the
        // next round.
        const snd_pcm_uframes_t frames = (block.size() - filled) / SoundBytesPerFrame;
        const snd_pcm_sframes_t got = snd_pcm_readi(pcm, block.data() + filled, frames);
        if (got >= 0) {
            filled += std::size_t(got) * SoundBytesPerFrame;
            return true;
        }
        // A failed read is handled like a failed wait: -EAGAIN only means no data yet.
        ready = int(got);
    }
    if (ready == -EAGAIN)
        return true;
    // Overrun or suspend: prepare again and restart the stream.
    return snd_pcm_recover(pcm, ready, 1) >= 0 && snd_pcm_start(pcm) >= 0;
}

} // namespace

SoundResult SoundCapture::open(const std::string& device, std::size_t blockBytes, BlockHandler onBlock)
{
    if (isOpen())
        return SoundBusy;
    if (blockBytes == 0 || blockBytes % SoundBytesPerFrame != 0 || !onBlock)
        return SoundBadParameter;
    auto pcm = std::make_unique<AlsaPcm>();
    const SoundResult result = pcm->open(device, SND_PCM_STREAM_CAPTURE, DeviceLatencyMs);
    if (result != SoundOk)
        return result;
    stop_ = false;
    thread_ = std::thread([this, pcm = pcm.release(), blockBytes, onBlock = std::move(onBlock)]() mutable {
        std::unique_ptr<AlsaPcm> owned(pcm);
        run(*owned, blockBytes, std::move(onBlock));
    });
    return SoundOk;
}

void SoundCapture::close()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

bool SoundCapture::stopRequested()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return stop_;
}

bool SoundCapture::waitUntil(Steady::time_point due)
{
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait_until(lock, due, [this] { return stop_; });
    return !stop_;
}

void SoundCapture::run(AlsaPcm& device, std::size_t blockBytes, BlockHandler onBlock)
{
    snd_pcm_t* pcm = device.handle();
    // A block of 1,600 bytes at 16,000 bytes a second lasts 100,000 µs.
    const auto blockDuration = std::chrono::microseconds(soundDurationUs(int64_t(blockBytes)));
    std::vector<uint8_t> block(blockBytes);
    std::size_t filled = 0;
    // Waiting does not start a prepared stream, so it is started before the first wait.
    snd_pcm_start(pcm);
    Steady::time_point due = Steady::now() + blockDuration;
    while (!stopRequested()) {
        if (!readAvailable(pcm, block, filled)) {
            waitUntil(Steady::now() + RetryAfterFailure);
            continue;
        }
        if (filled < blockBytes)
            continue;
        // The data stay intact: nothing is read into the block again until the handler has
        // returned.
        filled = 0;
        // A device behind real time by more than a block starts a new pace from now.
        if (Steady::now() > due + blockDuration)
            due = Steady::now();
        if (!waitUntil(due))
            break;
        // Advances by a fixed step instead of from now, so small delays do not add up.
        due += blockDuration;
        onBlock(SoundBlockFilled, block.data(), blockBytes);
    }
}

} // namespace zr8
