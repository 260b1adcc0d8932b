// The analysis picture helpers: motion-JPEG decoding, snapshot re-encoding, reference loading.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstring>

#include "libs/codec/entete_bmp.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "libs/codec/photo_jpeg.h"
#include "libs/codec/taille_image.h"
#include "platform/process.h"
#include "support/temp_folder.h"
#include "zozivezo/analysis/decode_mjpeg.h"
#include "zozivezo/analysis/image_reference.h"
#include "zozivezo/analysis/th_analyse.h"
#include "zozivezo/analysis/vignette_jpeg.h"
#include "libs/store/verrous.h"

namespace {

using Octets = std::vector<uint8_t>;

// A JPEG of the given size: a horizontal ramp of red, a vertical ramp of green.
Octets Jpeg(int largeur, int hauteur)
{
    ImageRvb image{largeur, hauteur, std::vector<uint8_t>(std::size_t(largeur) * hauteur * 3)};
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            uint8_t* p = &image.pixels[(std::size_t(y) * largeur + x) * 3];
            // The ramps stop just short of 255: at width 322 the last column gives 321 * 255 / 322
            // = 254, and at height 240 the last row gives 253.
            p[0] = uint8_t(x * 255 / largeur);
            p[1] = uint8_t(y * 255 / hauteur);
            p[2] = 90;
        }
    return *EncodeJpeg(image);
}

Octets Concat(std::initializer_list<Octets> parties)
{
    Octets o;
    for (const auto& p : parties)
        o.insert(o.end(), p.begin(), p.end());
    return o;
}

class ImagesAnalyse : public ::testing::Test {
protected:
    // Runs once, before the first fixture object and its TH_analyse member are constructed.
    static void SetUpTestSuite() { CreeSemaphores(); }
    TH_analyse analyse{true, 1, 0, 0};
    // DecodeImageMjpeg is given no output capacity, so the buffer must have the full
    // TailleImageMax bytes. The parentheses choose the vector's size constructor.
    Octets image = Octets(TailleImageMax);
    // Starting at -1 lets a test tell an output set to 0 from one that was not written.
    int32_t taille = -1, utilises = -1, largeur = -1, hauteur = -1;

    int Decode(const Octets& flux)
    {
        return DecodeImageMjpeg(analyse, flux.data(), int32_t(flux.size()), image.data(), &taille, &utilises,
                                &largeur, &hauteur);
    }
};

TEST_F(ImagesAnalyse, SettingsModeDecodesTheThirdJpeg)
{
    const Octets a = Jpeg(64, 48), b = Jpeg(32, 16), c = Jpeg(322, 240);
    // With two pictures the call fails and reports 0 bytes used, so a caller can keep the stream
    // and try again once more has arrived.
    EXPECT_EQ(Decode(Concat({a, b})), -1);
    EXPECT_EQ(utilises, 0);
    EXPECT_EQ(taille, 0);

    // Three different sizes show which picture was decoded, and the fourth one must stay out of
    // the count of bytes used.
    const Octets trois = Concat({a, b, c, a});
    ASSERT_EQ(Decode(trois), 0);
    EXPECT_EQ(std::size_t(utilises), a.size() + b.size() + c.size());
    EXPECT_EQ(largeur, 322);
    EXPECT_EQ(hauteur, 240);
    // A row is 322 * 3 = 966 bytes. Rows padded to a multiple of 4 would take 968 and make the
    // buffer 480 bytes longer.
    EXPECT_EQ(taille, 322 * 240 * 3 + 54) << "rows unpadded";
    EXPECT_EQ(analyse.LargeurImageMjpeg, 322);
    EXPECT_EQ(analyse.HauteurImageMjpeg, 240);

    // Pixel (x, y) at 54 + (y x width + x) x 3, rows from the bottom: the last row of the
    // buffer is the top of the picture (green near 0), its right end red near 255.
    const uint8_t* haut = &image[54 + (std::size_t(239) * 322 + 321) * 3];
    // Pixels are in blue, green, red order, so index 1 is green and index 2 is red. The margins of
    // 12 and 240 leave room for JPEG loss.
    EXPECT_LT(haut[1], 12);
    EXPECT_GT(haut[2], 240);
    const uint8_t* bas = &image[54 + 0];
    EXPECT_GT(bas[1], 240);
    EXPECT_LT(bas[2], 12);

    // The size recorded by the first picture stays.
    ASSERT_EQ(Decode(Concat({a, b, a})), 0);
    // The third picture is now 64 pixels wide, yet the recorded width is still 322.
    EXPECT_EQ(analyse.LargeurImageMjpeg, 322);
}

