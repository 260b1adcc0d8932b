// The µ-law tables against ffmpeg's pcm_mulaw, and the sound outputs on ALSA's "null" device.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "tests/support/temp_folder.h"
#include "platform/son/mulaw.h"
#include "platform/son/sortie_son.h"

namespace fs = std::filesystem;
using namespace zr8;

namespace {

// Each char is converted to uint8_t on the way, so a byte FF becomes 255 and not a negative
// number.
std::vector<uint8_t> litFichier(const fs::path& p)
{
    const std::string o = test::readFile(p);
    return {o.begin(), o.end()};
}

} // namespace

TEST(Mulaw, DecodesEveryCodeAsFfmpeg)
{
    test::TempFolder d;
    // The codes are written in order, so the sample for code i comes back at bytes 2i and 2i+1.
    std::vector<uint8_t> codes(256);
    for (int i = 0; i < 256; ++i)
        codes[std::size_t(i)] = uint8_t(i);
    // The stream is a temporary: it is closed at the end of this statement, which puts the bytes
    // in the file before ffmpeg opens it.
    std::ofstream(d / "codes.ul", std::ios::binary).write(reinterpret_cast<const char*>(codes.data()), 256);
    ASSERT_TRUE(codec_test::Ffmpeg({"-f", "mulaw", "-ar", "8000", "-ac", "1", "-i", (d / "codes.ul").string(), "-f", "s16le",
                        (d / "codes.s16").string()}));
    const auto pcm = litFichier(d / "codes.s16");
    ASSERT_EQ(pcm.size(), 512u);
    for (int i = 0; i < 256; ++i) {
        // Low byte first, then the cast restores the sign: bytes 84 82 make 0x8284, which is
        // -32124.
        const int16_t attendu = int16_t(pcm[std::size_t(2 * i)] | (pcm[std::size_t(2 * i + 1)] << 8));
        EXPECT_EQ(decodeMulaw(uint8_t(i)), attendu) << "code " << i;
    }
}

TEST(Mulaw, EncodesASweepAsFfmpeg)
{
    test::TempFolder d;
    std::vector<int16_t> balayage;
    // The counter is an int because an int16_t could never pass 32767, and the loop would not end.
    for (int v = -32768; v <= 32767; ++v)
        balayage.push_back(int16_t(v));
    // The samples are written in the host's byte order and read as s16le, so this holds on
    // little-endian machines.
    std::ofstream(d / "sweep.s16", std::ios::binary)
        .write(reinterpret_cast<const char*>(balayage.data()), std::streamsize(balayage.size() * 2));
    ASSERT_TRUE(codec_test::Ffmpeg({"-f", "s16le", "-ar", "8000", "-ac", "1", "-i", (d / "sweep.s16").string(), "-f", "mulaw",
                        (d / "sweep.ul").string()}));
    const auto ul = litFichier(d / "sweep.ul");
    ASSERT_EQ(ul.size(), balayage.size());
    int differences = 0;
    // The count rises on a mismatch only, since && stops before it otherwise. The first nine
    // mismatches are printed, and all are counted for the check below.
    for (std::size_t i = 0; i < ul.size(); ++i)
        if (encodeMulaw(balayage[i]) != ul[i] && ++differences < 10)
            ADD_FAILURE() << "sample " << balayage[i] << ": " << int(encodeMulaw(balayage[i])) << " vs " << int(ul[i]);
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(encodeMulaw(0), 0xFF);
}

namespace {

// The completions of one output, in arrival order.
struct Completions {
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::pair<int, std::uintptr_t>> recues;

    // The callback keeps a pointer to this object, which must therefore stay where it is while the
    // output can still notify.
    SoundOutput::Notification notification()
    {
        return [this](int code, std::uintptr_t tag) {
            std::lock_guard<std::mutex> l(m);
            recues.emplace_back(code, tag);
            cv.notify_all();
        };
    }
    // Returns at once when n completions are already there, and false after 10 s without them.
    bool attend(std::size_t n)
    {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::seconds(10), [&] { return recues.size() >= n; });
    }
};

} // namespace

