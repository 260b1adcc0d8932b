// The decoders against streams made by ffmpeg, with ffmpeg's own decode as the oracle.
#include <gtest/gtest.h>

#include <QImage>

#include <thread>

#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "libs/codec/decoupe_image.h"
#include "libs/codec/taille_image.h"
#include "libs/codec/zel_h264.h"
#include "libs/codec/zel_mp4.h"
#include "support/temp_folder.h"

using namespace codec_test;

namespace {

constexpr int Largeur = 320;
constexpr int Hauteur = 240;
// 320 pixels of three bytes make 960 bytes a row, already a multiple of four, so a BMP of this
// size has no padding and is exactly this many bytes plus 54 of headers.
constexpr std::size_t TailleTrame = std::size_t(Largeur) * Hauteur * 3;
// Our conversion and ffmpeg's are the same swscale; a stated floor where they may round apart.
constexpr double PsnrMin = 45;

// The streams are encoded once for the suite and only read by the tests. Each test gets a fresh
// fixture object, so its picture buffer is its own, while decoder instances are known by number
// and outlive a test unless closed.
class DecodeursFfmpeg : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Has to come first, as Chemin dereferences this pointer for each path below.
        dossier = new zr8::test::TempFolder;
        const std::vector<std::string> x264{"-c:v", "libx264", "-bf", "0", "-pix_fmt", "yuv420p"};
        // Works on a copy of the common options, so what one stream adds does not reach the next.
        auto avec = [&](std::vector<std::string> plus) {
            auto a = x264;
            a.insert(a.end(), plus.begin(), plus.end());
            return a;
        };
        ASSERT_TRUE(EncodeMire(Chemin("g25.h264"), Largeur, Hauteur, 30, avec({"-g", "25"}), "h264"));
        // With four slices to a picture, a decoder that took each slice for a picture would give
        // the wrong count.
        ASSERT_TRUE(EncodeMire(Chemin("slices.h264"), Largeur, Hauteur, 12,
                               avec({"-g", "25", "-x264-params", "slices=4"}), "h264"));
        // Long enough to hold a second key picture at 100 with more pictures behind it, which
        // gives that key picture an end.
        ASSERT_TRUE(EncodeMire(Chemin("g100.h264"), Largeur, Hauteur, 110, avec({"-g", "100"}), "h264"));
        ASSERT_TRUE(EncodeMire(Chemin("a.m4v"), Largeur, Hauteur, 30, {"-c:v", "mpeg4", "-bf", "0", "-g", "25"},
                               "m4v"));
        // Does not go through the common options, since their "-bf 0" asks for no B-frames and
        // this stream needs them to make the decoder hold pictures back.
        ASSERT_TRUE(EncodeMire(Chemin("b.h264"), Largeur, Hauteur, 30,
                               {"-c:v", "libx264", "-g", "10", "-x264-params", "bframes=2:scenecut=0"}, "h264"));
        // Two pictures, so that the first one is followed by the start of another and can be
        // decoded without the whole-picture flag.
        ASSERT_TRUE(EncodeMire(Chemin("uhd.h264"), 3840, 2160, 2, avec({"-g", "25", "-preset", "ultrafast"}),
                               "h264"));
    }
    static void TearDownTestSuite() { delete dossier; }
    static std::filesystem::path Chemin(const char* nom) { return dossier->path() / nom; }

    static zr8::test::TempFolder* dossier;
    // Sized for the largest picture, so the same buffer serves every stream whatever its
    // dimensions.
    std::vector<uint8_t> image = std::vector<uint8_t>(TailleImageMax);
};
zr8::test::TempFolder* DecodeursFfmpeg::dossier = nullptr;

using Decodeur = int32_t (*)(int32_t instance, const uint8_t* d, int32_t n, uint8_t* image, int32_t* taille,
                             int32_t* utilises, int32_t* largeur, int32_t* hauteur, bool entiere);

// Brings the H.264 entry point to the common signature. That function takes the height before the
// width, so the two are swapped here; passing them straight through would exchange the dimensions.
int32_t DecodeH264(int32_t i, const uint8_t* d, int32_t n, uint8_t* image, int32_t* taille, int32_t* utilises,
                   int32_t* largeur, int32_t* hauteur, bool entiere)
{
    return ZELH264_DecodePaquet(i, d, n, image, taille, utilises, 0, hauteur, largeur, entiere);
}

