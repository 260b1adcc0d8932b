// The panel's conversion of a decoded picture to pane sizes, and the overlay's of a picture
// decoded without its BMP, against ffmpeg's bilinear scale of the same picture: the fast scaler
// must stay close to it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "libs/codec/decodeur_video.h"
#include "support/temp_folder.h"

using namespace codec_test;

namespace {

// PSNR in dB of 32-bit pixels (B, G, R, x; rows of `pas` bytes) against ffmpeg's BGR frame.
double PsnrBgra(const uint8_t* pixels, int32_t pas, const uint8_t* bgr, int largeur, int hauteur)
{
    double somme = 0;
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            for (int c = 0; c < 3; ++c) {
                const double e = double(pixels[y * pas + x * 4 + c]) - double(bgr[(y * largeur + x) * 3 + c]);
                somme += e * e;
            }
    if (somme == 0)
        return std::numeric_limits<double>::infinity();
    return 10 * std::log10(255.0 * 255.0 / (somme / (3.0 * largeur * hauteur)));
}

// ffmpeg's bilinear scale of the stream's first picture, BGR rows of largeur x 3 bytes.
Octets EchelleFfmpeg(const std::filesystem::path& flux, int largeur, int hauteur)
{
    const auto reference = flux.parent_path() / "ref.bgr";
    const bool fait = Ffmpeg({"-i", flux.string(), "-frames:v", "1", "-vf",
                              "scale=" + std::to_string(largeur) + ":" + std::to_string(hauteur) + ":flags=bilinear",
                              "-pix_fmt", "bgr24", "-f", "rawvideo", "-y", reference.string()});
    return fait ? Lit(reference) : Octets{};
}

// The 1080p test pattern as one H.264 picture, and its decoder.
class ConversionPanneau : public ::testing::Test {
protected:
    struct Taille {
        int largeur, hauteur;
        double psnrMin;
    };
    using Conversion = std::function<bool(int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas)>;

    void SetUp() override
    {
        ASSERT_TRUE(EncodeMire(flux, 1920, 1080, 1, {"-c:v", "libx264", "-bf", "0", "-pix_fmt", "yuv420p"}, "h264"));
        octets = Lit(flux);
    }
    // Each size made by `convertit` against ffmpeg's bilinear scale of the picture.
    void Compare(std::initializer_list<Taille> tailles, const Conversion& convertit)
    {
        for (const Taille t : tailles) {
            SCOPED_TRACE(std::to_string(t.largeur) + "x" + std::to_string(t.hauteur));
            const Octets attendu = EchelleFfmpeg(flux, t.largeur, t.hauteur);
            ASSERT_EQ(attendu.size(), std::size_t(t.largeur) * t.hauteur * 3);
            const int32_t pas = t.largeur * 4;
            std::vector<uint8_t> pixels(std::size_t(pas) * t.hauteur);
            ASSERT_TRUE(convertit(t.largeur, t.hauteur, pixels.data(), pas));
            EXPECT_GE(PsnrBgra(pixels.data(), pas, attendu.data(), t.largeur, t.hauteur), t.psnrMin);
        }
    }

    zr8::test::TempFolder dossier;
    const std::filesystem::path flux = dossier.path() / "mire.h264";
    Octets octets;
    DecodeurVideo decodeur{CodecVideo::H264};
};

// A 16-pane cell, a 4-pane cell and a size above the picture; a stretched pane of odd height,
// where the box filter and ffmpeg's bilinear weigh the rows further apart (27.7 dB measured).
TEST_F(ConversionPanneau, PaneSizesMatchFfmpegBilinearScale)
{
    ASSERT_TRUE(decodeur.DecodeEntiere(octets.data(), int32_t(octets.size())));
    Compare({{480, 270, 30}, {960, 540, 30}, {2560, 1440, 30}, {404, 201, 27}},
            [this](int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas) {
                return decodeur.ConvertitDerniere({0, 0, 1920, 1080}, largeur, hauteur, pixels, pas);
            });
}

// The overlay route: a picture decoded without writing its BMP, then made at the pane's size.
TEST_F(ConversionPanneau, PictureDecodedWithoutItsBmpMatchesFfmpegAtPaneSize)
{
    std::vector<uint8_t> pixels(std::size_t(480) * 4 * 270);
    EXPECT_FALSE(decodeur.ConvertitImage(480, 270, pixels.data(), 480 * 4)) << "no picture yet";
    const ResultatDecodage r = decodeur.Decode(octets.data(), int32_t(octets.size()), nullptr, false, true);
    ASSERT_EQ(r.code, 0);
    ASSERT_EQ(r.largeur, 1920);
    Compare({{480, 270, 30}, {404, 201, 27}}, [this](int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas) {
        return decodeur.ConvertitImage(largeur, hauteur, pixels, pas);
    });
}

} // namespace
