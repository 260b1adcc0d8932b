// The crop of the live picture to the reading zone and its JPEG encoding.
#include <cstring>
#include <gtest/gtest.h>

#include "libs/codec/photo_jpeg.h"
#include "tests/zozivezo/pages/lecture_plaques/image_test_outils.h"
#include "zozivezo/pages/lecture_plaques/image_plaque.h"

namespace {

using namespace plaques_test;

// Pictures whose pixel values tell their own place are cropped in place, or encoded to JPEG and
// decoded again, and the result is compared with the same zone cut straight from the pattern. A
// crop reports its new length through a pointer and leaves the smaller bitmap at the front of the
// same buffer, so a test needing the source again works on a copy. Header fields are read back
// through this little-endian helper, whose top byte is shifted as unsigned to keep it out of the
// sign bit.
int32_t lit32(const uint8_t* p) { return int32_t(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24); }

// The zone's pixels cut from the pattern, BGR rows top-down.
std::vector<uint8_t> Attendu(int largeur, int x, int y, int w, int h)
{
    // A pattern of y + h rows is enough, since a pixel's value depends on its place and not on the
    // picture's height.
    const std::vector<uint8_t> rvb = MotifRvb(largeur, y + h);
    std::vector<uint8_t> bgr;
    for (int t = 0; t < h; ++t)
        for (int c = 0; c < w; ++c) {
            const uint8_t* p = &rvb[(size_t(y + t) * size_t(largeur) + size_t(x + c)) * 3];
            // The pattern is RGB while 24-bit bitmaps store blue first, hence the reversed order.
            bgr.insert(bgr.end(), {p[2], p[1], p[0]});
        }
    return bgr;
}

TEST(TailleReduite, TheSixFractionsAndOneFifthForAnyOtherIndex)
{
    // Results are cut to whole pixels: a third of 704 is 234.67 and gives 234, a fifth is 140.8
    // and gives 140. Indexes 6, 7 and -1 fall back to the fifth.
    const struct {
        int32_t index, attendu;
    } cas[] = {{0, 704}, {1, 528}, {2, 352}, {3, 234}, {4, 176}, {5, 140}, {6, 140}, {7, 140}, {-1, 140}};
    for (const auto& c : cas)
        EXPECT_EQ(TailleReduite(704, c.index), c.attendu) << c.index;
    EXPECT_EQ(TailleReduite(481, 1), 360);
}

TEST(RecadreImageBmp, AThirdByAHalfOf704By576GivesPaddedRowsOf234Pixels)
{
    std::vector<uint8_t> bmp = MotifBmp(704, 576);
    int32_t longueur = 0;
    // Sizes are passed height first, both for the picture (576, 704) and for the zone (288, 234),
    // whereas the corner is x then y (100, 50).
    ASSERT_EQ(RecadreImageBmp(bmp.data(), int32_t(bmp.size()), 576, 704, &longueur, 100, 50, 288, 234), 0);
    EXPECT_EQ(longueur, 54 + 704 * 288) << "rows of 702 bytes padded to 704";
    // Bytes 18 and 22 of a bitmap header hold the width and the height. The positive height
    // announces rows stored from the bottom up, the order the next comparison undoes.
    EXPECT_EQ(lit32(&bmp[18]), 234);
    EXPECT_EQ(lit32(&bmp[22]), 288);
    EXPECT_EQ(BgrDessusDessous(bmp.data(), 234, 288), Attendu(704, 100, 50, 234, 288));
    // The OR is 0 only when both padding bytes of the row are 0.
    for (int r = 0; r < 288; ++r)
        EXPECT_EQ(bmp[size_t(54 + r * 704 + 702)] | bmp[size_t(54 + r * 704 + 703)], 0) << "padding of row " << r;
}

TEST(RecadreImageBmp, AZonePastAnEdgeIsMovedBackInsideNeverShrunk)
{
    // The furthest corner that keeps the zone inside is x = 704 - 234 = 470 and y = 576 - 288 =
    // 288. A corner beyond it is brought back to it, and a negative one to 0.
    const struct {
        const char* nom;
        int x, y, xAttendu, yAttendu;
    } cas[] = {
        {"inside", 10, 20, 10, 20},         {"past the right edge", 600, 20, 470, 20},
        {"past the bottom edge", 10, 400, 10, 288}, {"left of the picture", -30, 20, 0, 20},
        {"above the picture", 10, -50, 10, 0},     {"past both far edges", 9999, 9999, 470, 288},
    };
    for (const auto& c : cas) {
        // The crop overwrites its source, so each case starts from a new picture.
        std::vector<uint8_t> bmp = MotifBmp(704, 576);
        int32_t longueur = 0;
        ASSERT_EQ(RecadreImageBmp(bmp.data(), int32_t(bmp.size()), 576, 704, &longueur, c.x, c.y, 288, 234), 0)
            << c.nom;
        EXPECT_EQ(longueur, 54 + 704 * 288) << c.nom;
        EXPECT_EQ(BgrDessusDessous(bmp.data(), 234, 288), Attendu(704, c.xAttendu, c.yAttendu, 234, 288)) << c.nom;
    }
}

TEST(RecadreImageBmp, AZoneLargerThanThePictureLeavesItWhole)
{
    const std::vector<uint8_t> original = MotifBmp(64, 48);
    // One side too large by a single pixel is enough: 49 rows out of 48, then 65 columns out of
    // 64. The call still returns 0 and gives the full length.
    for (auto [h, w] : {std::pair{49, 10}, std::pair{10, 65}}) {
        std::vector<uint8_t> bmp = original;
        int32_t longueur = 0;
        EXPECT_EQ(RecadreImageBmp(bmp.data(), int32_t(bmp.size()), 48, 64, &longueur, 0, 0, h, w), 0);
        EXPECT_EQ(longueur, int32_t(original.size()));
        EXPECT_EQ(bmp, original);
    }
}

TEST(RecadreImageBmp, BytesThatDoNotHoldThePictureAreRefusedUntouched)
{
    const std::vector<uint8_t> original = MotifBmp(64, 48);
    // The 64 x 48 picture takes 54 + 192 * 48 = 9270 bytes. Announced as 704 x 576 it would need
    // 1216566, so the announced size must be checked against the length before a row is read.
    const struct {
        const char* nom;
        int32_t longueur, H, W, h, w;
    } cas[] = {
        {"one byte short", int32_t(original.size()) - 1, 48, 64, 24, 32},
        {"the page's size of another camera", int32_t(original.size()), 576, 704, 288, 234},
        {"an empty zone", int32_t(original.size()), 48, 64, 0, 32},
        {"a negative height", int32_t(original.size()), -48, 64, 24, 32},
        {"no header", 20, 1, 1, 1, 1},
    };
    for (const auto& c : cas) {
        std::vector<uint8_t> bmp = original;
        // The -7 shows that a refusal leaves the caller's length alone as well as the picture.
        int32_t longueur = -7;
        EXPECT_EQ(RecadreImageBmp(bmp.data(), c.longueur, c.H, c.W, &longueur, 0, 0, c.h, c.w), -1) << c.nom;
        EXPECT_EQ(bmp, original) << c.nom;
        EXPECT_EQ(longueur, -7) << c.nom;
    }
}

TEST(RecadreImageBmp, AZoneOf3840By2160IsCroppedToo)
{
    std::vector<uint8_t> bmp = MotifBmp(4000, 2200);
    int32_t longueur = 0;
    // The zone ends exactly on both far edges, 160 + 3840 = 4000 and 40 + 2160 = 2200, so it is
    // taken without being moved.
    ASSERT_EQ(RecadreImageBmp(bmp.data(), int32_t(bmp.size()), 2200, 4000, &longueur, 160, 40, 2160, 3840), 0);
    EXPECT_EQ(longueur, 54 + 3840 * 3 * 2160);
    bmp.resize(size_t(longueur));
    EXPECT_EQ(BgrDessusDessous(bmp.data(), 3840, 2160), Attendu(4000, 160, 40, 3840, 2160));
}

TEST(CompresseBmpEnJpeg, TheCropDecodesAtItsSizeCloseToItsPixels)
{
    std::vector<uint8_t> bmp = MotifBmp(704, 576);
    int32_t longueur = 0;
    // The zone starts at row 50, so green in row t of the crop is (50 + t) modulo 256: 50 in row
    // 0, 193 in row 143 and 81 in row 287.
    ASSERT_EQ(RecadreImageBmp(bmp.data(), int32_t(bmp.size()), 576, 704, &longueur, 100, 50, 288, 234), 0);
    std::vector<uint8_t> jpeg(static_cast<size_t>(longueur));
    int32_t longueurJpeg = 0;
    ASSERT_EQ(CompresseBmpEnJpeg(bmp.data(), longueur, jpeg.data(), &longueurJpeg, longueur), 0);
    ASSERT_GT(longueurJpeg, 0);
    const auto image = DecodeJpeg(jpeg.data(), size_t(longueurJpeg));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->largeur, 234);
    EXPECT_EQ(image->hauteur, 288);
    // The green channel is the row: smooth enough to survive quality 60 within a few levels.
    for (int t : {0, 143, 287})
        EXPECT_NEAR(image->pixels[size_t(t * 234 + 117) * 3 + 1], (50 + t) % 256, 6) << t;
}

