// The comparison's rules as plain values: the layout of the two pictures, the zoom crop, the
// minute advance, the common slow motion, the step, the blend and the crop of BMP pictures,
// and the film header.
#include <gtest/gtest.h>

#include "libs/codec/entete_bmp.h"
#include "support/temp_folder.h"
#include "viewer/recordings/comparaison/images_comparaison.h"
#include "viewer/recordings/comparaison/melange_comparaison.h"
#include "viewer/recordings/comparaison/regles_comparaison.h"

namespace {

TEST(PlaceImages, SideBySideAndEnlargedInWideAndNarrowBodies)
{
    struct Cas {
        int32_t largeur, hauteur;
        int vue, agrandi;
        RectComparaison image1, image2;
    };
    const Cas cas[] = {
        // Wide: the height rules, the gap shared out.
        {2000, 600, 2, 1, {132, 0, 800, 600}, {1064, 0, 800, 600}},
        // Narrow: the width available rules, the pictures centred vertically.
        {1000, 600, 2, 1, {4, 115, 494, 370}, {502, 115, 494, 370}},
        // Player 1 enlarged, player 2 a quarter of its size right after it.
        {2000, 600, 1, 1, {597, 0, 800, 600}, {1397, 225, 200, 150}},
        // Player 2 enlarged, player 1 right before it.
        {2000, 600, 1, 2, {397, 225, 200, 150}, {597, 0, 800, 600}},
        {700, 600, 1, 1, {1, 40, 694, 520}, {695, 235, 173, 130}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.largeur << "x" << c.hauteur << " vue " << c.vue << " " << c.agrandi);
        const PlacementImages p = PlaceImages(c.largeur, c.hauteur, c.vue, c.agrandi);
        EXPECT_EQ(p.image1, c.image1);
        EXPECT_EQ(p.image2, c.image2);
    }
}

TEST(CadreLoupe, ClippedAtEveryEdgeOnMultiplesOfFourAndEmptyOutside)
{
    struct Cas {
        int32_t x, y, lc, hc, lb, hb;
        RectComparaison cadre;
    };
    const Cas cas[] = {
        {160, 120, 320, 240, 640, 480, {280, 210, 80, 60}},  // scaled to the bitmap, whole
        {10, 10, 320, 240, 640, 480, {0, 0, 60, 50}},        // top left
        {318, 238, 320, 240, 640, 480, {596, 446, 44, 34}},  // bottom right
        {641, 100, 642, 480, 642, 480, {600, 70, 40, 60}},   // right edge 642 truncated to 640
        {43, 100, 642, 480, 642, 480, {0, 70, 80, 60}},      // left 3 truncated to 0
        {-200, 100, 642, 480, 642, 480, {}},                 // outside: empty
        {100, 100, 0, 480, 642, 480, {}},                    // no control size
        {1, 1, 320, 240, 0, 0, {}},                          // no bitmap
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(CadreLoupe(c.x, c.y, c.lc, c.hc, c.lb, c.hb), c.cadre);
    }
}

TEST(MinuteSuivante, PastFiftyNineTheNextHourAndAtTwentyThreeFiftyNineAStop)
{
    JoueurComparaison j;
    j.DateTexte = "14-12-2026";
    j.Heure = 10, j.Minute = 15, j.Seconde = 30;
    EXPECT_TRUE(MinuteSuivante(j));
    EXPECT_EQ((std::array{j.Heure, j.Minute, j.Seconde}), (std::array{10, 16, 0}));
    j.Minute = 59;
    EXPECT_TRUE(MinuteSuivante(j));
    EXPECT_EQ((std::array{j.Heure, j.Minute, j.Seconde}), (std::array{11, 0, 0}));
    j.Heure = 23, j.Minute = 59, j.Seconde = 12;
    EXPECT_FALSE(MinuteSuivante(j));
    EXPECT_EQ((std::array{j.Heure, j.Minute, j.Seconde}), (std::array{23, 59, 12}));
    EXPECT_EQ(j.DateTexte, "14-12-2026");
}

TEST(RalentiCommun, MixedPlayersKeepTheLastStateThenItIsInverted)
{
    // One player slow, the common state normal: both become slow; a second click: both normal.
    EXPECT_TRUE(RalentiCommunApresClic(true, false, false));
    EXPECT_FALSE(RalentiCommunApresClic(true, true, true));
    EXPECT_FALSE(RalentiCommunApresClic(false, true, true));
    EXPECT_TRUE(RalentiCommunApresClic(false, false, true));
}

TEST(PasDemandeImage, TheSmallestIntervalOfThePlayingPlayersAtMostOneSecond)
{
    struct Cas {
        IntervalleJoueur a, b;
        int32_t pas;
    };
    const Cas cas[] = {
        {{true, 40}, {true, 100}, 40},  {{false, 40}, {true, 100}, 100}, {{true, 5000}, {true, 0}, 1000},
        {{false, 0}, {false, 0}, 1000}, {{true, -3}, {true, 999}, 999},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PasDemandeImage(c.a, c.b), c.pas);
}

TEST(AvancementComparaison, SecondAndFilmPositionAreBounded)
{
    EXPECT_EQ(SecondeDepuisAvancement(50.0), 30);
    EXPECT_EQ(SecondeDepuisAvancement(100.0), 59);
    EXPECT_EQ(PositionDepuisAvancement(120, 50.5), 60);
    EXPECT_EQ(PositionDepuisAvancement(120, 130.0), 120);
}

TEST(TitreJoueur, FilmPathOrDateAndTime)
{
    JoueurComparaison j;
    j.DateTexte = "14-12-2026";
    j.Heure = 9, j.Minute = 5, j.Seconde = 7;
    EXPECT_EQ(TitreJoueur(j), "Le 14-12-2026 \xE0 09:05:07");
    j.ModeFilm = 1;
    j.CheminFilm = std::string(250, 'a');
    EXPECT_EQ(TitreJoueur(j), std::string(200, 'a'));
}

std::vector<uint8_t> Bmp(int32_t largeur, int32_t hauteur, const std::function<uint8_t(int x, int y, int c)>& octet)
{
    std::vector<uint8_t> bmp(54 + static_cast<std::size_t>(largeur) * hauteur * 3);
    EcritEnteteBmp(bmp.data(), hauteur, largeur);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            for (int c = 0; c < 3; ++c)
                bmp[54 + (static_cast<std::size_t>(y) * largeur + x) * 3 + c] = octet(x, y, c);
    return bmp;
}

TEST(MelangeBmp, EachByteTheMeanAndTheOwnPictureScaledToTheOther)
{
    const auto propre = Bmp(2, 2, [](int x, int y, int c) { return static_cast<uint8_t>(x * 100 + y * 50 + c); });
    const auto autre = Bmp(4, 4, [](int, int, int) { return uint8_t{201}; });
    const auto m = MelangeBmp(propre.data(), propre.size(), autre);
    ASSERT_EQ(LitDimensionsBmp(m).largeur, 4);
    ASSERT_EQ(LitDimensionsBmp(m).hauteur, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(m[54 + (y * 4 + x) * 3 + c], ((x / 2) * 100 + (y / 2) * 50 + c + 201) >> 1);
    EXPECT_TRUE(MelangeBmp(propre.data(), propre.size(), {}).empty());
    EXPECT_TRUE(MelangeBmp(propre.data(), 30, autre).empty());
}

TEST(RecadreBmp, RowsCountedFromTheTopOfABottomUpPicture)
{
    // Row y from the top is stored at row (5 - 1 - y): its bytes tell y.
    const auto bmp = Bmp(8, 5, [](int x, int y, int) { return static_cast<uint8_t>((4 - y) * 10 + x); });
    const auto cadre = RecadreBmp(bmp, 4, 1, 4, 2);
    ASSERT_EQ(LitDimensionsBmp(cadre).largeur, 4);
    EXPECT_EQ(cadre[54], 2 * 10 + 4);            // bottom row of the crop: row 2 from the top
    EXPECT_EQ(cadre[54 + 4 * 3], 1 * 10 + 4);    // top row: row 1
    EXPECT_TRUE(RecadreBmp(bmp, 6, 0, 4, 2).empty());
    EXPECT_TRUE(RecadreBmp(bmp, 0, 0, 0, 2).empty());
}

TEST(LitEnteteFilm, CountAndDurationOrNothing)
{
    zr8::test::TempFolder dossier;
    zr8::test::writeFile(dossier / "f.mjp", std::string("\x02\x00\x00\x00\xD0\x07\x00\x00", 8) + "xx");
    zr8::test::writeFile(dossier / "court.mjp", "abc");
    const auto e = LitEnteteFilm(dossier / "f.mjp");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->NbImages, 2);
    EXPECT_EQ(e->DureeMs, 2000);
    EXPECT_FALSE(LitEnteteFilm(dossier / "court.mjp"));
    EXPECT_FALSE(LitEnteteFilm(dossier / "absent.mjp"));
    EXPECT_EQ(FichierSonFilm("/x/film.mjp"), "/x/film.pcm");
    EXPECT_FALSE(FichierSonFilm("abc"));
}

} // namespace
