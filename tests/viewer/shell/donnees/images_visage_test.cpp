// The face window's picture functions on JPEG pictures made by ffmpeg, their crops checked
// against our own full decode and decoded again by libjpeg-turbo's djpeg.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "libs/codec/lecture_bmp.h"
#include "libs/codec/photo_jpeg.h"
#include "platform/process.h"
#include "support/temp_folder.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "viewer/shell/donnees/images_visage.h"

using codec_test::Octets;

namespace {

class ImagesVisage : public ::testing::Test {
protected:
    // The lavfi test pattern (or `source`) as one JPEG picture.
    Octets Jpeg(int largeur, int hauteur, const std::string& qualite = "2", const std::string& source = "testsrc=size=")
    {
        const auto fichier = dossier / ("mire_" + std::to_string(largeur) + "_" + qualite + ".jpg");
        const std::string taille = std::to_string(largeur) + "x" + std::to_string(hauteur);
        EXPECT_TRUE(codec_test::Ffmpeg({"-f", "lavfi", "-i", source + taille, "-frames:v", "1", "-q:v",
                                        qualite, "-pix_fmt", "yuvj420p", fichier.string()}));
        return codec_test::Lit(fichier);
    }
    zr8::test::TempFolder dossier;
};

// Mean absolute difference between a region of a full picture and a picture of the region's size.
double Ecart(const ImageRvb& complete, int x, int y, const ImageRvb& region)
{
    double somme = 0;
    for (int ligne = 0; ligne < region.hauteur; ++ligne)
        for (int octet = 0; octet < region.largeur * 3; ++octet)
            somme += std::abs(complete.pixels[static_cast<std::size_t>(((y + ligne) * complete.largeur + x) * 3 + octet)] -
                              region.pixels[static_cast<std::size_t>(ligne * region.largeur * 3 + octet)]);
    return somme / (region.hauteur * region.largeur * 3.0);
}

// The first line and the size line of djpeg's PNM output for a JPEG file.
std::string DimensionsDjpeg(const std::filesystem::path& jpeg, const std::filesystem::path& pnm)
{
    const auto djpeg = zr8::findProgram("djpeg");
    if (!djpeg)
        return "no djpeg";
    zr8::ChildProgram fils(*djpeg, {"-pnm", "-outfile", pnm.string(), jpeg.string()});
    int statut = 0;
    if (!fils.started() || waitpid(fils.pid(), &statut, 0) != fils.pid() || !WIFEXITED(statut) || WEXITSTATUS(statut))
        return "djpeg failed";
    std::ifstream f(pnm);
    std::string magie, largeur, hauteur;
    f >> magie >> largeur >> hauteur;
    return magie + " " + largeur + "x" + hauteur;
}

TEST_F(ImagesVisage, DecodesScaledIntoABitmapAndRefusesWhatDoesNotFit)
{
    const Octets jpeg = Jpeg(1280, 960);
    codec_test::TamponGarde bmp(TailleTamponImage);
    struct Cas {
        int echelle, largeur, hauteur;
    };
    for (const Cas& c : {Cas{4, 320, 240}, Cas{2, 640, 480}, Cas{8, 160, 120}, Cas{1, 1280, 960}, Cas{3, 1280, 960}}) {
        SCOPED_TRACE(c.echelle);
        int32_t taille = 0, h = 0, l = 0;
        ASSERT_EQ(JpegVersBmp(jpeg.data(), static_cast<int32_t>(jpeg.size()), bmp.data(), &taille, TailleTamponImage, &h,
                              &l, c.echelle), 0);
        EXPECT_EQ(l, c.largeur);
        EXPECT_EQ(h, c.hauteur);
        EXPECT_EQ(taille, 54 + c.largeur * c.hauteur * 3);
        const auto lue = LitBmp24(bmp.data(), taille);
        ASSERT_TRUE(lue);
        EXPECT_EQ(lue->largeur, c.largeur);
        EXPECT_EQ(lue->hauteur, c.hauteur);
    }
    // One byte short of the quarter-size bitmap: nothing is written.
    std::vector<uint8_t> petit(54 + 320 * 240 * 3 - 1, 0xAB);
    int32_t taille = -7, h = -7, l = -7;
    EXPECT_EQ(JpegVersBmp(jpeg.data(), static_cast<int32_t>(jpeg.size()), petit.data(), &taille,
                          static_cast<int32_t>(petit.size()), &h, &l, 4), -1);
    EXPECT_TRUE(std::all_of(petit.begin(), petit.end(), [](uint8_t o) { return o == 0xAB; }));
    EXPECT_EQ(taille, -7);
    // Not a JPEG, or cut short.
    const Octets bruit(5000, 0x55);
    EXPECT_EQ(JpegVersBmp(bruit.data(), 5000, bmp.data(), &taille, TailleTamponImage, &h, &l, 1), -1);
    EXPECT_EQ(JpegVersBmp(jpeg.data(), 200, bmp.data(), &taille, TailleTamponImage, &h, &l, 1), -1);
}

TEST_F(ImagesVisage, EncodesABitmapAndCopiesItOnlyWhenItFits)
{
    const Octets jpeg = Jpeg(322, 242); // rows of 966 bytes: not a multiple of 4
    std::vector<uint8_t> bmp(TailleTamponImage);
    int32_t taille = 0, h = 0, l = 0;
    ASSERT_EQ(JpegVersBmp(jpeg.data(), static_cast<int32_t>(jpeg.size()), bmp.data(), &taille, TailleTamponImage, &h, &l, 1), 0);
    std::vector<uint8_t> sortie(400000, 0);
    int32_t tailleJpeg = 0;
    ASSERT_EQ(BmpVersJpeg(bmp.data(), taille, sortie.data(), &tailleJpeg, 400000, h, l), 0);
    ASSERT_GT(tailleJpeg, 0);
    const auto relue = DecodeJpeg(sortie.data(), static_cast<std::size_t>(tailleJpeg));
    ASSERT_TRUE(relue);
    const auto origine = DecodeJpeg(jpeg.data(), jpeg.size());
    EXPECT_EQ(relue->largeur, 322);
    EXPECT_EQ(relue->hauteur, 242);
    EXPECT_LT(Ecart(*origine, 0, 0, *relue), 6.0); // upright, same picture

    // Too small a capacity: the size is told, nothing copied.
    std::vector<uint8_t> etroit(100, 0xCD);
    int32_t tailleEtroite = 0;
    EXPECT_EQ(BmpVersJpeg(bmp.data(), taille, etroit.data(), &tailleEtroite, 100, h, l), 0);
    EXPECT_EQ(tailleEtroite, tailleJpeg);
    EXPECT_TRUE(std::all_of(etroit.begin(), etroit.end(), [](uint8_t o) { return o == 0xCD; }));
    // A bitmap that is not one, or shorter than its pixels.
    EXPECT_EQ(BmpVersJpeg(bmp.data(), 40, sortie.data(), &tailleJpeg, 400000, h, l), -1);
    EXPECT_EQ(BmpVersJpeg(bmp.data(), taille - 1, sortie.data(), &tailleJpeg, 400000, h, l), -1);
}

TEST_F(ImagesVisage, CropsInPlaceWithinThePicture)
{
    const Octets jpeg = Jpeg(1280, 960);
    const auto complete = DecodeJpeg(jpeg.data(), jpeg.size());
    ASSERT_TRUE(complete);
    struct Cas {
        const char* nom;
        int x, y, attenduX, attenduY;
    };
    // (x, y) is the top left; a rectangle past an edge is moved back inside.
    for (const Cas& c : {Cas{"inside", 400, 300, 400, 300}, Cas{"beyond the right edge", 5000, 0, 1152, 0},
                         Cas{"beyond the bottom", 10, 2000, 10, 896}, Cas{"negative", -50, -50, 0, 0}}) {
        SCOPED_TRACE(c.nom);
        Octets copie = jpeg;
        int32_t finale = 0;
        ASSERT_EQ(RecadreJpeg(copie.data(), static_cast<int32_t>(copie.size()), c.x, c.y, &finale, 64, 128), 0);
        ASSERT_GT(finale, 0);
        ASSERT_LE(finale, static_cast<int32_t>(jpeg.size()));
        const auto coupe = DecodeJpeg(copie.data(), static_cast<std::size_t>(finale));
        ASSERT_TRUE(coupe);
        ASSERT_EQ(coupe->largeur, 128);
        ASSERT_EQ(coupe->hauteur, 64);
        const double ici = Ecart(*complete, c.attenduX, c.attenduY, *coupe);
        EXPECT_LT(ici, 8.0);
        // The test pattern differs elsewhere: the place is really the expected one.
        EXPECT_GT(Ecart(*complete, (c.attenduX + 640) % 1152, (c.attenduY + 480) % 896, *coupe), ici + 10);
        const auto fichier = dossier / "coupe.jpg";
        zr8::test::writeFile(fichier, std::string(copie.begin(), copie.begin() + finale));
        EXPECT_EQ(DimensionsDjpeg(fichier, dossier / "coupe.ppm"), "P6 128x64");
    }
}

TEST_F(ImagesVisage, LeavesThePictureWhenTheRectangleOrTheCropDoesNotFit)
{
    const Octets jpeg = Jpeg(320, 240);
    for (auto [h, w] : {std::pair{241, 100}, {100, 321}}) {
        Octets copie = jpeg;
        int32_t finale = 0;
        EXPECT_EQ(RecadreJpeg(copie.data(), static_cast<int32_t>(copie.size()), 0, 0, &finale, h, w), 0);
        EXPECT_EQ(finale, static_cast<int32_t>(jpeg.size()));
        EXPECT_EQ(copie, jpeg);
    }
    // Noise at the lowest quality: the same crop at quality 60 would need more bytes than the input.
    const Octets bruit = Jpeg(640, 480, "31", "cellauto=rule=30:size=");
    {
        std::vector<uint8_t> bmp(TailleTamponImage);
        int32_t taille = 0, h = 0, l = 0, tailleQ60 = 0;
        ASSERT_EQ(JpegVersBmp(bruit.data(), static_cast<int32_t>(bruit.size()), bmp.data(), &taille, TailleTamponImage, &h, &l, 1), 0);
        ASSERT_EQ(BmpVersJpeg(bmp.data(), taille, nullptr, &tailleQ60, 0, h, l), 0);
        ASSERT_GT(tailleQ60, static_cast<int32_t>(bruit.size()) * 11 / 10); // the premise of the case
    }
    Octets copie = bruit;
    int32_t finale = 0;
    EXPECT_EQ(RecadreJpeg(copie.data(), static_cast<int32_t>(copie.size()), 4, 4, &finale, 472, 632), 0);
    EXPECT_EQ(finale, static_cast<int32_t>(bruit.size()));
    EXPECT_EQ(copie, bruit);
    // Not a JPEG.
    Octets rien(1000, 0);
    EXPECT_EQ(RecadreJpeg(rien.data(), 1000, 0, 0, &finale, 10, 10), -2);
}

} // namespace
