// The pane decoder of JPEG pictures against ffmpeg's decode of the same picture, cropped and
// scaled bilinearly to the pane: on a table of DCT scales, pane sizes, crops and chroma layouts,
// the pane's picture stays within the bounds the other panes are held to.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "libs/codec/jpeg_panneau.h"
#include "support/temp_folder.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"

using namespace codec_test;

namespace {

constexpr int LargeurMire = 1920, HauteurMire = 1080;

// PSNR in dB of 32-bit pixels (B, G, R, x) against ffmpeg's BGR frame of the same size.
double PsnrPanneau(const std::vector<uint8_t>& pixels, const Octets& bgr, int largeur, int hauteur)
{
    double somme = 0;
    for (int i = 0; i < largeur * hauteur; ++i)
        for (int c = 0; c < 3; ++c) {
            const double e = double(pixels[std::size_t(i) * 4 + c]) - double(bgr[std::size_t(i) * 3 + c]);
            somme += e * e;
        }
    if (somme == 0)
        return std::numeric_limits<double>::infinity();
    return 10 * std::log10(255.0 * 255.0 / (somme / (3.0 * largeur * hauteur)));
}

struct CasPanneau {
    int diviseur;
    int largeur, hauteur;   // the pane
    RectangleImage source;  // in the scaled picture; empty: all of it
    double psnrMin;
};

class JpegPanneau : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080", "-frames:v", "1", "-pix_fmt", GetParam(),
                            "-q:v", "3", jpeg.string()}));
        octets = Lit(jpeg);
    }

    // ffmpeg's decode of the whole picture, cropped to the part `source` covers and scaled
    // bilinearly to the pane.
    Octets Reference(const CasPanneau& c)
    {
        std::string filtre;
        if (c.source.largeur > 0) {
            const int d = c.diviseur;
            filtre = "crop=" + std::to_string(c.source.largeur * d) + ":" + std::to_string(c.source.hauteur * d) + ":" +
                     std::to_string(c.source.gauche * d) + ":" + std::to_string(c.source.haut * d) + ",";
        }
        filtre += "scale=" + std::to_string(c.largeur) + ":" + std::to_string(c.hauteur) + ":flags=bilinear";
        const auto sortie = dossier.path() / "ref.bgr";
        if (!Ffmpeg({"-i", jpeg.string(), "-vf", filtre, "-pix_fmt", "bgr24", "-f", "rawvideo", sortie.string()}))
            return {};
        return Lit(sortie);
    }

    zr8::test::TempFolder dossier;
    const std::filesystem::path jpeg = dossier.path() / "mire.jpg";
    Octets octets;
};

// The direct decode at the pane's own size, the scaled one just below each scale as the mosaics
// make it, a pane above the picture, a stretched pane of odd size, and zoom crops of odd places
// and sizes. Subsampled chroma decoded in the fast mode (no smoothing of the chroma) is further
// from ffmpeg's bilinear scale than 30 dB in some rows before any scaling of ours: libjpeg-turbo's
// own decode of 4:2:0 at its own size measures 29.2 dB at 1/4 and 28.1 dB at 1/8, and halving a
// 1/1 crop of it 28.1 dB (4:4:4 and grey stay above 30 everywhere): those rows are held to what
// that decode gives, less 0.5 dB.
TEST_P(JpegPanneau, PaneSizesAndCropsMatchFfmpegBilinearScale)
{
    const bool sousEchantillonnee = std::string(GetParam()) == "yuvj420p" || std::string(GetParam()) == "yuvj422p";
    const double quart = sousEchantillonnee ? 28.5 : 30, huitieme = sousEchantillonnee ? 26 : 30;
    const CasPanneau table[] = {
        {1, 1920, 1080, {}, 30},
        {2, 960, 540, {}, 30},
        {2, 952, 532, {}, 30},
        {2, 1280, 720, {}, 30},
        {1, 480, 270, {333, 211, 961, 541}, sousEchantillonnee ? 27.5 : 30},
        {2, 472, 262, {101, 51, 477, 269}, sousEchantillonnee ? 28.5 : 30},
        {4, 480, 270, {}, quart},
        {4, 472, 262, {}, quart},
        {4, 404, 201, {}, 27},
        {8, 240, 135, {}, huitieme + 1.5},
        {8, 232, 127, {}, huitieme},
    };
    DecodeurJpegPanneau decodeur;
    for (const CasPanneau& c : table) {
        SCOPED_TRACE("1/" + std::to_string(c.diviseur) + " to " + std::to_string(c.largeur) + "x" +
                     std::to_string(c.hauteur) + (c.source.largeur > 0 ? " cropped" : ""));
        int l = 0, h = 0;
        ASSERT_TRUE(decodeur.Entete(octets.data(), octets.size(), c.diviseur, l, h));
        EXPECT_EQ(l, LargeurMire / c.diviseur);
        EXPECT_EQ(h, (HauteurMire + c.diviseur - 1) / c.diviseur);
        const int32_t pas = c.largeur * 4 + 12; // rows with filler, as a QImage may have
        std::vector<uint8_t> pixels(std::size_t(pas) * c.hauteur);
        ASSERT_TRUE(decodeur.Decode(c.source, c.largeur, c.hauteur, pixels.data(), pas));
        std::vector<uint8_t> serres;
        for (int y = 0; y < c.hauteur; ++y)
            serres.insert(serres.end(), pixels.begin() + y * pas, pixels.begin() + y * pas + c.largeur * 4);
        int opaques = 0;
        for (std::size_t i = 3; i < serres.size(); i += 4)
            opaques += serres[i] == 0xff;
        EXPECT_EQ(opaques, c.largeur * c.hauteur) << "RGB32 wants its fourth byte at 255";
        const Octets attendu = Reference(c);
        ASSERT_EQ(attendu.size(), std::size_t(c.largeur) * c.hauteur * 3);
        EXPECT_GE(PsnrPanneau(serres, attendu, c.largeur, c.hauteur), c.psnrMin);
    }
}