// Brings the MPEG-4 entry point to the same signature. The key flag it reports is dropped, as the
// tests of this fixture do not look at it.
int32_t DecodeMpeg4(int32_t i, const uint8_t* d, int32_t n, uint8_t* image, int32_t* taille, int32_t* utilises,
                    int32_t* largeur, int32_t* hauteur, bool entiere)
{
    uint8_t cle = 0;
    return ZELMP4_DEC_GetFrame(i, d, n, image, taille, 0, utilises, &cle, largeur, hauteur, entiere);
}

struct Bilan {
    int images = 0;
    std::size_t utilises = 0;
    // Starts above any real value so the first comparison replaces it. A run that compared nothing
    // would keep it and pass the floor, which is why the tests check the picture count as well.
    double psnrMin = 1e9;
};

// Decodes the whole stream picture by picture as a caller does, comparing with ffmpeg's frames.
Bilan DecodeTout(Decodeur decode, int32_t instance, const Octets& flux, const Octets& oracle, uint8_t* image)
{
    Bilan b;
    while (b.utilises < flux.size()) {
        int32_t taille = 0, utilises = 0, l = 0, h = 0;
        const int32_t r = decode(instance, flux.data() + b.utilises, int32_t(flux.size() - b.utilises), image, &taille,
                                 &utilises, &l, &h, false);
        // Stops on a call that used no bytes as well as on an error, since the same position would
        // otherwise be tried for ever. This is the normal way out at the last picture, whose end
        // cannot be seen.
        if (r != 0 || utilises <= 0)
            break;
        EXPECT_EQ(l, Largeur);
        EXPECT_EQ(h, Hauteur);
        EXPECT_EQ(taille, int32_t(TailleTrame + 54));
        // Keeps the comparison inside the oracle: a picture beyond ffmpeg's last is still counted,
        // so the caller's count check reports it, but nothing is read past the end.
        if ((b.images + 1) * TailleTrame <= oracle.size())
            b.psnrMin = std::min(b.psnrMin, Psnr(image, oracle.data() + b.images * TailleTrame, Largeur, Hauteur));
        ++b.images;
        b.utilises += std::size_t(utilises);
    }
    return b;
}

// Runs each stream in two steps: all the pictures with a visible end, then the last one with the
// flag that says the bytes given are a whole picture.
TEST_F(DecodeursFfmpeg, WholeStreamsPictureByPictureMatchFfmpeg)
{
    struct Cas {
        const char* fichier;
        Decodeur decode;
        int32_t (*ouvre)(int32_t);
    };
    for (const Cas& c : {Cas{"g25.h264", DecodeH264, ZELH264_InitDecodeur},
                         Cas{"slices.h264", DecodeH264, ZELH264_InitDecodeur},
                         Cas{"a.m4v", DecodeMpeg4, ZELMP4_DEC_Init}}) {
        SCOPED_TRACE(c.fichier);
        const Octets flux = Lit(Chemin(c.fichier));
        const Octets oracle = ImagesFfmpeg(Chemin(c.fichier));
        const int imagesFfmpeg = int(oracle.size() / TailleTrame);
        ASSERT_GT(imagesFfmpeg, 1);
        // The three cases share number 5. The second H.264 case opens it again without closing it,
        // and must start afresh with no pictures or references left from the first stream.
        ASSERT_EQ(c.ouvre(5), 0);
        const Bilan b = DecodeTout(c.decode, 5, flux, oracle, image.data());
        // Every picture but the last, whose end is not known without the whole-picture flag.
        EXPECT_EQ(b.images, imagesFfmpeg - 1);
        EXPECT_LT(b.utilises, flux.size());
        EXPECT_GE(b.psnrMin, PsnrMin);
        int32_t taille = 0, utilises = 0, l = 0, h = 0;
        const auto reste = int32_t(flux.size() - b.utilises);
        // The same bytes that were just refused now decode, because the flag makes the end of the
        // data the end of the picture.
        EXPECT_EQ(c.decode(5, flux.data() + b.utilises, reste, image.data(), &taille, &utilises, &l, &h, true), 0);
        EXPECT_EQ(b.utilises + std::size_t(utilises), flux.size()) << "the last picture ends the file";
    }
    ZELH264_FermeDecodeur(5);
    ZEVED4_ADE_Reziriv(5);
}

