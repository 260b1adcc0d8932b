/*
 * Runs ffmpeg on its generated test pattern and keeps the encoded results in the cache folder.
 * Both entry points fix the size and 250 pictures at 25 per second, then share one encoding
 * helper; one returns the bytes, the other the path, and each returns an empty value when encoding
 * fails.
 */
#include "flux_bench.h"

using namespace codec_test;

namespace {

const std::filesystem::path Cache = ZR8_BENCH_CACHE;

bool Encode(const std::filesystem::path& sortie, const char* taille, int images, const std::vector<std::string>& codec,
            const std::string& format)
{
    std::vector<std::string> a{"-f", "lavfi", "-i", std::string("testsrc2=size=") + taille + ":rate=25", "-vf",
                               "noise=alls=12:allf=t", "-frames:v", std::to_string(images), "-threads", "2"};
    // The codec arguments come after the input because ffmpeg applies options to the file that
    // follows them.
    a.insert(a.end(), codec.begin(), codec.end());
    a.insert(a.end(), {"-f", format, sortie.string()});
    return FfmpegUneFois(a, sortie); // two benchmarks may fill the cache at once
}

} // namespace

Octets FluxCamera(const char* nom, const std::vector<std::string>& codec, const std::string& format)
{
    const auto chemin = Cache / nom;
    return Encode(chemin, "1280x720", 250, codec, format) ? Lit(chemin) : Octets{};
}

std::filesystem::path FluxH264_1080p()
{
    const auto chemin = Cache / "camera1080.h264";
    const std::vector<std::string> x264{"-c:v", "libx264", "-preset", "veryfast", "-bf", "0", "-g", "25",
                                        "-b:v", "6M", "-pix_fmt", "yuv420p"};
    return Encode(chemin, "1920x1080", 250, x264, "h264") ? chemin : std::filesystem::path{};
}