INSTANTIATE_TEST_SUITE_P(Chroma, JpegPanneau, ::testing::Values("yuvj420p", "yuvj422p", "yuvj444p", "gray"));

// A cut picture, a crop outside the picture and sizes it refuses: false, nothing written past
// the pane; a picture above the suite's buffers is refused at its header.
TEST(JpegPanneauRefus, CutPicturesBadCropsAndHugeHeadersAreRefused)
{
    zr8::test::TempFolder dossier;
    const auto jpeg = dossier.path() / "mire.jpg";
    ASSERT_TRUE(Ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x240", "-frames:v", "1", jpeg.string()}));
    Octets octets = Lit(jpeg);
    DecodeurJpegPanneau decodeur;
    int l = 0, h = 0;
    std::vector<uint8_t> pixels(160 * 120 * 4);
    ASSERT_TRUE(decodeur.Entete(octets.data(), octets.size() / 2, 2, l, h)) << "the header is whole";
    EXPECT_FALSE(decodeur.Decode({}, 160, 120, pixels.data(), 160 * 4)) << "cut in its middle";
    EXPECT_FALSE(decodeur.Decode({}, 0, 0, nullptr, 0)) << "cut, decoded only";
    ASSERT_TRUE(decodeur.Entete(octets.data(), octets.size(), 2, l, h));
    EXPECT_TRUE(decodeur.Decode({}, 0, 0, nullptr, 0));
    EXPECT_FALSE(decodeur.Decode({100, 0, 61, 120}, 160, 120, pixels.data(), 160 * 4)) << "past the right edge";
    EXPECT_FALSE(decodeur.Decode({}, 160, 120, pixels.data(), 160 * 4 - 1)) << "rows too short";
    EXPECT_FALSE(decodeur.Entete(octets.data(), octets.size(), 3, l, h)) << "no such scale";
    // 65,000 x 65,000 in the frame header (SOF0 at its usual place after the tables).
    for (std::size_t i = 0; i + 8 < octets.size(); ++i)
        if (octets[i] == 0xff && octets[i + 1] == 0xc0) {
            octets[i + 5] = octets[i + 7] = 0xfd;
            octets[i + 6] = octets[i + 8] = 0xe8;
            break;
        }
    EXPECT_FALSE(decodeur.Entete(octets.data(), octets.size(), 8, l, h)) << "8,125 x 8,125 at 1/8";
}

// Damaged pictures as a live stream brings them (a start of picture then noise, a picture with
// bytes spoilt) must not spoil the decoder: the next whole picture decodes. libjpeg-turbo can
// leave its handle stuck after such a picture, so that every later call fails.
TEST(JpegPanneauRefus, AWholePictureDecodesAfterDamagedOnes)
{
    zr8::test::TempFolder dossier;
    const auto jpeg = dossier.path() / "mire.jpg";
    ASSERT_TRUE(Ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x240", "-frames:v", "1", jpeg.string()}));
    const Octets entiere = Lit(jpeg);
    std::minstd_rand hasard(7);
    Octets bruit(4000);
    for (uint8_t& o : bruit)
        o = uint8_t(hasard());
    bruit[0] = 0xff, bruit[1] = 0xd8;
    Octets abimee = entiere;
    for (std::size_t i = 2; i < abimee.size(); i += 97)
        abimee[i] = uint8_t(hasard());
    DecodeurJpegPanneau decodeur;
    std::vector<uint8_t> pixels(320 * 240 * 4);
    for (const Octets* mauvaise : {&bruit, &abimee}) {
        int l = 0, h = 0;
        if (decodeur.Entete(mauvaise->data(), mauvaise->size(), 1, l, h))
            decodeur.Decode({}, 320, 240, pixels.data(), 320 * 4);
        ASSERT_TRUE(decodeur.Entete(entiere.data(), entiere.size(), 1, l, h));
        EXPECT_TRUE(decodeur.Decode({}, 320, 240, pixels.data(), 320 * 4))
            << "the whole picture after the " << (mauvaise == &bruit ? "noise" : "spoilt picture");
    }
}

} // namespace