TEST_F(DecodeursFfmpeg, PicturesCutOneAtATimeDecodeAsWholePictures)
{
    const Octets flux = Lit(Chemin("g25.h264"));
    ASSERT_EQ(ZELH264_InitDecodeur(7), 0);
    std::size_t debut = 0;
    int images = 0;
    while (debut < flux.size()) {
        // As the exports cut: the next picture searched from 4 bytes past this one's start.
        const int32_t suivante = ZELH264_ChercheImage(flux.data() + debut + 4, int32_t(flux.size() - debut - 4));
        // The offset found counts from the place searched, so the 4 bytes skipped are added back:
        // a picture at 1000 with a find at 500 ends at 1504. A negative result means no further
        // start, and the picture runs to the end of the stream.
        const std::size_t fin = suivante < 0 ? flux.size() : debut + 4 + std::size_t(suivante);
        int32_t taille = 0, utilises = 0, l = 0, h = 0;
        ASSERT_EQ(DecodeH264(7, flux.data() + debut, int32_t(fin - debut), image.data(), &taille, &utilises, &l, &h,
                             true),
                  0)
            << "picture " << images;
        // All the bytes of the cut must be used; fewer would mean that the search and the decoder
        // disagree on where a picture ends.
        EXPECT_EQ(std::size_t(utilises), fin - debut);
        EXPECT_EQ(taille, int32_t(TailleTrame + 54));
        ++images;
        debut = fin;
    }
    EXPECT_EQ(images, 30);
    ZELH264_FermeDecodeur(7);
}

// Joins the stream just after its first key picture. The search must tell a mere reference picture
// from a key one, and the decoder must accept the 99 pictures before the next key without showing
// them.
TEST_F(DecodeursFfmpeg, JoinedMidGopHeldBackUntilTheIdr)
{
    const Octets flux = Lit(Chemin("g100.h264"));
    int32_t passees = 0;
    // Past the first IDR the next reference picture is a P picture, the next key the IDR at 100.
    const auto idr = DecoupeImage(ClasseH264, flux.data(), flux.size(), false);
    ASSERT_TRUE(idr);
    const auto premiere = int32_t(idr->fin);
    const int32_t p = ZELH264_ChercheImageRef(flux.data() + premiere, int32_t(flux.size() - premiere), &passees,
                                              ImageCherchee::Reference);
    // The picture at the very start of the data counts as a find, so the offset is 0 and not that
    // of the following one.
    EXPECT_EQ(p, 0);
    const int32_t cle = ZELH264_ChercheImageRef(flux.data() + premiere, int32_t(flux.size() - premiere), &passees,
                                                ImageCherchee::Cle);
    ASSERT_GT(cle, 0);
    // Pictures 1 to 99 lie before the key picture at 100.
    EXPECT_EQ(passees, 99);

    ASSERT_EQ(ZELH264_InitDecodeur(40), 0);
    std::size_t pos = premiere;
    for (int i = 0; i < 99; ++i) {
        // The -1 values show that a held-back picture has its size and dimensions written as 0,
        // not merely left alone.
        int32_t taille = -1, utilises = 0, l = -1, h = -1;
        // Cleared at each turn, because a BMP written here would begin with the letter B.
        image[0] = 0;
        ASSERT_EQ(DecodeH264(40, flux.data() + pos, int32_t(flux.size() - pos), image.data(), &taille, &utilises, &l,
                             &h, false),
                  0);
        EXPECT_EQ(taille, 0);
        EXPECT_EQ(l, 0);
        EXPECT_EQ(h, 0);
        EXPECT_EQ(image[0], 0) << "nothing written";
        pos += std::size_t(utilises);
    }
    // The decoder's used bytes, added up over 99 calls, must land on the very offset the search
    // gave for the key picture.
    EXPECT_EQ(pos, std::size_t(premiere + cle));
    int32_t taille = 0, utilises = 0, l = 0, h = 0;
    EXPECT_EQ(DecodeH264(40, flux.data() + pos, int32_t(flux.size() - pos), image.data(), &taille, &utilises, &l, &h,
                         false),
              0);
    EXPECT_EQ(taille, int32_t(TailleTrame + 54));
    ZELH264_FermeDecodeur(40);
}

