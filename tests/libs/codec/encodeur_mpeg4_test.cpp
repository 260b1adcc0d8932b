// The MPEG-4 encoder of the film exports: one coded picture out of each picture in, a key
// picture every `rate number` pictures, decoded back by the suite's own decoder at its size;
// calls out of order answer 0 or -1.
#include <gtest/gtest.h>

#include <vector>

#include "libs/codec/taille_image.h"
#include "libs/codec/zel_mp4.h"
#include "libs/codec/zel_mp4_enc.h"

namespace {

constexpr int Largeur = 176, Hauteur = 144;

// A bottom-up BGR picture whose pattern moves with n.
std::vector<uint8_t> Pixels(int n)
{
    // Rows are 176 * 3 = 528 bytes, already a multiple of four, so they are packed with no
    // padding: 76,032 bytes in all.
    std::vector<uint8_t> p(Largeur * Hauteur * 3);
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x)
            for (int c = 0; c < 3; ++c)
                p[(y * Largeur + x) * 3 + c] = static_cast<uint8_t>((x + y * c + n * 4) & 0xFF);
    return p;
}

TEST(EncodeurMpeg4, KeyPicturesAtTheRateNumberAndDecodedBack)
{
    ASSERT_EQ(ZELMP4_ENC_InitEncoderMPEG4(0, Largeur, Hauteur, 2097152, 20, 1), 0);
    std::vector<uint8_t> sortie(524288), image(TailleImageMax);
    std::string cles;
    ASSERT_EQ(ZELMP4_DEC_Init(5), 0);
    // With a rate number of 20, the 45 pictures have their keys at 0, 20 and 40. Encoder 0 and
    // decoder 5 stay open throughout, since a picture between two keys is decoded from those
    // before it.
    for (int n = 0; n < 45; ++n) {
        const auto p = Pixels(n);
        bool cle = false;
        const int32_t l = ZELMP4_ENC_EncodeImageMP4(0, p.data(), static_cast<int32_t>(p.size()), sortie.data(),
                                                    static_cast<int32_t>(sortie.size()), 0, &cle);
        // A length of 0 is the encoder's refusal; past this check, l is the exact size handed to
        // the decoder.
        ASSERT_GT(l, 0) << n;
        cles += cle ? 'K' : '_';
        int32_t taille = 0, utilises = 0, largeur = 0, hauteur = 0;
        uint8_t k = 0;
        ASSERT_EQ(ZELMP4_DEC_GetFrame(5, sortie.data(), l, image.data(), &taille, 0, &utilises, &k, &largeur, &hauteur,
                                      true), 0);
        EXPECT_EQ(largeur, Largeur);
        EXPECT_EQ(hauteur, Hauteur);
        EXPECT_EQ(taille, TailleImageBmp(Largeur, Hauteur)) << "one picture out of each call";
    }
    ZEVED4_ADE_Reziriv(5);
    EXPECT_EQ(cles, "K___________________K___________________K____");
    bool cle = false;
    // The temporary from Pixels(0) lives until the end of the full expression, so its pointer
    // holds for the call. 100 bytes fall short of the 76,032 needed. The encoder still closes with
    // 0 after both refusals.
    EXPECT_EQ(ZELMP4_ENC_EncodeImageMP4(0, Pixels(0).data(), 100, sortie.data(), 524288, 0, &cle), 0) << "too short";
    EXPECT_EQ(ZELMP4_ENC_EncodeImageMP4(0, Pixels(0).data(), Largeur * Hauteur * 3, sortie.data(), 10, 0, &cle), 0)
        << "no room";
    EXPECT_EQ(ZELMP4_ENC_Mp4Close(0), 0);
}

TEST(EncodeurMpeg4, CallsOutOfOrder)
{
    const auto p = Pixels(0);
    std::vector<uint8_t> sortie(524288);
    // Encoder 1 must not have been opened earlier in the process: with no Init, encoding gives 0
    // and closing -1.
    EXPECT_EQ(ZELMP4_ENC_EncodeImageMP4(1, p.data(), static_cast<int32_t>(p.size()), sortie.data(), 524288, 0), 0);
    EXPECT_EQ(ZELMP4_ENC_Mp4Close(1), -1);
    EXPECT_EQ(ZELMP4_ENC_InitEncoderMPEG4(9, Largeur, Hauteur, 2097152, 20, 1), -1);
    EXPECT_EQ(ZELMP4_ENC_InitEncoderMPEG4(1, 0, Hauteur, 2097152, 20, 1), -1);
}

} // namespace