TEST(CompresseBmpEnJpeg, ATopDownBitmapIsReadTheRightWayUp)
{
    std::vector<uint8_t> bmp = MotifBmp(32, 256);
    // Turn the rows over and announce a negative height.
    std::vector<uint8_t> inverse(bmp.begin(), bmp.begin() + 54);
    // Rows are 32 * 3 = 96 bytes and need no padding. Copying them from the last to the first
    // stores the picture from the top down.
    for (int r = 255; r >= 0; --r)
        inverse.insert(inverse.end(), bmp.begin() + 54 + r * 96, bmp.begin() + 54 + (r + 1) * 96);
    const int32_t moins = -256;
    std::memcpy(&inverse[22], &moins, 4);
    std::vector<uint8_t> jpeg(inverse.size());
    int32_t n = 0;
    ASSERT_EQ(CompresseBmpEnJpeg(inverse.data(), int32_t(inverse.size()), jpeg.data(), &n, int32_t(jpeg.size())), 0);
    const auto image = DecodeJpeg(jpeg.data(), size_t(n));
    ASSERT_TRUE(image);
    // Green equals the row number here. A picture read upside down would give 255 - 200 = 55
    // instead of 200.
    EXPECT_NEAR(image->pixels[size_t(200 * 32 + 16) * 3 + 1], 200, 6);
}