// Pictures fed one by one in decoding order up to the second key picture, the held ones drained,
// then the rest from the picture after that key picture (not a key picture: the decoder sends the
// key picture again unseen for its references) and a drain at the end: every picture comes out
// once, in presentation order, equal to ffmpeg's. A stream without B-frames holds nothing back:
// its drains give nothing and change nothing.
TEST_F(DecodeursFfmpeg, DrainsGiveTheHeldPicturesAndDecodingGoesOnAfterTheKeyPicture)
{
    for (const char* fichier : {"b.h264", "g25.h264"}) {
        SCOPED_TRACE(fichier);
        const Octets flux = Lit(Chemin(fichier));
        const Octets oracle = ImagesFfmpeg(Chemin(fichier));
        const std::vector<ImageSondee> sondees = ImagesSondees(Chemin(fichier));
        ASSERT_EQ(sondees.size(), 30u);
        ASSERT_EQ(oracle.size(), 30 * TailleTrame);
        // Starts at 1 because picture 0 is a key picture itself; this looks for the second one.
        std::size_t cle = 1;
        while (cle < sondees.size() && !sondees[cle].cle)
            ++cle;
        // At least one picture must follow the key picture, or decoding after the drain would not
        // be tried.
        ASSERT_LT(cle + 1, sondees.size());
        ASSERT_EQ(ZELH264_InitDecodeur(41), 0);
        int suivante = 0; // the next picture expected, in presentation order
        // Checks a picture that came out and moves on to the next expected; a size of 0 means the
        // decoder kept it back, which is no error. The fatal checks leave only this lambda, not
        // the test.
        auto note = [&](int32_t taille) {
            if (taille <= 0)
                return;
            ASSERT_EQ(taille, int32_t(TailleTrame + 54));
            ASSERT_LT(suivante, 30);
            EXPECT_GE(Psnr(image.data(), oracle.data() + std::size_t(suivante) * TailleTrame, Largeur, Hauteur), PsnrMin)
                << "picture " << suivante;
            ++suivante;
        };
        // Each call gives at most one held picture, so it is repeated until the size stays 0. The
        // size is cleared before each call, and a failed call leaves the lambda, so the loop
        // cannot run on an old value.
        auto vide = [&] {
            int32_t taille = 0;
            do {
                taille = 0;
                ASSERT_EQ(ZELH264_VideDecodeur(41, image.data(), &taille, 0), 0);
                note(taille);
            } while (taille > 0);
        };
        for (std::size_t i = 0; i < sondees.size(); ++i) {
            const auto debut = std::size_t(sondees[i].position);
            const std::size_t fin = i + 1 < sondees.size() ? std::size_t(sondees[i + 1].position) : flux.size();
            int32_t taille = 0, utilises = 0, l = 0, h = 0;
            ASSERT_EQ(DecodeH264(41, flux.data() + debut, int32_t(fin - debut), image.data(), &taille, &utilises, &l,
                                 &h, true),
                      0)
                << "picture " << i;
            note(taille);
            // With a key picture at 10, pictures 0 to 10 have been fed by now and the drain must
            // bring the number out to 11, before any later picture is given.
            if (i == cle) {
                vide();
                EXPECT_EQ(suivante, int(cle) + 1) << "every picture up to the key picture";
            }
        }
        vide();
        EXPECT_EQ(suivante, 30);
    }
    ZELH264_FermeDecodeur(41);
}

TEST_F(DecodeursFfmpeg, InstancesInterleavedOnThreadsEqualEachAlone)
{
    const Octets h264 = Lit(Chemin("g25.h264"));
    const Octets mp4 = Lit(Chemin("a.m4v"));
    const Octets oracleH264 = ImagesFfmpeg(Chemin("g25.h264"));
    const Octets oracleMp4 = ImagesFfmpeg(Chemin("a.m4v"));
    // 0 and 63 are the two ends of the valid range. The MPEG-4 decoder is opened on 0 as well, so
    // equal numbers in the two decoders must not collide.
    for (int32_t i : {0, 63})
        ASSERT_EQ(ZELH264_InitDecodeur(i), 0);
    ASSERT_EQ(ZELMP4_DEC_Init(0), 0);
    // Each thread writes only its own buffer and its own result; the streams and oracles are
    // shared but only read, so no lock is needed.
    std::vector<uint8_t> images[3];
    Bilan bilans[3];
    std::vector<std::thread> fils;
    const struct {
        Decodeur decode;
        int32_t instance;
        const Octets* flux;
        const Octets* oracle;
    } voies[3] = {{DecodeH264, 0, &h264, &oracleH264}, {DecodeH264, 63, &h264, &oracleH264},
                  {DecodeMpeg4, 0, &mp4, &oracleMp4}};
    for (int v = 0; v < 3; ++v) {
        images[v].resize(TailleImageMax);
        // The index is captured by value because the loop changes it while the threads run; the
        // rest may go by reference, as it outlives the joins below.
        fils.emplace_back([&, v] {
            bilans[v] = DecodeTout(voies[v].decode, voies[v].instance, *voies[v].flux, *voies[v].oracle,
                                   images[v].data());
        });
    }
    for (auto& f : fils)
        f.join();
    for (const Bilan& b : bilans) {
        // 29 of the 30 pictures, the last having no visible end.
        EXPECT_EQ(b.images, 29);
        EXPECT_GE(b.psnrMin, PsnrMin);
    }
    for (int32_t i : {0, 63})
        ZELH264_FermeDecodeur(i);
    ZEVED4_ADE_Reziriv(0);
}

