// The JPEG functions of the picture services.
#include <gtest/gtest.h>

#include "images_test.h"
#include "support/temp_folder.h"
#include "libs/codec/photo_jpeg.h"
#include "zozivezo/acquisition/reduit_photo.h"

using namespace zr8::test;

namespace {

// Red and blue shares of the pixel at (x, y).
std::pair<int, int> RougeBleu(const ImageRvb& image, int x, int y)
{
    // Pixels are stored row by row, three bytes each: (8, 4) in a picture 16 wide starts at byte
    // (4 * 16 + 8) * 3 = 216. The middle byte, green, is left out.
    const uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.largeur + x) * 3];
    return {p[0], p[2]};
}

// The photo is written afresh for each factor because ReduitPhoto overwrites its input; without
// that the reductions would add up. 64x48 must give 32x24, 16x12 and 8x6.
TEST(PhotoJpeg, ReduitPhotoScalesAndReplacesTheFile)
{
    TempFolder dossier;
    const Octets photo = JpegDemiRougeDemiBleu(64, 48);
    for (int facteur : {2, 4, 8}) {
        SCOPED_TRACE(facteur);
        const auto fichier = dossier / "photo.jpg";
        writeFile(fichier, std::string(photo.begin(), photo.end()));
        ASSERT_EQ(ReduitPhoto(fichier, facteur), 0);
        const std::string octets = readFile(fichier);
        const auto image = DecodeJpeg(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
        ASSERT_TRUE(image);
        EXPECT_EQ(image->largeur, 64 / facteur);
        EXPECT_EQ(image->hauteur, 48 / facteur);
        // The one entry allowed is photo.jpg itself.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.path()), {}), 1) << "no temporary file left";
    }
}

TEST(PhotoJpeg, ReduitPhotoFailuresLeaveTheFile)
{
    TempFolder dossier;
    const Octets photo = JpegDemiRougeDemiBleu(32, 32);
    const std::string jpeg(photo.begin(), photo.end());
    struct Cas {
        const char* nom;
        std::string contenu;
        int facteur;
    };
    // Each case has a single cause of failure: a good picture with a refused factor, or a factor
    // accepted elsewhere with unreadable contents.
    const Cas cas[] = {
        {"factor 3", jpeg, 3},
        {"factor 1", jpeg, 1},
        {"not a picture", "not a JPEG picture", 2},
        {"truncated header", jpeg.substr(0, 20), 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        writeFile(dossier / "p.jpg", c.contenu);
        EXPECT_EQ(ReduitPhoto(dossier / "p.jpg", c.facteur), -1);
        EXPECT_EQ(readFile(dossier / "p.jpg"), c.contenu);
    }
    // A missing source must fail without creating a file under its name.
    EXPECT_EQ(ReduitPhoto(dossier / "absent.jpg", 2), -1);
    EXPECT_FALSE(std::filesystem::exists(dossier / "absent.jpg"));
}

// A quarter turn swaps the sides, 32x16 becoming 16x32, so the size alone cannot tell the two
// directions apart; the colours do.
TEST(PhotoJpeg, TournePhotoBothWays)
{
    const Octets photo = JpegDemiRougeDemiBleu(32, 16);
    std::vector<uint8_t> sortie(64 * 1024);
    for (bool horaire : {true, false}) {
        SCOPED_TRACE(horaire);
        int longueur = 0;
        ASSERT_EQ(TournePhoto(horaire, photo.data(), static_cast<int>(photo.size()), sortie.data(), &longueur,
                              static_cast<int>(sortie.size())),
                  0);
        const auto image = DecodeJpeg(sortie.data(), static_cast<std::size_t>(longueur));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->largeur, 16);
        EXPECT_EQ(image->hauteur, 32);
        // Clockwise the left (red) half comes on top; counter-clockwise at the bottom.
        const auto haut = RougeBleu(*image, 8, 4);
        // Rows 4 and 27 lie well away from the colour border at row 16, where JPEG compression
        // blends red and blue.
        const auto bas = RougeBleu(*image, 8, 27);
        EXPECT_EQ(haut.first > haut.second, horaire);
        EXPECT_EQ(bas.first > bas.second, !horaire);
    }
}

TEST(PhotoJpeg, TournePhotoFailures)
{
    const Octets photo = JpegDemiRougeDemiBleu(32, 16);
    std::vector<uint8_t> sortie(64 * 1024);
    // An impossible length that the last check looks for again: none of the three failures may
    // write to longueur.
    int longueur = -5;
    // Ten bytes of room cannot hold the turned picture.
    EXPECT_EQ(TournePhoto(true, photo.data(), static_cast<int>(photo.size()), sortie.data(), &longueur, 10), -1);
    // Opens and closes like a JPEG but has no valid segment between the two markers.
    const Octets faux = {0xFF, 0xD8, 1, 2, 3, 0xFF, 0xD9};
    EXPECT_EQ(TournePhoto(true, faux.data(), 7, sortie.data(), &longueur, 1000), -1);
    EXPECT_EQ(TournePhoto(true, photo.data(), 0, sortie.data(), &longueur, 1000), -1);
    EXPECT_EQ(longueur, -5);
}

} // namespace
