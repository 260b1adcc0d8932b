// An H.264 decoder made for a video panel, fed as the panel is fed: the stream cut by the
// scanner the pushes use, so that the parameter sets (behind x264's long SEI) come alone and
// each of a picture's four slices comes in a push of its own. It gives each picture once, when
// its last slice came, whole as ffmpeg decodes it; from inside a second it holds back the
// pictures before the next key picture; libavcodec reports no error on the way.
#include <gtest/gtest.h>

#include "libs/codec/cherche_paquets.h"
#include "libs/codec/decodeur_video.h"
#include "support/temp_folder.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "tests/support/ffmpeg/messages_libav.h"

using namespace codec_test;

namespace {

constexpr int LargeurTranches = 320, HauteurTranches = 180, ImagesTranches = 20, ImagesParCleTranches = 5;

TEST(DecodeurEnMorceaux, GivesEachPictureOnceWholeFromPushesOfHeadersAndSingleSlices)
{
    zr8::test::TempFolder dossier;
    const auto flux = dossier.path() / "tranches.h264";
    ASSERT_TRUE(EncodeMire(flux, LargeurTranches, HauteurTranches, ImagesTranches,
                           {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "0", "-g", std::to_string(ImagesParCleTranches),
                            "-x264-params", "slices=4", "-pix_fmt", "yuv420p"},
                           "h264"));
    Octets octets = Lit(flux);
    const Octets trames = ImagesFfmpeg(flux);
    const std::size_t taille = std::size_t(LargeurTranches) * HauteurTranches * 3;
    ASSERT_EQ(trames.size(), taille * ImagesTranches);
    const std::vector<ImageSondee> sondees = ImagesSondees(flux);
    ASSERT_EQ(sondees.size(), std::size_t(ImagesTranches));
    // An end of stream behind the last slice, so that it has an end too, and the scanner's margin.
    octets.insert(octets.end(), {0, 0, 0, 1, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0});

    struct Cas {
        int premiere; // the picture the pushes start at
        int donnees;  // the first picture given
    };
    for (const Cas c : {Cas{0, 0}, Cas{2, ImagesParCleTranches}}) {
        SCOPED_TRACE(c.premiere);
        const MessagesLibav messages;
        DecodeurVideo decodeur(CodecVideo::H264, true);
        int suivante = c.donnees, poussees = 0;
        auto p = static_cast<int32_t>(sondees[std::size_t(c.premiere)].position);
        const auto n = static_cast<int32_t>(octets.size());
        for (int32_t fin = 0; p < n; p += fin) {
            bool cle = false;
            const int32_t debut = CherchePaquetH264(octets.data() + p, n - p, false, &fin, &cle);
            if (debut < 0)
                break;
            ++poussees;
            if (!decodeur.DecodeEntiere(octets.data() + p + debut, fin - debut))
                continue;
            ASSERT_LT(suivante, ImagesTranches);
            std::vector<uint8_t> pixels(std::size_t(LargeurTranches) * HauteurTranches * 4);
            ASSERT_TRUE(decodeur.ConvertitDerniere({0, 0, LargeurTranches, HauteurTranches}, LargeurTranches, HauteurTranches, pixels.data(), LargeurTranches * 4));
            double ecart = 0;
            const uint8_t* trame = trames.data() + std::size_t(suivante) * taille;
            for (std::size_t i = 0; i < std::size_t(LargeurTranches) * HauteurTranches; ++i)
                for (int k = 0; k < 3; ++k)
                    ecart += std::abs(int(pixels[i * 4 + k]) - int(trame[i * 3 + k]));
            EXPECT_LT(ecart / double(taille), 3.0) << "picture " << suivante << " is whole";
            ++suivante;
        }
        EXPECT_GT(poussees, 3 * (ImagesTranches - c.premiere)) << "a slice a push";
        EXPECT_EQ(suivante, ImagesTranches) << "each picture once";
        EXPECT_EQ(messages.Nombre(), 0) << messages.Texte();
    }
}

} // namespace
