// The panel's conversion of a decoded picture to pane sizes against ffmpeg's bilinear scale of
// the same picture: the fast scaler must stay close to it.
#include <gtest/gtest.h>

#include <cmath>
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

TEST(ConversionPanneau, PaneSizesMatchFfmpegBilinearScale)
{
    zr8::test::TempFolder dossier;
    const auto flux = dossier.path() / "mire.h264";
    ASSERT_TRUE(EncodeMire(flux, 1920, 1080, 1, {"-c:v", "libx264", "-bf", "0", "-pix_fmt", "yuv420p"}, "h264"));
    const Octets octets = Lit(flux);
    DecodeurVideo decodeur(CodecVideo::H264);
    ASSERT_TRUE(decodeur.DecodeEntiere(octets.data(), int32_t(octets.size())));
    struct Taille {
        int largeur, hauteur;
        double psnrMin;
    };
    // A 16-pane cell, a 4-pane cell and a size above the picture; a stretched pane of odd height,
    // where the box filter and ffmpeg's bilinear weigh the rows further apart (27.7 dB measured).
    for (const Taille t : {Taille{480, 270, 30}, Taille{960, 540, 30}, Taille{2560, 1440, 30}, Taille{404, 201, 27}}) {
        SCOPED_TRACE(std::to_string(t.largeur) + "x" + std::to_string(t.hauteur));
        const auto reference = dossier.path() / "ref.bgr";
        ASSERT_TRUE(Ffmpeg({"-i", flux.string(), "-vf",
                            "scale=" + std::to_string(t.largeur) + ":" + std::to_string(t.hauteur) + ":flags=bilinear",
                            "-pix_fmt", "bgr24", "-f", "rawvideo", reference.string()}));
        const Octets attendu = Lit(reference);
        ASSERT_EQ(attendu.size(), std::size_t(t.largeur) * t.hauteur * 3);
        const int32_t pas = t.largeur * 4;
        std::vector<uint8_t> pixels(std::size_t(pas) * t.hauteur);
        ASSERT_TRUE(decodeur.ConvertitDerniere({0, 0, 1920, 1080}, t.largeur, t.hauteur, pixels.data(), pas));
        EXPECT_GE(PsnrBgra(pixels.data(), pas, attendu.data(), t.largeur, t.hauteur), t.psnrMin);
    }
}

} // namespace