TEST_F(ImagesAnalyse, MissingMarkersAndCorruptJpeg)
{
    const Octets a = Jpeg(32, 32);
    Octets sansFin = Concat({a, a, a});
    // Cuts the two-byte end marker off the third picture: it counts as incomplete, so no byte is
    // used, unlike the corrupt picture below.
    sansFin.resize(sansFin.size() - 2);
    EXPECT_EQ(Decode(sansFin), -1);
    EXPECT_EQ(utilises, 0);

    // Start and end markers around bytes that are no picture. It is still found as the third one,
    // so the call fails but counts it as used, which lets the stream move past it.
    const Octets corrompu{0xFF, 0xD8, 0x12, 0x34, 0x56, 0xFF, 0xD9};
    const Octets flux = Concat({a, a, corrompu, a});
    EXPECT_EQ(Decode(flux), -1);
    EXPECT_EQ(std::size_t(utilises), 2 * a.size() + corrompu.size());
    EXPECT_EQ(taille, 0);
}

TEST_F(ImagesAnalyse, OverCapacityCopiesNothing)
{
    // 2,624 x 2,048 pixels: above the 5,242,880 of the picture buffer.
    const Octets grand = Jpeg(2624, 2048);
    // The fill shows any write: offset 54, the first pixel byte, must still hold 0xEE although the
    // three pictures are counted as used.
    image.assign(image.size(), 0xEE);
    EXPECT_EQ(Decode(Concat({grand, grand, grand})), -1);
    EXPECT_EQ(taille, 0);
    EXPECT_EQ(image[54], 0xEE);
    EXPECT_EQ(std::size_t(utilises), 3 * grand.size());
}

TEST(DiviseurMjpeg, ScaleFromWidthAndSizeCode)
{
    struct Cas {
        bool reglage;
        int code;
        int32_t largeur;
        int diviseur;
    };
    // At width 1920, codes 1, 4 and 16 give 1, 4 and 8, while settings mode gives 1 even for code
    // 16. The last two cases hold the limit for code 4: 719 stays at full size and 720 is halved.
    const Cas cas[] = {
        {true, 16, 1920, 1}, {false, 1, 1920, 1}, {false, 16, 1920, 8}, {false, 4, 1920, 4},
        {false, 4, 3000, 8}, {false, 16, 700, 2},  {false, 16, 360, 1}, {false, 4, 719, 1},
        {false, 4, 720, 2},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DiviseurMjpeg(c.reglage, c.code, 1080, c.largeur), c.diviseur) << c.code << " " << c.largeur;
    EXPECT_EQ(DiviseurMjpeg(false, 16, 0, 1920), 1) << "size not known yet";
}

TEST(ReencodeVignetteJpeg, BmpToJpegOfItsOwnSize)
{
    Octets bmp(TailleImageBmp(322, 10));
    // The height comes before the width here, as the decoded size checked below confirms.
    EcritEnteteBmp(bmp.data(), 10, 322);
    // Stepping by 3 from offset 54 to the end stays on pixel starts only because the rows have no
    // padding; green and blue stay 0.
    for (std::size_t i = 54; i < bmp.size(); i += 3)
        bmp[i + 2] = 200; // red in BGR
    Octets sortie(500000);
    int32_t tailleJpeg = -1;
    ASSERT_EQ(ReencodeVignetteJpeg(bmp.data(), int32_t(bmp.size()), sortie.data(), &tailleJpeg, 500000), 0);
    const auto image = DecodeJpeg(sortie.data(), std::size_t(tailleJpeg));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->largeur, 322);
    EXPECT_EQ(image->hauteur, 10);
    EXPECT_NEAR(image->pixels[0], 200, 4);

    // Two refusals: an output capacity of 100 bytes, too small for the JPEG, then an input one
    // byte shorter than the picture its header announces. The size is back to 0 after them.
    EXPECT_EQ(ReencodeVignetteJpeg(bmp.data(), int32_t(bmp.size()), sortie.data(), &tailleJpeg, 100), -1);
    EXPECT_EQ(ReencodeVignetteJpeg(bmp.data(), int32_t(bmp.size()) - 1, sortie.data(), &tailleJpeg, 500000), -1);
    EXPECT_EQ(tailleJpeg, 0);
}

