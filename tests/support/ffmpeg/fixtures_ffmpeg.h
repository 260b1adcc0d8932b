#pragma once
// Streams and reference frames made by ffmpeg for the codec tests.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace codec_test {

using Octets = std::vector<uint8_t>;

// Runs ffmpeg with these arguments (after "-v error -y") and waits for it; true on exit 0. An
// output file made before from the same arguments and inputs is copied from the build tree's
// cache instead (cache_ffmpeg.h).
bool Ffmpeg(const std::vector<std::string>& arguments);

// Makes `fichier` with ffmpeg's `arguments` (the output given last is replaced) unless it is
// there; it appears whole to a program reading it meanwhile. true when it is there.
bool FfmpegUneFois(const std::vector<std::string>& arguments, const std::filesystem::path& fichier);

// A picture of a stream as ffprobe sees it: where its access unit starts, its type (I, P, B)
// and whether it is a key picture.
struct ImageSondee {
    int64_t position = 0;
    char type = '?';
    bool cle = false;
};
// The pictures of a stream in decoding order (ffprobe's frames sorted by position); empty when
// ffprobe failed.
std::vector<ImageSondee> ImagesSondees(const std::filesystem::path& flux);

// Encodes the lavfi test pattern of that size: images pictures, codec arguments given
// (e.g. {"-c:v", "libx264", "-bf", "0", "-g", "25"}), container format (h264, m4v, mjpeg).
bool EncodeMire(const std::filesystem::path& sortie, int largeur, int hauteur, int images,
                const std::vector<std::string>& codec, const std::string& format);

// ffmpeg's own decode of a stream: BGR frames, top-down rows, one after the other.
Octets ImagesFfmpeg(const std::filesystem::path& flux);

Octets Lit(const std::filesystem::path& fichier);

// Peak signal-to-noise ratio in dB of our bottom-up BMP picture (header included) against
// ffmpeg's top-down frame of the same size; infinity when equal.
double Psnr(const uint8_t* bmp, const uint8_t* trameFfmpeg, int largeur, int hauteur);

// The frame of ffmpeg's decode (ImagesFfmpeg) that our BMP picture is closest to: its number in
// presentation order and the PSNR against it; number -1 when there are no frames.
struct ImageProche {
    int indice = -1;
    double psnr = 0;
};
ImageProche ImageLaPlusProche(const uint8_t* bmp, const Octets& trames, int largeur, int hauteur);

// A picture buffer of the suite's size whose end touches a page that cannot be written:
// a write past the buffer ends the test program at once.
class TamponGarde {
public:
    explicit TamponGarde(std::size_t taille);
    ~TamponGarde();
    TamponGarde(const TamponGarde&) = delete;
    TamponGarde& operator=(const TamponGarde&) = delete;
    uint8_t* data() const { return debut_; }

private:
    uint8_t* base_ = nullptr;
    std::size_t total_ = 0;
    uint8_t* debut_ = nullptr;
};

} // namespace codec_test
