// The build tree's cache of ffmpeg's outputs, with the real ffmpeg: a run is made once for the
// same arguments over the same inputs, and only runs whose inputs and output are all known files
// or lavfi sources are kept.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/process.h"
#include "support/ffmpeg/cache_ffmpeg.h"
#include "support/temp_folder.h"

using namespace codec_test;
namespace fs = std::filesystem;

namespace {

using Arguments = std::vector<std::string>;

// Gives each test a cache of its own inside a temporary folder, so that launch counts start from
// zero whatever the build tree already keeps. Tests call Fait and then compare the number of
// launches with the number of files in the cache.
class CacheFfmpeg : public ::testing::Test {
protected:
    // Runs the real ffmpeg and counts its runs.
    LanceurFfmpeg Lanceur()
    {
        // Captures the fixture to count, so the launcher must not outlive the test.
        return [this](const Arguments& arguments) {
            ++lancements;
            Arguments tout{"-hide_banner", "-v", "error", "-y"};
            tout.insert(tout.end(), arguments.begin(), arguments.end());
            zr8::ChildProgram ffmpeg(*zr8::findProgram("ffmpeg"), tout);
            return ffmpeg.wait() == 0;
        };
    }
    bool Fait(const Arguments& arguments) { return FfmpegEnCache(arguments, cache, Lanceur()); }
    static Arguments Mire(const fs::path& sortie, const char* codec = "mjpeg")
    {
        // The container stays mjpeg whatever the codec, so two calls with different codecs differ
        // in one argument only.
        return {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25", "-frames:v", "3", "-c:v", codec, "-f", "mjpeg",
                sortie.string()};
    }
    std::size_t FichiersCache() const
    {
        // The cache folder does not exist before the first kept run; the error code turns that
        // into a count of 0 instead of an exception.
        std::error_code ec;
        std::size_t n = 0;
        for (auto it = fs::directory_iterator(cache, ec); !ec && it != fs::directory_iterator(); ++it)
            ++n;
        return n;
    }

