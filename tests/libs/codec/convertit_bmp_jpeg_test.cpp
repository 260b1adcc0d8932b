// BMP file images to JPEG: 24- and 32-bit pictures, bottom-up and top-down, decoded back by
// libjpeg-turbo at their size and colour; truncated and unreadable pictures; a buffer too small.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "libs/codec/convertit_bmp_jpeg.h"
#include "libs/codec/photo_jpeg.h"

namespace {

// Stores v low byte first, the order BMP header fields use, whatever the byte order of the host.
// The caller must leave four bytes from `at`; no bound is checked here.
void Ecrit32(std::vector<uint8_t>& o, std::size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        o[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A BMP file of the given size and depth: the top half red, the bottom half blue; rows padded
// to four bytes, bottom-up unless hauteur is negative.
std::vector<uint8_t> Bmp(int largeur, int hauteur, int bits)
{
    const int h = std::abs(hauteur);
    // Bytes in a stored row, its bits rounded up to whole 32-bit words: 162 pixels at 24 bits are
    // 3888 bits, so 3919 / 32 * 4 gives 488 bytes for 486 of pixels.
    const std::size_t pas = (static_cast<std::size_t>(largeur) * bits + 31) / 32 * 4;
    // The 54 bytes are the 14 of the file header and the 40 of the info header. The zero fill also
    // sets the compression field to none and leaves green and the row padding at 0.
    std::vector<uint8_t> o(54 + pas * h, 0);
    o[0] = 'B';
    o[1] = 'M';
    Ecrit32(o, 2, static_cast<uint32_t>(o.size()));
    Ecrit32(o, 10, 54);
    Ecrit32(o, 14, 40);
    Ecrit32(o, 18, static_cast<uint32_t>(largeur));
    // A negative height keeps its two's complement bits: -120 is stored as 0xFFFFFF88, which a BMP
    // reader takes as rows stored top-down.
    Ecrit32(o, 22, static_cast<uint32_t>(hauteur));
    o[26] = 1;
    o[28] = static_cast<uint8_t>(bits);
    for (int ligne = 0; ligne < h; ++ligne) {
        const int y = hauteur > 0 ? h - 1 - ligne : ligne; // the picture row stored at `ligne`
        uint8_t* p = o.data() + 54 + pas * ligne;
        for (int x = 0; x < largeur; ++x, p += bits / 8) {
            // An odd height gives the extra row to the blue half: of 61 rows, 30 are red and 31
            // blue.
            const bool haut = y < h / 2;
            p[0] = haut ? 0 : 255; // B
            p[2] = haut ? 255 : 0; // R
        }
    }
    return o;
}

TEST(ConvertitBmpEnJpeg, PicturesDecodeAtTheirSizeTheRightWayUp)
{
    const struct {
        int largeur, hauteur, bits;
    } cas[] = {{162, 120, 24}, {162, -120, 24}, {80, 60, 32}, {81, -61, 32}};
    for (const auto& c : cas) {
        const auto bmp = Bmp(c.largeur, c.hauteur, c.bits);
        std::vector<uint8_t> sortie(bmp.size());
        // Starts negative so that the check for a positive size can pass only if the call wrote
        // it.
        int32_t taille = -5;
        ASSERT_EQ(ConvertitBMPEnJPEG(bmp.data(), static_cast<int32_t>(bmp.size()), sortie.data(), taille,
                                     static_cast<int32_t>(sortie.size())),
                  0)
            << c.largeur << "x" << c.hauteur << "x" << c.bits;
        ASSERT_GT(taille, 0);
        const auto image = DecodeJpeg(sortie.data(), static_cast<std::size_t>(taille));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->largeur, c.largeur);
        EXPECT_EQ(image->hauteur, std::abs(c.hauteur));
        // Samples lie five rows in from the top and bottom, far from the red and blue boundary
        // where JPEG blurs colours. The decoded pixels are three bytes with red first, and the
        // wide limits allow for lossy coding. An upside-down picture would swap the two.
        const uint8_t* haut = image->pixels.data() + (5 * image->largeur + 5) * 3;
        const uint8_t* bas = image->pixels.data() + ((image->hauteur - 5) * image->largeur + 5) * 3;
        EXPECT_GT(haut[0], 200);
        EXPECT_LT(haut[2], 60);
        EXPECT_LT(bas[0], 60);
        EXPECT_GT(bas[2], 200);
    }
}

TEST(ConvertitBmpEnJpeg, UnreadablePicturesGiveMinusOneAndSizeZero)
{
    // A valid file of 54 + 96 * 16 = 1590 bytes; each case below spoils one thing in it, either a
    // field or the length handed over.
    const auto bon = Bmp(32, 16, 24);
    auto plusDeLignes = bon;
    Ecrit32(plusDeLignes, 22, 17); // one more row than the bytes hold
    auto huitBits = bon;
    huitBits[28] = 8;
    auto compresse = bon;
    Ecrit32(compresse, 30, 1);
    auto debutHors = bon;
    // The offset is so near the top of int32 that adding the 1536 pixel bytes to it in 32 bits
    // would overflow.
    Ecrit32(debutHors, 10, 0x7FFFFFF0);
    auto largeurNegative = bon;
    Ecrit32(largeurNegative, 18, static_cast<uint32_t>(-32));
    auto signature = bon;
    signature[0] = 'X';
    const struct {
        const char* nom;
        const std::vector<uint8_t>* bmp;
        std::size_t longueur;
    } cas[] = {{"more rows than the length", &plusDeLignes, plusDeLignes.size()},
               {"cut short by its length", &bon, bon.size() - 1},
               {"header only", &bon, 40},
               {"8 bits", &huitBits, huitBits.size()},
               {"compressed", &compresse, compresse.size()},
               {"pixels past the end", &debutHors, debutHors.size()},
               {"negative width", &largeurNegative, largeurNegative.size()},
               {"not a BMP", &signature, signature.size()}};
    for (const auto& c : cas) {
        // The 0xAB fill and the 99 are markers: after a failure the first must still be there and
        // the second must have become 0.
        std::vector<uint8_t> sortie(4096, 0xAB);
        int32_t taille = 99;
        EXPECT_EQ(ConvertitBMPEnJPEG(c.bmp->data(), static_cast<int32_t>(c.longueur), sortie.data(), taille, 4096), -1)
            << c.nom;
        EXPECT_EQ(taille, 0) << c.nom;
        EXPECT_EQ(sortie[0], 0xAB) << c.nom;
    }
    int32_t taille = 3;
    EXPECT_EQ(ConvertitBMPEnJPEG(nullptr, 0, nullptr, taille, 0), -1);
    EXPECT_EQ(taille, 0);
}

TEST(ConvertitBmpEnJpeg, AJpegLargerThanTheBufferIsNotCopiedButItsSizeIsGiven)
{
    const auto bmp = Bmp(64, 48, 24);
    std::vector<uint8_t> sortie(16, 0xAB);
    int32_t taille = 0;
    // Too small a buffer still returns 0, so a caller has to compare the size with its capacity
    // before using the bytes.
    EXPECT_EQ(ConvertitBMPEnJPEG(bmp.data(), static_cast<int32_t>(bmp.size()), sortie.data(), taille, 16), 0);
    EXPECT_GT(taille, 16);
    EXPECT_EQ(sortie, std::vector<uint8_t>(16, 0xAB));
}

} // namespace
