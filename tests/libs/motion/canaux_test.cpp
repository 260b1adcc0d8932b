// Detector channels: preparing and releasing them, what a refused call leaves alone, and
// channels that work side by side, from one thread or several.
#include <gtest/gtest.h>

#include <thread>

#include "libs/motion/detecteur_essai.h"

namespace zr8::test {
namespace {

const Bgr Bleu{200, 40, 40};

// Nothing of the caller's is written by a refused call.
void AttendRien(const Appel& a)
{
    // A fresh Appel still holds its fill values, -7 and 0x5A, so equality shows that the call
    // wrote nothing there. The result code is left out because Analyse stores the refusal in it.
    const Appel vierge;
    EXPECT_EQ(a.nombre, vierge.nombre);
    EXPECT_EQ(a.x, vierge.x);
    EXPECT_EQ(a.y, vierge.y);
    EXPECT_EQ(a.largeurs, vierge.largeurs);
    EXPECT_EQ(a.directions, vierge.directions);
    EXPECT_EQ(a.zoneResultat, vierge.zoneResultat);
}

TEST(ZelvideoCanaux, InitialisationRefuseCanalEtTailleHorsLimites)
{
    struct Cas {
        int32_t canal, hauteur, largeur, attendu;
    };
    // Height comes before width. Code -1 stands for a bad channel and -2 for a bad size; at width
    // 2560, 2048 rows pass and 2049 do not.
    for (const Cas c : {Cas{-1, 240, 320, -1}, Cas{ZELVIDEO_NbCanaux, 240, 320, -1}, Cas{3, 0, 320, -2},
                        Cas{3, 240, 0, -2}, Cas{3, -240, 320, -2}, Cas{3, 2049, 2560, -2}, Cas{3, 2048, 2560, 0},
                        Cas{ZELVIDEO_NbCanaux - 1, 240, 320, 0}}) {
        SCOPED_TRACE(testing::Message() << c.canal << " " << c.hauteur << "x" << c.largeur);
        // Released at the end of each round, so the next case on channel 3 starts from a closed
        // channel. The destructor also runs after a refused initialisation.
        CanalOuvert canal(c.canal, c.hauteur, c.largeur);
        EXPECT_EQ(canal.resultatInit, c.attendu);
    }
    EXPECT_NE(ZELVIDEO_ResetVideo(-1), 0);
    EXPECT_NE(ZELVIDEO_ResetVideo(ZELVIDEO_NbCanaux), 0);
}

TEST(ZelvideoCanaux, CanalNonPrepareRefuseSansRienLireNiEcrire)
{
    ImageEssai image(320, 240);
    const auto avant = image.octets;
    // Never initialised, out of range, released.
    for (int32_t canal : {7, -1, ZELVIDEO_NbCanaux, 8}) {
        // Channel 8 is opened and closed just before its call, to show that a release brings back
        // the unprepared state.
        if (canal == 8) {
            ASSERT_EQ(ZELVIDEO_InitVideo(8, 240, 320), 0);
            ASSERT_EQ(ZELVIDEO_ResetVideo(8), 0);
        }
        SCOPED_TRACE(canal);
        // Flag 1 makes an accepted call rewrite the picture as its view, so unchanged bytes mean
        // something here.
        const Appel a = Analyse(canal, image, SensibiliteDefaut, 1);
        EXPECT_NE(a.resultat, 0);
        AttendRien(a);
        EXPECT_EQ(image.octets, avant);
    }
}

TEST(ZelvideoCanaux, LongueurAutreQueCelleDuCanalRefusee)
{
    CanalOuvert canal(9, 240, 320);
    ImageEssai premiere(320, 240);
    // Gives the channel a previous picture, which the last check of this test depends on.
    ASSERT_EQ(Analyse(9, premiere).resultat, 0);
    // The reference file of the camera's former size, the header alone, one byte off.
    ImageEssai ancienneTaille(352, 288, {0, 0, 0});
    ancienneTaille.Rectangle(0, 0, 40, 40, Bleu);
    const auto avant = ancienneTaille.octets;
    // The channel expects 320 * 240 * 3 + 54 = 230454 bytes and the buffer holds 304182, so both
    // lengths one byte off still lie inside it.
    for (int32_t longueur : {ancienneTaille.longueur(), 54, premiere.longueur() - 1, premiere.longueur() + 1, 0, -1}) {
        SCOPED_TRACE(longueur);
        const Appel a = Analyse(9, ancienneTaille.octets.data(), longueur, SensibiliteDefaut, 1);
        EXPECT_NE(a.resultat, 0);
        AttendRien(a);
        EXPECT_EQ(ancienneTaille.octets, avant);
    }
    EXPECT_NE(Analyse(9, nullptr, premiere.longueur()).resultat, 0);
    // The refused calls left the channel's previous picture as it was.
    ImageEssai suivante(320, 240);
    suivante.Rectangle(100, 100, 40, 40, Bleu);
    // One blob is the new square against the plain grey of the first picture. A channel that had
    // lost that picture would treat this one as its first and report 0.
    const Appel a = Analyse(9, suivante);
    EXPECT_EQ(a.resultat, 0);
    EXPECT_EQ(a.nombre, 1);
}

TEST(ZelvideoCanaux, PremiereImageSansBlobEtZoneResultatIntacte)
{
    CanalOuvert canal(10, 240, 320);
    ImageEssai image(320, 240);
    image.Rectangle(50, 50, 40, 40, Bleu);
    Appel a = Analyse(10, image);
    EXPECT_EQ(a.resultat, 0);
    EXPECT_EQ(a.nombre, 0);
    // An accepted first picture sets the positions to 0, unlike a refused call, which leaves them
    // at -7.
    EXPECT_EQ(a.x, (std::array<int32_t, 10>{}));
    EXPECT_EQ(a.zoneResultat, Appel().zoneResultat);
    // A new initialisation forgets the previous picture.
    ASSERT_EQ(ZELVIDEO_InitVideo(10, 240, 320), 0);
    // Black differs from the grey picture at every pixel, so 0 blobs can only mean that there was
    // nothing to compare with.
    ImageEssai autre(320, 240, {0, 0, 0});
    a = Analyse(10, autre);
    EXPECT_EQ(a.resultat, 0);
    EXPECT_EQ(a.nombre, 0);
}

TEST(ZelvideoCanaux, DeuxCanauxNeSeGenentPas)
{
    CanalOuvert mouvement(20, 240, 320);
    CanalOuvert fixe(21, 120, 160);
    ImageEssai scene(160, 120);
    scene.Rectangle(30, 30, 20, 20, Bleu);
    for (int i = 0; i < 4; ++i) {
        ImageEssai image(320, 240);
        image.Rectangle(20 + 60 * i, 100, 40, 40, Bleu);
        const Appel m = Analyse(20, image);
        const Appel f = Analyse(21, scene);
        ASSERT_EQ(m.resultat, 0);
        ASSERT_EQ(f.resultat, 0);
        // The square is 40 wide and moves 60, so its old and new places stay 20 pixels apart and
        // count as two blobs. The first picture has no predecessor.
        EXPECT_EQ(m.nombre, i == 0 ? 0 : 2);
        EXPECT_EQ(f.nombre, 0);
    }
}

// Every channel, spread over four threads, follows its own square: a channel that saw another
// channel's pictures would report another place.
TEST(ZelvideoCanaux, TousLesCanauxEnParallele)
{
    constexpr int Fils = 4;
    // Sized before the threads start: each thread writes only the slots of its own channels (f, f
    // + 4, f + 8...), so no lock is needed.
    std::vector<Appel> resultats(ZELVIDEO_NbCanaux);
    std::vector<std::thread> fils;
    for (int f = 0; f < Fils; ++f)
        fils.emplace_back([f, &resultats] {
            for (int32_t c = f; c < ZELVIDEO_NbCanaux; c += Fils) {
                CanalOuvert canal(c, 48, 64);
                ImageEssai vide(64, 48);
                ImageEssai carre(64, 48);
                // Pixel does not check bounds, so the square must fit: it ends at most at x = 59
                // of 64 and y = 39 of 48.
                carre.Rectangle(c % 50, c % 30, 10, 10, Bleu);
                Analyse(c, vide);
                resultats[static_cast<std::size_t>(c)] = Analyse(c, carre, SensibiliteDefaut, 0, 0);
            }
        });
    for (auto& f : fils)
        f.join();
    for (int32_t c = 0; c < ZELVIDEO_NbCanaux; ++c) {
        SCOPED_TRACE(c);
        const Appel& a = resultats[static_cast<std::size_t>(c)];
        EXPECT_EQ(a.resultat, 0);
        ASSERT_EQ(a.nombre, 1);
        // The centre is the corner plus half of 10: channel 57 draws at (7, 27) and must report
        // (12, 32). A place comes back only after 150 channels.
        EXPECT_EQ(a.x[0], c % 50 + 5);
        EXPECT_EQ(a.y[0], c % 30 + 5);
    }
}

} // namespace
} // namespace zr8::test
