// The display rules without a window: the MJPEG skipping and scale tables, the overlay's BMP size
// test against the codec layer's own pictures, the zoom rectangle and the cut of a JPEG picture
// out of a work buffer.
#include <gtest/gtest.h>

#include <vector>

#include "libs/codec/entete_bmp.h"
#include "libs/codec/taille_image.h"
#include "viewer/panes/coupe_jpeg.h"
#include "viewer/panes/regles_mjpeg.h"

namespace {

TEST(ReglesMjpeg, OverlayShowsEverySecondPictureFromTheFluidityThreshold)
{
    struct Cas {
        int32_t fluidite, voies;
        bool saute;
    };
    const Cas cas[] = {{1, 1, true},  {2, 4, true},  {2, 3, false}, {3, 9, true},  {3, 8, false},
                       {4, 16, true}, {4, 9, false}, {5, 16, false}, {0, 16, false}};
    for (const Cas& c : cas)
        EXPECT_EQ(c.voies >= SeuilSautVisu(c.fluidite), c.saute) << c.fluidite << " / " << c.voies;
}

TEST(ReglesMjpeg, JpegSkipsFollowTheLagThenTheFluidityTable)
{
    struct Cas {
        LagJpeg lag;
        int32_t sauts;
    };
    const Cas cas[] = {
        {{0, 0, 150001, 1, 0, 3}, 1},       // before the first picture L is 150,000
        {{0, 300001, 0, 1, 0, 3}, 2},       // the transport buffer counts too
        {{50000, 0, 100000, 1, 0, 3}, 0},   // L = 100,000: not above it
        {{50000, 0, 100001, 1, 0, 3}, 1},
        {{50000, 0, 200001, 1, 0, 3}, 2},
        {{50000, 0, 1000, 9, 18, 3}, 1},    // g = 9 panes reached and f = 18 a second reached
        {{50000, 0, 1000, 8, 18, 3}, 0},    // fewer panes than g
        {{50000, 0, 1000, 9, 17, 3}, 0},    // slower than f
        {{50000, 0, 1000, 1, 12, 1}, 1},
        {{50000, 0, 1000, 16, 28, 4}, 1},
        {{50000, 900000, 900000, 16, 99, 5}, 0}, // fluidity 5 never skips
    };
    for (const Cas& c : cas)
        EXPECT_EQ(SautsJpeg(c.lag), c.sauts) << c.lag.RemplissageTravail << " " << c.lag.FluiditeMjpeg;
    EXPECT_EQ(CadenceJpeg(25, 2000), 13) << "to the nearest integer";
    EXPECT_EQ(CadenceJpeg(25, 0), 0);
}

TEST(ReglesMjpeg, ScaleByQualityAgainstPaneAndPictureHeights)
{
    constexpr int32_t H = 1080, W = 1920;
    struct Cas {
        int32_t qualite, h, w, attendu;
    };
    const Cas cas[] = {
        {1, 1080, 1920, 8},
        {2, 269, 1920, 8},  {2, 270, 1920, 4},  {2, 809, 1920, 4},  {2, 810, 1920, 2},  {2, 1080, 1920, 2},
        {3, 179, 1920, 8},  {3, 180, 1920, 4},  {3, 539, 1920, 4},  {3, 540, 1920, 2},  {3, 809, 1920, 2},
        {3, 810, 1920, 1},
        {4, 134, 1920, 8},  {4, 1080, 239, 8},  {4, 135, 240, 4},   {4, 1080, 479, 4},  {4, 269, 1920, 4},
        {4, 270, 480, 2},   {4, 1080, 959, 2},  {4, 540, 960, 1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DiviseurJpeg(c.qualite, c.h, c.w, H, W), c.attendu) << c.qualite << " " << c.h << "x" << c.w;
    EXPECT_EQ(DiviseurJpeg(1, 10, 10, 0, W), 1) << "size not learned: full size";
}

std::vector<uint8_t> Bmp(int32_t largeur, int32_t hauteur, int32_t octetsLigne)
{
    std::vector<uint8_t> bmp(TailleEnteteBmp + static_cast<std::size_t>(octetsLigne) * hauteur);
    EcritEnteteBmp(bmp.data(), hauteur, largeur);
    return bmp;
}

TEST(ReglesMjpeg, SizeTestTakesTheCodecLayersRowsAndDropsFillerRows)
{
    const auto sans = Bmp(162, 90, 162 * 3);
    EXPECT_EQ(static_cast<int32_t>(sans.size()), TailleImageBmp(162, 90));
    EXPECT_TRUE(TailleBmpAttendue(sans.data(), static_cast<int32_t>(sans.size()))) << "486 bytes a row, no filler";
    const auto avec = Bmp(162, 90, 488);
    EXPECT_FALSE(TailleBmpAttendue(avec.data(), static_cast<int32_t>(avec.size()))) << "rows padded to 4";
    EXPECT_FALSE(TailleBmpAttendue(sans.data(), 20)) << "too short to read";
    EXPECT_FALSE(TailleBmpAttendue(nullptr, 0));
}

TEST(ReglesMjpeg, ZoomRectangle)
{
    EXPECT_EQ(ZoomLargeurMultiple(33), 35);
    EXPECT_EQ(ZoomLargeurMultiple(35), 35);
    EXPECT_EQ(ZoomLargeurMultiple(1), 5);
    const RectangleZoom r = RectangleRecadrage(160, 120, 10, 20, 35, 50);
    EXPECT_EQ(r.X, 16);
    EXPECT_EQ(r.Y, 24);
    EXPECT_EQ(r.L, 56);
    EXPECT_EQ(r.H, 60);
    EXPECT_TRUE(RectangleRecadrage(160, 120, 10, 20, 0, 50).Vide());
    const RectangleZoom bord = RectangleRecadrage(160, 120, 90, 90, 35, 35);
    EXPECT_EQ(bord.X + bord.L, 160) << "kept inside the picture";
    EXPECT_EQ(bord.Y + bord.H, 120);
}

// A work buffer of pictures: "FF D8 FF <n> ... FF D9" each, after optional leading bytes.
std::vector<uint8_t> Images(int nombre, bool derniereEntiere = true)
{
    std::vector<uint8_t> t{0x00, 0x11};
    for (int i = 0; i < nombre; ++i) {
        t.insert(t.end(), {0xFF, 0xD8, 0xFF, static_cast<uint8_t>(i), 0x12, 0x34});
        if (i + 1 < nombre || derniereEntiere)
            t.insert(t.end(), {0xFF, 0xD9});
    }
    return t;
}

TEST(CoupeJpeg, TakesThePictureAfterTheSkippedStarts)
{
    const auto t = Images(3);
    const int32_t n = static_cast<int32_t>(t.size());
    for (int32_t sauts = 0; sauts <= 3; ++sauts) {
        const ImageJpegCoupee c = CoupeImageJpeg(t.data(), n, sauts);
        const int attendue = sauts < 3 ? sauts : 2; // fewer starts than asked: the last one
        ASSERT_EQ(c.Resultat, ImageJpegCoupee::Etat::Trouvee);
        EXPECT_EQ(c.Debut, 2 + attendue * 8) << sauts;
        EXPECT_EQ(t[c.Debut + 3], attendue);
        EXPECT_EQ(c.Fin, 2 + (attendue + 1) * 8);
        EXPECT_EQ(c.Departs, attendue + 1);
    }
}

TEST(CoupeJpeg, StartWithoutEndWaitsAndNoStartIsAMiss)
{
    const auto attente = Images(1, false);
    EXPECT_EQ(CoupeImageJpeg(attente.data(), static_cast<int32_t>(attente.size()), 0).Resultat,
              ImageJpegCoupee::Etat::Attente);
    const auto deux = Images(2, false);
    const ImageJpegCoupee c = CoupeImageJpeg(deux.data(), static_cast<int32_t>(deux.size()), 1);
    EXPECT_EQ(c.Resultat, ImageJpegCoupee::Etat::Attente) << "the start taken waits for its end";
    const std::vector<uint8_t> rien{0xFF, 0xD9, 0xFF, 0xD8, 0x00, 0xFF};
    EXPECT_EQ(CoupeImageJpeg(rien.data(), 6, 0).Resultat, ImageJpegCoupee::Etat::Aucune);
    EXPECT_EQ(CoupeImageJpeg(rien.data(), 2, 0).Resultat, ImageJpegCoupee::Etat::Aucune);
    // An end before any start is not taken for the picture's.
    std::vector<uint8_t> finAvant{0xFF, 0xD9};
    const auto une = Images(1);
    finAvant.insert(finAvant.end(), une.begin(), une.end());
    const ImageJpegCoupee d = CoupeImageJpeg(finAvant.data(), static_cast<int32_t>(finAvant.size()), 0);
    EXPECT_EQ(d.Debut, 4);
    EXPECT_EQ(d.Fin, static_cast<int32_t>(finAvant.size()));
}

} // namespace