TEST(ChargeImageReference, LoadsTheFileOrLeavesNoReference)
{
    zr8::test::TempFolder dossier;
    TH_analyse analyse{true, 1, 0, 0};
    ChargeImageReference(analyse, dossier / "absent.ref");
    EXPECT_EQ(analyse.TailleImageReference, 0);
    EXPECT_TRUE(analyse.ImageReference.empty());
    EXPECT_TRUE(analyse.ImageComposite.empty());

    // The content has no valid BMP header, yet it is loaded byte for byte: loading does not check
    // the format. The composite buffer takes the same 66 bytes in size.
    const std::string octets(54 + 12, 'x');
    zr8::test::writeFile(dossier / "Entree.ref", octets);
    ChargeImageReference(analyse, dossier / "Entree.ref");
    EXPECT_EQ(analyse.TailleImageReference, 66);
    EXPECT_EQ(std::string(analyse.ImageReference.begin(), analyse.ImageReference.end()), octets);
    EXPECT_EQ(analyse.ImageComposite.size(), 66u);
}

TEST(FichierReference, NamedByTheLabelInsideTheDataFolder)
{
    // The slashes of a label become underscores, so the name cannot leave the folder, and the
    // label is cut to 20 characters: the 24 digits below lose their last four.
    EXPECT_EQ(FichierReference("/d", "Entree"), std::filesystem::path("/d/Entree.ref"));
    EXPECT_EQ(FichierReference("/d", "../../etc/passwd"), std::filesystem::path("/d/.._.._etc_passwd.ref"));
    EXPECT_EQ(FichierReference("/d", "123456789012345678901234"),
              std::filesystem::path("/d/12345678901234567890.ref"));
}

// djpeg -fast is the oracle of the fast decoding: the same pixels, bit for bit, on a
// 322-pixel-wide motion-JPEG picture made by ffmpeg (rows of 966 bytes, not a multiple of 4).
TEST_F(ImagesAnalyse, SameAsDjpegFastOnAnFfmpegPicture)
{
    const auto djpeg = zr8::findProgram("djpeg");
    ASSERT_TRUE(djpeg) << "libjpeg-turbo-progs is a declared dependency";
    zr8::test::TempFolder dossier;
    ASSERT_TRUE(codec_test::EncodeMire(dossier / "a.mjpeg", 322, 98, 3, {"-c:v", "mjpeg", "-q:v", "4"}, "mjpeg"));
    const Octets flux = codec_test::Lit(dossier / "a.mjpeg");
    // Picks the same picture that Decode takes in settings mode, so both decoders work on the same
    // bytes.
    const auto troisieme = TrouveJpeg(flux.data(), flux.size(), 3);
    ASSERT_TRUE(troisieme);
    // The field fin is the offset of the end marker, hence the 2 added to keep its two bytes.
    const Octets jpeg(flux.begin() + long(troisieme->debut), flux.begin() + long(troisieme->fin + 2));
    zr8::test::writeFile(dossier / "a.jpg", std::string(jpeg.begin(), jpeg.end()));
    zr8::ChildProgram programme(*djpeg, {"-fast", "-ppm", "-outfile", (dossier / "a.ppm").string(),
                                         (dossier / "a.jpg").string()});
    int statut = 0;
    // The output file can be read only once djpeg has ended.
    ASSERT_EQ(waitpid(programme.pid(), &statut, 0), programme.pid());
    const std::string ppm = zr8::test::readFile(dossier / "a.ppm");
    const std::string entete = "P6\n322 98\n255\n";
    ASSERT_EQ(ppm.substr(0, entete.size()), entete);
    ASSERT_EQ(Decode(flux), 0);
    EXPECT_EQ(taille, 322 * 98 * 3 + 54);
    // Counting the differences gives one failure with a total instead of up to 322 * 98 = 31,556
    // separate ones.
    int differences = 0;
    for (int y = 0; y < 98; ++y)
        for (int x = 0; x < 322; ++x) {
            const auto* rvb = reinterpret_cast<const uint8_t*>(&ppm[entete.size() + (std::size_t(y) * 322 + x) * 3]);
            // The PPM runs from the top row down in red, green, blue order and the buffer from the
            // bottom up in blue, green, red: PPM row 0 is compared with buffer row 97, and the
            // channels are crossed.
            const uint8_t* bvr = &image[54 + (std::size_t(97 - y) * 322 + x) * 3];
            differences += rvb[0] != bvr[2] || rvb[1] != bvr[1] || rvb[2] != bvr[0];
        }
    EXPECT_EQ(differences, 0);
}

} // namespace
