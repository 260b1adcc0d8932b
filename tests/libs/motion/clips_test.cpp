// The detector on clips made by ffmpeg: a still scene with sensor noise, and a black box moving
// over a grey colour source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "tests/support/motion/clip_bmp.h"
#include "libs/motion/detecteur_essai.h"
#include "support/temp_folder.h"

namespace zr8::test {
namespace {

// ffmpeg's lavfi input: a grey picture with a 40 x 40 box of a colour whose top-left corner
// moves by (dx, dy) pixels a picture from (x0, y0), ten pictures a second.
std::vector<std::string> BoiteMobile(int largeur, int hauteur, int x0, int y0, int dx, int dy,
                                     const std::string& couleur = "black")
{
    const std::string taille = std::to_string(largeur) + "x" + std::to_string(hauteur);
    return {"-f", "lavfi", "-i",
            "color=c=gray:size=" + taille + ":rate=10[fond];color=c=" + couleur +
                ":size=40x40:rate=10[boite];[fond][boite]overlay=x='" + std::to_string(x0) + "+t*" +
                std::to_string(dx * 10) + "':y='" + std::to_string(y0) + "+t*" + std::to_string(dy * 10) + "'"};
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

// The centres of one line of detector_probe's blobs.txt.
std::vector<std::pair<int, int>> Centres(const std::string& ligne)
{
    std::vector<std::pair<int, int>> centres;
    for (std::size_t p = ligne.find('('); p != std::string::npos; p = ligne.find('(', p + 1)) {
        int x = 0, y = 0;
        if (std::sscanf(ligne.c_str() + p, "(%d,%d)", &x, &y) == 2)
            centres.emplace_back(x, y);
    }
    return centres;
}

// detector_probe on an orange box moving 60 pixels right a picture (a lossless clip): a view
// file per picture, black but for the box's old and new places, and centres that follow it.
TEST(ZelvideoClips, SondeEcritLesVuesEtSuitLaBoite)
{
    TempFolder dossier;
    const auto clip = dossier / "boite.mkv";
    auto arguments = BoiteMobile(352, 288, 10, 100, 60, 0, "orange");
    arguments.insert(arguments.begin(), {"-hide_banner", "-loglevel", "error", "-nostdin", "-y"});
    arguments.insert(arguments.end(), {"-frames:v", "5", "-c:v", "ffv1", clip.string()});
    ASSERT_TRUE(ExecuteJusquAuBout("ffmpeg", arguments));
    ASSERT_TRUE(ExecuteJusquAuBout(ZR8_TEST_BIN_DIR "/detector_probe", {clip.string(), (dossier / "vues").string()}));

    std::ifstream blobs(dossier / "vues" / "blobs.txt");
    std::string ligne;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(std::getline(blobs, ligne));
        const auto centres = Centres(ligne);
        ASSERT_EQ(centres.size(), i == 0 ? 0u : 2u) << ligne;
        for (const auto& [x, y] : centres) {
            EXPECT_NEAR(y, 120, 2) << ligne;
            EXPECT_TRUE(std::abs(x - (30 + 60 * i)) <= 2 || std::abs(x - (30 + 60 * (i - 1))) <= 2) << ligne;
        }
        char nom[32];
        std::snprintf(nom, sizeof nom, "vue_%04d.bmp", i);
        const std::string vue = readFile(dossier / "vues" / nom);
        ASSERT_EQ(vue.size(), 54u + 352 * 288 * 3);
        // Rows 148 to 187 from the bottom hold the box; every other row is black.
        for (int r = 0; r < 288; ++r) {
            const auto debut = vue.begin() + 54 + r * 352 * 3;
            const bool noire = std::all_of(debut, debut + 352 * 3, [](char o) { return o == 0; });
            EXPECT_EQ(noire, i == 0 || r < 148 || r > 187) << r;
        }
    }
}

} // namespace
} // namespace zr8::test