    zr8::test::TempFolder dossier;
    // Built from the folder above, which must therefore be declared first.
    const fs::path cache = dossier / "cache";
    // Atomic because one test launches from several threads.
    std::atomic<int> lancements{0};
};

// Both outputs end in .mjpeg and their paths are not in the key, so the second call finds the
// first one's file.
TEST_F(CacheFfmpeg, TheSameTestPatternIsEncodedOnceAndCopiedToEveryOutput)
{
    ASSERT_TRUE(Fait(Mire(dossier / "a.mjpeg")));
    ASSERT_TRUE(Fait(Mire(dossier / "b.mjpeg")));
    EXPECT_EQ(lancements, 1);
    const std::string a = zr8::test::readFile(dossier / "a.mjpeg");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(zr8::test::readFile(dossier / "b.mjpeg"), a);

    // The output is a copy, so spoiling it leaves the kept file intact and the next call restores
    // it without a launch.
    zr8::test::writeFile(dossier / "a.mjpeg", "changed by the test");
    ASSERT_TRUE(Fait(Mire(dossier / "a.mjpeg")));
    EXPECT_EQ(zr8::test::readFile(dossier / "a.mjpeg"), a) << "an output the test changed is written again";
    EXPECT_EQ(lancements, 1);
    EXPECT_EQ(FichiersCache(), 1u);
}

TEST_F(CacheFfmpeg, AnInputFileIsKnownByItsBytesNotItsPath)
{
    const fs::path flux = dossier / "flux.mjpeg";
    ASSERT_TRUE(Fait(Mire(flux)));
    const Arguments decode{"-i", flux.string(), "-f", "rawvideo", "-pix_fmt", "gray", (dossier / "y.raw").string()};
    ASSERT_TRUE(Fait(decode));
    ASSERT_TRUE(Fait(decode));
    // One launch for the encoding and one for the first decoding; the second decoding is a copy.
    EXPECT_EQ(lancements, 2);
    const std::string avant = zr8::test::readFile(dossier / "y.raw");
    // Gray takes one byte a pixel: 3 pictures of 64 x 48 make 9216 bytes.
    EXPECT_EQ(avant.size(), 3u * 64 * 48);

    fs::copy_file(flux, dossier / "ailleurs.mjpeg");
    ASSERT_TRUE(Fait({"-i", (dossier / "ailleurs.mjpeg").string(), "-f", "rawvideo", "-pix_fmt", "gray",
                      (dossier / "z.raw").string()}));
    EXPECT_EQ(lancements, 2) << "the same bytes under another name";

    // Puts a white picture at the path of the first stream. This encoding is the third launch, and
    // decoding the changed bytes is the fourth.
    ASSERT_TRUE(Fait({"-f", "lavfi", "-i", "color=c=white:s=64x48:r=25", "-frames:v", "3", "-c:v", "mjpeg", "-f",
                      "mjpeg", flux.string()}));
    ASSERT_TRUE(Fait(decode));
    EXPECT_EQ(lancements, 4) << "other bytes under the same name";
    EXPECT_NE(zr8::test::readFile(dossier / "y.raw"), avant);
}

// Each case meets a different refusal in CleFfmpeg: the first three through the form of the
// output, the others while the arguments are read or, with no input, after them.
TEST_F(CacheFfmpeg, RunsOutsideWhatTheKeyKnowsAreNeverKept)
{
    const std::string script = (dossier / "filtre.txt").string();
    // The script's text would change the picture while the key saw only its path, so an existing
    // file named outside "-i" rules the key out.
    zr8::test::writeFile(script, "null");
    const std::string mire = "testsrc2=size=64x48:rate=25";
    const std::string fichier = (dossier / "x.mjpeg").string();
    const struct {
        const char* cas;
        Arguments arguments;
    } cas[] = {
        {"standard output", {"-f", "lavfi", "-i", mire, "-f", "mjpeg", "-"}},
        {"a pipe", {"-f", "lavfi", "-i", mire, "-f", "mjpeg", "pipe:1"}},
        {"a stream", {"-re", "-f", "lavfi", "-i", mire, "-f", "mpegts", "udp://127.0.0.1:9"}},
        {"another file named", {"-f", "lavfi", "-i", mire, "-filter_script:v", script, fichier}},
        {"a missing input", {"-i", (dossier / "absent.mjpeg").string(), fichier}},
        {"no input", {"-f", "mjpeg", fichier}},
    };
    for (const auto& c : cas)
        EXPECT_FALSE(CleFfmpeg(c.arguments)) << c.cas;
    EXPECT_TRUE(CleFfmpeg(Mire(fichier)));
    // The codec is the only difference here, and below it is the extension.
    EXPECT_NE(CleFfmpeg(Mire(fichier)), CleFfmpeg(Mire(fichier, "mpeg4"))) << "every argument counts";
    EXPECT_NE(CleFfmpeg(Mire(fichier)), CleFfmpeg(Mire(dossier / "x.jpg"))) << "the output's extension counts";
}

// A failure is not remembered: the second call launches ffmpeg again. The cache folder itself may
// exist by then, but it must hold no partial file.
TEST_F(CacheFfmpeg, AFailedRunLeavesNothingInTheCache)
{
    EXPECT_FALSE(Fait(Mire(dossier / "a.mjpeg", "no-such-codec")));
    EXPECT_FALSE(Fait(Mire(dossier / "a.mjpeg", "no-such-codec")));
    EXPECT_EQ(lancements, 2);
    EXPECT_EQ(FichiersCache(), 0u);
    EXPECT_FALSE(fs::exists(dossier / "a.mjpeg"));
}

// Test programs run side by side: each makes its own file and renames it into place whole.
TEST_F(CacheFfmpeg, RunsAtTheSameTimeEachGetTheWholeOutput)
{
    ASSERT_TRUE(Fait(Mire(dossier / "reference.mjpeg")));
    const std::string reference = zr8::test::readFile(dossier / "reference.mjpeg");
    // The reference run filled the cache; emptying it makes the threads start without a kept file.
    fs::remove_all(cache);
    std::vector<std::thread> fils;
    std::atomic<int> reussis{0};
    // The index is captured by value since the loop goes on changing it; what is captured by
    // reference lives past the joins.
    for (int i = 0; i < 4; ++i)
        fils.emplace_back([&, i] { reussis += Fait(Mire(dossier / (std::to_string(i) + ".mjpeg"))); });
    for (auto& f : fils)
        f.join();
    // The number of launches is not checked, as it depends on how many threads find the file
    // missing before one has renamed its own.
    EXPECT_EQ(reussis, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(zr8::test::readFile(dossier / (std::to_string(i) + ".mjpeg")), reference) << i;
    // Later renames replace the same name, and no temporary file may remain beside it.
    EXPECT_EQ(FichiersCache(), 1u);
}

} // namespace