TEST(SoundOutput, SixteenOutputsOnNullEachGetOnlyTheirOwnCompletionsInOrder)
{
    std::vector<SoundOutput> sorties(16);
    // Built at its final size and never resized: a mutex cannot be moved, and the callbacks hold
    // the addresses of the elements.
    std::vector<Completions> completions(16);
    for (std::size_t n = 0; n < 16; ++n)
        ASSERT_EQ(sorties[n].open("null", SoundRate, SoundChannels, completions[n].notification()), SoundOk);
    // One byte per sample: 80 samples last 10 ms at 8000 Hz.
    const std::vector<uint8_t> son(80, 0xFF); // 10 ms each
    // All the writes are made before the first wait, so the sixteen outputs have work at the same
    // time. The tag n * 100 + k names output and buffer: 702 is the third buffer of output 7, and
    // would stand out in another output's list.
    for (std::size_t n = 0; n < 16; ++n)
        for (std::uintptr_t k = 0; k < 3; ++k)
            ASSERT_EQ(sorties[n].write(son.data(), son.size(), n * 100 + k), SoundOk);
    for (std::size_t n = 0; n < 16; ++n) {
        ASSERT_TRUE(completions[n].attend(3));
        std::lock_guard<std::mutex> l(completions[n].m);
        ASSERT_EQ(completions[n].recues.size(), 3u);
        for (std::uintptr_t k = 0; k < 3; ++k)
            EXPECT_EQ(completions[n].recues[k], std::make_pair(SoundBufferDone, n * 100 + k));
    }
}

TEST(SoundOutput, MissingDeviceGivesCodeTwoAndWritesDoNothing)
{
    SoundOutput sortie;
    Completions c;
    EXPECT_EQ(sortie.open("zr8_absent", SoundRate, SoundChannels, c.notification()), SoundNoDevice);
    const uint8_t octet = 0xFF;
    // The failed open leaves the output closed, so even a valid byte is refused.
    EXPECT_EQ(sortie.write(&octet, 1, 1), SoundBadParameter);
    EXPECT_FALSE(sortie.isOpen());
}

TEST(SoundOutput, FilePluginReceivesTheDecodedSamplesAndTheCopyIsTaken)
{
    test::TempFolder d;
    const fs::path fichier = d / "out.raw";
    std::vector<uint8_t> son(800);
    // 7 is odd, so 256 successive values of i go through all 256 codes; the 800 samples hold each
    // code at least three times.
    for (std::size_t i = 0; i < son.size(); ++i)
        son[i] = uint8_t(i * 7);
    {
        // The scope ends the output before the file is read back.
        SoundOutput sortie;
        Completions c;
        ASSERT_EQ(sortie.open("file:FILE=" + fichier.string() + ",FORMAT=raw", SoundRate, SoundChannels,
                              c.notification()),
                  SoundOk);
        ASSERT_EQ(sortie.write(son.data(), 400, 1), SoundOk);
        // The second half goes through a buffer of its own, so that it can be overwritten below
        // while son stays intact for the comparison. Had write() kept the pointer, zeros could
        // turn up from sample 400 on.
        std::vector<uint8_t> reecrit(son.begin() + 400, son.end());
        ASSERT_EQ(sortie.write(reecrit.data(), reecrit.size(), 2), SoundOk);
        std::fill(reecrit.begin(), reecrit.end(), 0); // the caller rewrites its buffer at once
        ASSERT_TRUE(c.attend(2));
    }
    const auto brut = litFichier(fichier);
    // Each µ-law byte becomes a 16-bit sample, so at least 1600 bytes are due. The file may be
    // longer; only the first 800 samples are compared.
    ASSERT_GE(brut.size(), son.size() * 2);
    for (std::size_t i = 0; i < son.size(); ++i)
        ASSERT_EQ(int16_t(brut[2 * i] | (brut[2 * i + 1] << 8)), decodeMulaw(son[i])) << "sample " << i;
}