TEST(CompresseBmpEnJpeg, TooSmallACapacityOrABadBitmapWritesNothing)
{
    const std::vector<uint8_t> bmp = MotifBmp(64, 48);
    std::vector<uint8_t> sortie(16, 0xAA);
    int32_t n = 99;
    EXPECT_EQ(CompresseBmpEnJpeg(bmp.data(), int32_t(bmp.size()), sortie.data(), &n, 16), -1);
    // A failed encoding sets the length to 0, unlike a refused crop, which leaves it as it was.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(sortie, std::vector<uint8_t>(16, 0xAA));

    std::vector<uint8_t> grand(bmp.size());
    std::vector<uint8_t> abime = bmp;
    abime[28] = 32; // not 24 bits a pixel
    // In turn: no bytes, a picture one byte short, a wrong pixel depth, and 200 bytes of 'B' that
    // hold no valid header.
    const std::vector<std::vector<uint8_t>> mauvais = {
        {}, std::vector<uint8_t>(bmp.begin(), bmp.end() - 1), abime, std::vector<uint8_t>(200, 'B')};
    for (const auto& m : mauvais) {
        n = 99;
        EXPECT_EQ(CompresseBmpEnJpeg(m.data(), int32_t(m.size()), grand.data(), &n, int32_t(grand.size())), -1)
            << m.size();
        EXPECT_EQ(n, 0);
    }
}

} // namespace