TEST_F(DecodeursFfmpeg, InstancesOutOfRangeOrClosedFail)
{
    const Octets flux = Lit(Chemin("g25.h264"));
    EXPECT_EQ(ZELH264_InitDecodeur(-1), -1);
    EXPECT_EQ(ZELH264_InitDecodeur(64), -1);
    // -1 and 64 lie just outside the range, while 12 is inside it but opened by no test of this
    // fixture. All must fail in both decoders, with no bytes used.
    for (int32_t instance : {-1, 64, 12}) {
        int32_t taille = 0, utilises = 0, l = 0, h = 0;
        EXPECT_EQ(DecodeH264(instance, flux.data(), int32_t(flux.size()), image.data(), &taille, &utilises, &l, &h,
                             false),
                  -1);
        EXPECT_EQ(utilises, 0);
        EXPECT_EQ(DecodeMpeg4(instance, flux.data(), int32_t(flux.size()), image.data(), &taille, &utilises, &l, &h,
                              false),
                  -1);
    }
}

TEST_F(DecodeursFfmpeg, UltraHdScaledToFitThePictureBuffer)
{
    const Octets flux = Lit(Chemin("uhd.h264"));
    // A buffer of exactly the suite's size before a page that cannot be written (the conversion
    // runs in libswscale, which a sanitizer of this program would not watch).
    TamponGarde juste(TailleImageMax);
    ASSERT_TRUE(juste.data());
    ASSERT_EQ(ZELH264_InitDecodeur(20), 0);
    int32_t taille = 0, utilises = 0, l = 0, h = 0;
    ASSERT_EQ(DecodeH264(20, flux.data(), int32_t(flux.size()), juste.data(), &taille, &utilises, &l, &h, false), 0);
    // The product is made in 64 bits so that wrong dimensions cannot overflow it and slip under
    // the limit.
    EXPECT_LE(int64_t{l} * h, PixelsImageMax);
    EXPECT_LE(taille, TailleImageMax);
    EXPECT_EQ(taille, TailleImageBmp(l, h));
    // The shape must survive the scaling, and the width check below rules out a needlessly strong
    // reduction: halving would give 1920.
    EXPECT_NEAR(double(l) / h, 3840.0 / 2160.0, 0.01);
    EXPECT_GT(l, 3000);
    ZELH264_FermeDecodeur(20);
}

// Has Qt parse the bytes, so headers, row order and channel order are judged by a reader
// independent of the decoder.
TEST_F(DecodeursFfmpeg, QtReadsOurBmpUpright)
{
    const Octets flux = Lit(Chemin("g25.h264"));
    const Octets oracle = ImagesFfmpeg(Chemin("g25.h264"));
    ASSERT_EQ(ZELH264_InitDecodeur(3), 0);
    int32_t taille = 0, utilises = 0, l = 0, h = 0;
    ASSERT_EQ(DecodeH264(3, flux.data(), int32_t(flux.size()), image.data(), &taille, &utilises, &l, &h, false), 0);
    ZELH264_FermeDecodeur(3);
    QImage lue;
    ASSERT_TRUE(lue.loadFromData(image.data(), taille, "BMP"));
    ASSERT_EQ(lue.width(), Largeur);
    ASSERT_EQ(lue.height(), Hauteur);
    // Top-left and bottom-right pixels as ffmpeg's first frame has them (BGR, rows top-down).
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{Largeur - 6, Hauteur - 6}}) {
        // Pixel (5, 5) is at (5 * 320 + 5) * 3 = 4815. Opposite corners are compared so that a
        // flipped or mirrored picture would show, and red is matched with byte 2, blue with byte
        // 0.
        const uint8_t* bgr = oracle.data() + (std::size_t(y) * Largeur + x) * 3;
        const QRgb pixel = lue.pixel(x, y);
        EXPECT_NEAR(qRed(pixel), bgr[2], 3);
        EXPECT_NEAR(qGreen(pixel), bgr[1], 3);
        EXPECT_NEAR(qBlue(pixel), bgr[0], 3);
    }
}

} // namespace
