// The Axis reader's JPEG repair over byte arrays: the size into the start of frame, the two
// quality-70 tables over the first DQT, and the limits near the end of a read.
#include <gtest/gtest.h>

#include <vector>

#include "zozivezo/acquisition/axis/correction_jpeg.h"

namespace {

// A picture: SOI, a DQT of two 67-byte segments (tables filled with 0x55), an SOF0 of 1 x 1,
// then `reste` bytes of 0x11.
std::vector<uint8_t> Image(int reste = 20)
{
    std::vector<uint8_t> v = {0xFF, 0xD8};
    for (uint8_t numero : {0, 1}) {
        v.insert(v.end(), {0xFF, 0xDB, 0x00, 0x43, uint8_t(0x70 + numero)});
        v.insert(v.end(), 64, 0x55);
    }
    v.insert(v.end(), {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x01, 0x00, 0x01, 0x03});
    v.insert(v.end(), std::size_t(reste), 0x11);
    return v;
}

constexpr std::size_t Dqt = 2;
constexpr std::size_t Sof = 2 + 2 * 69;

bool Repare(const std::vector<uint8_t>& v, std::size_t image)
{
    const std::size_t j = image + Dqt;
    return v[j + 4] == 0 && v[j + 5] == TableLuminance70()[0] && v[j + 73] == 1 &&
           std::equal(TableChrominance70().begin(), TableChrominance70().end(), v.begin() + long(j + 74));
}

} // namespace

TEST(CorrectionJpeg, TablesOfQuality70InZigZagOrder)
{
    const uint8_t luminance[8] = {10, 7, 7, 8, 7, 6, 10, 8};
    const uint8_t chrominance[8] = {10, 11, 11, 14, 13, 14, 28, 16};
    EXPECT_TRUE(std::equal(luminance, luminance + 8, TableLuminance70().begin()));
    EXPECT_TRUE(std::equal(chrominance, chrominance + 8, TableChrominance70().begin()));
    EXPECT_TRUE(std::all_of(TableChrominance70().end() - 49, TableChrominance70().end(), [](uint8_t v) { return v == 59; }));
}

TEST(CorrectionJpeg, PicturesOfOneRead)
{
    struct Cas {
        const char* nom;
        int reste;         // bytes after the SOF of the last picture
        bool deuxImages;
        bool dqtRepare;
        bool sofRepare;
    } cas[] = {
        {"one picture", 20, false, true, true},
        {"two pictures in one read", 20, true, true, true},
        // The read ends 138 bytes after the DQT at the earliest: here the SOF bytes make it 148.
        {"SOF 10 bytes from the end", 0, false, true, false},
        {"SOF 11 bytes from the end", 1, false, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<uint8_t> v = c.deuxImages ? Image() : std::vector<uint8_t>{};
        const std::size_t derniere = v.size();
        const std::vector<uint8_t> image = Image(c.reste);
        v.insert(v.end(), image.begin(), image.end());
        const std::vector<uint8_t> avant = v;
        CorrigeEntetesJpeg(v.data(), int32_t(v.size()), 480, 640);
        if (c.deuxImages) {
            EXPECT_TRUE(Repare(v, 0));
        }
        EXPECT_EQ(Repare(v, derniere), c.dqtRepare);
        const std::size_t sof = derniere + Sof;
        EXPECT_EQ(v[sof + 5] == 0x01 && v[sof + 6] == 0xE0 && v[sof + 7] == 0x02 && v[sof + 8] == 0x80, c.sofRepare);
        const std::size_t j = derniere + Dqt;
        EXPECT_TRUE(std::equal(v.begin() + long(j + 69), v.begin() + long(j + 73), avant.begin() + long(j + 69)))
            << "the second segment's marker and length stay";
    }
}

TEST(CorrectionJpeg, DqtTooCloseToTheEndIsLeftAsItIs)
{
    // SOI, then a DQT that starts 137 bytes before the end.
    std::vector<uint8_t> v = {0xFF, 0xD8, 0xFF, 0xDB};
    v.resize(2 + 137, 0x55);
    const std::vector<uint8_t> avant = v;
    CorrigeEntetesJpeg(v.data(), int32_t(v.size()), 480, 640);
    EXPECT_EQ(v, avant);
    v.push_back(0x55); // 138 bytes: still left (the DQT must start before n - 138)
    const std::vector<uint8_t> avant2 = v;
    CorrigeEntetesJpeg(v.data(), int32_t(v.size()), 480, 640);
    EXPECT_EQ(v, avant2);
    v.push_back(0x55);
    CorrigeEntetesJpeg(v.data(), int32_t(v.size()), 480, 640);
    EXPECT_EQ(v[6], 0);
    EXPECT_EQ(v[7], TableLuminance70()[0]);
}
