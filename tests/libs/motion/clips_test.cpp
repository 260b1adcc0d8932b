// The detector on clips made by ffmpeg: a still scene with sensor noise, and a black box moving
// over a grey colour source.
#include <gtest/gtest.h>

#include <cmath>

#include "libs/motion/clip_bmp.h"
#include "libs/motion/detecteur_essai.h"
#include "support/temp_folder.h"

namespace zr8::test {
namespace {

// A graph of ffmpeg's lavfi input: a grey picture with a 40 x 40 black box whose top-left
// corner moves by (dx, dy) pixels a picture from (x0, y0), ten pictures a second.
std::vector<std::string> BoiteMobile(int largeur, int hauteur, int x0, int y0, int dx, int dy)
{
    const std::string taille = std::to_string(largeur) + "x" + std::to_string(hauteur);
    return {"-f", "lavfi", "-i",
            "color=c=gray:size=" + taille + ":rate=10[fond];color=c=black:size=40x40:rate=10[boite];[fond][boite]overlay=x='" +
                std::to_string(x0) + "+t*" + std::to_string(dx * 10) + "':y='" + std::to_string(y0) + "+t*" +
                std::to_string(dy * 10) + "'"};
}

TEST(ZelvideoClips, SceneFixeBruiteeSansBlob)
{
    TempFolder dossier;
    // One test picture held still, with fresh noise on every picture.
    auto images = ImagesClip({"-f", "lavfi", "-i",
                              "testsrc2=size=320x240:rate=25,trim=end_frame=1,loop=loop=-1:size=1,noise=alls=20:allf=t"},
                             320, 240, 12, dossier.path());
    ASSERT_EQ(images.size(), 12u);
    ASSERT_NE(images[0], images[1]) << "the noise changes every picture";
    CanalOuvert canal(60, 240, 320);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Appel a = Analyse(60, images[i].data(), int32_t(images[i].size()), SensibiliteDefaut, 1);
        ASSERT_EQ(a.resultat, 0);
        EXPECT_EQ(a.nombre, 0) << i;
        EXPECT_TRUE(std::all_of(images[i].begin() + 54, images[i].end(), [](uint8_t o) { return o == 0; })) << i;
    }
}

TEST(ZelvideoClips, BoiteMobileSuivie)
{
    struct Cas {
        int dx, dy;
        double direction;
    };
    for (const Cas c : {Cas{60, 0, 0.0}, Cas{0, 60, 90.0}}) {
        SCOPED_TRACE(c.direction);
        TempFolder dossier;
        auto images = ImagesClip(BoiteMobile(352, 288, 10, 10, c.dx, c.dy), 352, 288, 4, dossier.path());
        ASSERT_EQ(images.size(), 4u);
        CanalOuvert canal(61, 288, 352);
        ASSERT_EQ(Analyse(61, images[0].data(), int32_t(images[0].size())).nombre, 0);
        for (int i = 1; i < 4; ++i) {
            SCOPED_TRACE(i);
            const Appel a = Analyse(61, images[i].data(), int32_t(images[i].size()), SensibiliteDefaut, 1);
            ASSERT_EQ(a.nombre, 2);
            const int nouvelle = BlobPres(a, 30 + c.dx * i, 30 + c.dy * i);
            ASSERT_GE(nouvelle, 0) << a.x[0] << "," << a.y[0] << " " << a.x[1] << "," << a.y[1];
            EXPECT_GE(BlobPres(a, 30 + c.dx * (i - 1), 30 + c.dy * (i - 1)), 0);
            EXPECT_NEAR(a.largeurs[nouvelle], 40, 2);
            EXPECT_NEAR(a.hauteurs[nouvelle], 40, 2);
            if (i > 1) {
                EXPECT_NEAR(a.directions[nouvelle], c.direction, 2.0);
            }
            // The view shows the black box as 1, 1, 1 at its new place.
            const std::size_t centre = 54 + (std::size_t(287 - (30 + c.dy * i)) * 352 + std::size_t(30 + c.dx * i)) * 3;
            EXPECT_EQ(images[i][centre], 1);
        }
    }
}

} // namespace
} // namespace zr8::test
