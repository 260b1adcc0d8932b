// The ALSA capture on ALSA's "null" device, which delivers silence as fast as it is read.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/son/capture_son.h"

using namespace std::chrono_literals;

namespace {

// Blocks reported by a capture, kept for the test.
class Blocs {
public:
    // The handler keeps a pointer to this object, so the object must outlive the capture: the
    // tests declare their Blocs before the SoundCapture, which is then destroyed first.
    zr8::SoundCapture::BlockHandler Recepteur()
    {
        return [this](int code, const uint8_t* bloc, std::size_t taille) {
            std::lock_guard<std::mutex> verrou(mutex_);
            codes_.push_back(code);
            tailles_.push_back(taille);
            for (std::size_t i = 0; i < taille; ++i)
                nonNuls_ += bloc[i] != 0;
            signal_.notify_all();
        };
    }
    // Waits at most 10 s for n blocks.
    bool Attend(std::size_t n)
    {
        std::unique_lock<std::mutex> verrou(mutex_);
        // The predicate covers blocks that came before the wait as well as spurious wake-ups. The
        // result is false when the 10 s run out.
        return signal_.wait_for(verrou, 10s, [&] { return codes_.size() >= n; });
    }
    std::size_t Nombre()
    {
        std::lock_guard<std::mutex> verrou(mutex_);
        return codes_.size();
    }
    // These fields are public and carry no lock of their own: a test reads them directly only
    // after close(), when no more blocks arrive. While the capture runs, Nombre() and Attend() are
    // the way in.
    std::vector<int> codes_;
    std::vector<std::size_t> tailles_;
    std::size_t nonNuls_ = 0;

private:
    std::mutex mutex_;
    std::condition_variable signal_;
};

} // namespace

TEST(CaptureAudio, NullDeviceGivesSilentBlocksOfTheAskedSizePacedInRealTime)
{
    Blocs blocs;
    zr8::SoundCapture capture;
    // Taken before open(), so that the measured time covers eight whole blocks.
    const auto debut = std::chrono::steady_clock::now();
    // 400 bytes are 200 samples of 16 bits, which last 25 ms at 8000 samples per second.
    ASSERT_EQ(capture.open("null", 400, blocs.Recepteur()), zr8::SoundOk); // 25 ms a block
    ASSERT_TRUE(blocs.Attend(8));
    const auto ecoule = std::chrono::steady_clock::now() - debut;
    capture.close();
    EXPECT_GE(ecoule, 8 * 25ms) << "a device that delivers at once is paced at one block per block duration";
    // More than eight blocks may have arrived before close(), so the loop checks whatever was
    // received.
    for (std::size_t i = 0; i < blocs.codes_.size(); ++i) {
        EXPECT_EQ(blocs.codes_[i], zr8::SoundBlockFilled);
        EXPECT_EQ(blocs.tailles_[i], 400u);
    }
    EXPECT_EQ(blocs.nonNuls_, 0u);
}

TEST(CaptureAudio, NothingIsReportedOnceClosedAndAClosedCaptureCanBeClosedAgain)
{
    Blocs blocs;
    zr8::SoundCapture capture;
    // Closing a capture that was never opened must do no harm.
    capture.close();
    ASSERT_EQ(capture.open("null", 200, blocs.Recepteur()), zr8::SoundOk);
    ASSERT_TRUE(blocs.Attend(1));
    capture.close();
    EXPECT_FALSE(capture.isOpen());
    const std::size_t n = blocs.Nombre();
    // A block of 200 bytes lasts 12.5 ms, so a capture still running would add about four blocks
    // during this sleep.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(blocs.Nombre(), n);
    capture.close();
}

TEST(CaptureAudio, ASecondOpenKeepsTheFirstCapture)
{
    Blocs premiers;
    Blocs seconds;
    zr8::SoundCapture capture;
    ASSERT_EQ(capture.open("null", 200, premiers.Recepteur()), zr8::SoundOk);
    EXPECT_EQ(capture.open("null", 200, seconds.Recepteur()), zr8::SoundBusy);
    // Counted after the refused open, so the two further blocks prove that the first capture is
    // still delivering to its own handler.
    const std::size_t dejaLa = premiers.Nombre();
    EXPECT_TRUE(premiers.Attend(dejaLa + 2));
    capture.close();
    EXPECT_EQ(seconds.Nombre(), 0u);
}

TEST(CaptureAudio, RefusedOpensReportNothing)
{
    struct Cas {
        const char* peripherique;
        std::size_t taille;
        zr8::SoundResult attendu;
    };
    // The cases are an unknown device, an empty name, a size of zero and an odd size: 1999 bytes
    // would be 999 samples and half of another.
    const Cas cas[] = {
        {"zr8_aucun_peripherique", 2000, zr8::SoundNoDevice},
        {"", 2000, zr8::SoundBadParameter},
        {"null", 0, zr8::SoundBadParameter},
        {"null", 1999, zr8::SoundBadParameter}, // not whole 16-bit samples
    };
    for (const Cas& c : cas) {
        Blocs blocs;
        zr8::SoundCapture capture;
        EXPECT_EQ(capture.open(c.peripherique, c.taille, blocs.Recepteur()), c.attendu) << c.peripherique;
        EXPECT_FALSE(capture.isOpen());
        EXPECT_EQ(blocs.Nombre(), 0u);
    }
}
