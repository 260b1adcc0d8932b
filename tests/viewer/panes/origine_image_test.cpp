// A pane picture's origin taken again at its own size: the decoder instance's last picture
// (H.264 and MPEG-4, ffmpeg-made 1920 x 1080 streams decoded on the codec layer's instances),
// the compressed JPEG decoded whole, and the origins that give nothing.
#include <gtest/gtest.h>

#include <QImage>
#include <QSize>

#include "libs/codec/entete_bmp.h"
#include "libs/codec/zel_h264.h"
#include "libs/codec/zel_mp4.h"
#include "support/temp_folder.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "viewer/panes/origine_image.h"

using namespace codec_test;

namespace {

constexpr int Largeur = 1920, Hauteur = 1080;
constexpr int32_t InstanceEssai = 60;

// The picture as a bottom-up BGR BMP, for the PSNR against ffmpeg's frames.
Octets Bmp(const QImage& image)
{
    // BMP rows run from the bottom up, so the picture is flipped vertically and not horizontally.
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888).mirrored(false, true);
    // No room is left for row padding. That fits widths whose rows are a multiple of 4 bytes, as
    // here: 1920 x 3 = 5760.
    Octets bmp(TailleEnteteBmp + static_cast<std::size_t>(bgr.width()) * bgr.height() * 3);
    EcritEnteteBmp(bmp.data(), bgr.height(), bgr.width());
    // Copied row by row because QImage aligns its rows to 4 bytes, so its buffer need not be one
    // tight block.
    for (int y = 0; y < bgr.height(); ++y)
        std::copy_n(bgr.constScanLine(y), bgr.width() * 3,
                    bmp.begin() + TailleEnteteBmp + static_cast<std::ptrdiff_t>(y) * bgr.width() * 3);
    return bmp;
}

class OrigineImageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The streams are encoded once for all tests of the suite. Chemin reads this pointer, so
        // it works only between this line and TearDownTestSuite.
        dossier = new zr8::test::TempFolder;
        // Without B-frames the pictures are decoded in the order they are shown, so the second one
        // decoded is also the second of ffmpeg's frames. Three are encoded and two decoded, so the
        // last decoded is not simply the last of the stream.
        ASSERT_TRUE(EncodeMire(Chemin("hd.h264"), Largeur, Hauteur, 3, {"-c:v", "libx264", "-bf", "0", "-pix_fmt", "yuv420p"},
                               "h264"));
        ASSERT_TRUE(EncodeMire(Chemin("hd.m4v"), Largeur, Hauteur, 3, {"-c:v", "mpeg4", "-q:v", "2"}, "m4v"));
        ASSERT_TRUE(EncodeMire(Chemin("hd.mjpeg"), Largeur, Hauteur, 1, {"-c:v", "mjpeg", "-q:v", "2"}, "mjpeg"));
    }
    static void TearDownTestSuite() { delete dossier; }
    static std::filesystem::path Chemin(const char* nom) { return dossier->path() / nom; }

    // Decodes the stream's first two pictures on the instance, as a pane's decode thread would
    // (not written out: the pane's picture is made at its own size).
    static void DecodeDeux(OrigineImage::Genre genre, const Octets& flux)
    {
        Octets image(15728694);
        int32_t debut = 0;
        // Each call reports the bytes it used, and the next picture is read from there. The two
        // decoders hand back height and width in opposite order, as the arguments below show.
        for (int n = 0; n < 2; ++n) {
            int32_t taille = 0, utilises = 0, h = 0, l = 0;
            const auto reste = static_cast<int32_t>(flux.size()) - debut;
            const int32_t code = genre == OrigineImage::Genre::H264
                ? ZELH264_DecodePaquet(InstanceEssai, flux.data() + debut, reste, image.data(), &taille, &utilises, 1, &h, &l)
                : ZELMP4_DEC_GetFrame(InstanceEssai, flux.data() + debut, reste, image.data(), &taille, 0, &utilises,
                                      nullptr, &l, &h);
            ASSERT_EQ(code, 0) << n;
            // A call that used no bytes would make the next one decode the same data again.
            ASSERT_GT(utilises, 0) << n;
            debut += utilises;
        }
    }

    static zr8::test::TempFolder* dossier;
};
zr8::test::TempFolder* OrigineImageTest::dossier = nullptr;

TEST_F(OrigineImageTest, ADecodersLastPictureComesBackAtTheCamerasSize)
{
    struct Cas {
        OrigineImage::Genre genre;
        const char* flux;
    };
    for (const Cas& c : {Cas{OrigineImage::Genre::H264, "hd.h264"}, Cas{OrigineImage::Genre::Mpeg4, "hd.m4v"}}) {
        SCOPED_TRACE(c.flux);
        const bool h264 = c.genre == OrigineImage::Genre::H264;
        ASSERT_EQ(h264 ? ZELH264_InitDecodeur(InstanceEssai) : ZELMP4_DEC_Init(InstanceEssai), 0);
        DecodeDeux(c.genre, Lit(Chemin(c.flux)));
        // The origin names only the codec and the instance number, so the picture has to be asked
        // for while that decoder is still open.
        const QImage photo = ImageEntiere(OrigineImage::DepuisDecodeur(c.genre, InstanceEssai), QSize(Largeur, Hauteur));
        ASSERT_EQ(photo.size(), QSize(Largeur, Hauteur));
        // Looks for the nearest of ffmpeg's frames; its index shows which picture came back, and
        // the PSNR shows that it is really that picture and not just the least different one.
        const ImageProche proche = ImageLaPlusProche(Bmp(photo).data(), ImagesFfmpeg(Chemin(c.flux)), Largeur, Hauteur);
        EXPECT_EQ(proche.indice, 1) << "the second picture, the last decoded";
        EXPECT_GT(proche.psnr, 35.0);
        // Each codec has its own closing call, and the instance must be closed before the check
        // that follows.
        if (h264)
            ZELH264_FermeDecodeur(InstanceEssai);
        else
            ZEVED4_ADE_Reziriv(InstanceEssai);
        EXPECT_TRUE(ImageEntiere(OrigineImage::DepuisDecodeur(c.genre, InstanceEssai), QSize(Largeur, Hauteur)).isNull())
            << "a closed decoder has no picture";
    }
}

TEST_F(OrigineImageTest, AJpegIsDecodedWholeAndNothingGivesANullPicture)
{
    const Octets jpeg = Lit(Chemin("hd.mjpeg"));
    // The size passed is that of a small pane, one eighth of the picture each way. The result must
    // still be 1920 x 1080.
    const QImage photo = ImageEntiere(OrigineImage::DepuisJpeg(jpeg.data(), static_cast<int32_t>(jpeg.size())), QSize(240, 135));
    ASSERT_EQ(photo.size(), QSize(Largeur, Hauteur)) << "whatever size the pane showed it at";
    EXPECT_GT(ImageLaPlusProche(Bmp(photo).data(), ImagesFfmpeg(Chemin("hd.mjpeg")), Largeur, Hauteur).psnr, 30.0);

    // 4000 equal bytes hold no JPEG marker, so decoding fails and the result is a null picture.
    const Octets bruit(4000, 0x5A);
    EXPECT_TRUE(ImageEntiere(OrigineImage::DepuisJpeg(bruit.data(), 4000), QSize(8, 8)).isNull());
    EXPECT_TRUE(ImageEntiere(OrigineImage{}, QSize(8, 8)).isNull());
    // A null pointer gives the empty origin at once, whatever length comes with it.
    EXPECT_EQ(OrigineImage::DepuisJpeg(nullptr, 10).Type, OrigineImage::Genre::Aucune);
}

} // namespace
