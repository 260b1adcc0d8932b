// Blobs found between two pictures of one channel: places with Y from the top, boxes and
// directions, the largest ten, how threshold and sensitivity act, noise and shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <utility>

#include "libs/motion/detecteur_essai.h"

namespace zr8::test {
namespace {

const Bgr Gris{128, 128, 128};
const Bgr BleuBlobs{200, 40, 40}; // grey level 58, 70 below the background

// A 352-pixel row spans five and a half words of the mask: the square crosses word limits.
TEST(ZelvideoBlobs, CarreQuiSauteADroitePuisVersLeBas)
{
    CanalOuvert canal(30, 288, 352);
    const auto image = [](int x, int y) {
        ImageEssai i(352, 288);
        i.Rectangle(x, y, 40, 40, BleuBlobs);
        return i;
    };
    ImageEssai a = image(40, 30), b = image(100, 30), c = image(160, 30), d = image(160, 90);
    ASSERT_EQ(Analyse(30, a).nombre, 0);

    const Appel ab = Analyse(30, b);
    ASSERT_EQ(ab.resultat, 0);
    ASSERT_EQ(ab.nombre, 2);
    for (const auto& [x, y] : {std::pair{60, 50}, std::pair{120, 50}}) {
        const int k = BlobPres(ab, x, y);
        ASSERT_GE(k, 0) << x << "," << y;
        EXPECT_EQ(ab.largeurs[k], 40);
        EXPECT_EQ(ab.hauteurs[k], 40);
    }

    const Appel bc = Analyse(30, c);
    ASSERT_EQ(bc.nombre, 2);
    const int droite = BlobPres(bc, 180, 50);
    ASSERT_GE(droite, 0);
    EXPECT_NEAR(bc.directions[droite], 0.0, 1.0);

    const Appel cd = Analyse(30, d);
    ASSERT_EQ(cd.nombre, 2);
    const int bas = BlobPres(cd, 180, 110);
    ASSERT_GE(bas, 0);
    EXPECT_NEAR(cd.directions[bas], 90.0, 1.0);
    EXPECT_EQ(cd.directions[cd.nombre], 0.0);
}

TEST(ZelvideoBlobs, SansImagePrecedenteAvecBlobLaDirectionVautZero)
{
    CanalOuvert canal(31, 240, 320);
    ImageEssai vide(320, 240), carre(320, 240);
    carre.Rectangle(200, 150, 40, 40, BleuBlobs);
    Analyse(31, vide);
    Analyse(31, vide);
    const Appel a = Analyse(31, carre);
    ASSERT_EQ(a.nombre, 1);
    EXPECT_EQ(a.directions[0], 0.0);
}

TEST(ZelvideoBlobs, LesDixPlusGrandsDabord)
{
    CanalOuvert canal(32, 240, 320);
    ImageEssai vide(320, 240), carres(320, 240);
    // Twelve squares of sides 8, 10 ... 30, spread over the picture in no order of size.
    const int cotes[12] = {14, 30, 8, 22, 18, 26, 10, 28, 12, 24, 16, 20};
    for (int i = 0; i < 12; ++i)
        carres.Rectangle(10 + (i % 6) * 50, 20 + (i / 6) * 100, cotes[i], cotes[i], BleuBlobs);
    Analyse(32, vide);
    const Appel a = Analyse(32, carres, SensibiliteDefaut, 0, 0);
    ASSERT_EQ(a.nombre, 10);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(a.largeurs[k], 30 - 2 * k) << k;
        EXPECT_EQ(a.hauteurs[k], 30 - 2 * k) << k;
    }
}

TEST(ZelvideoBlobs, SeuilEtSensibiliteDansLeBonSens)
{
    struct Cas {
        int contraste; // grey levels between the square and the background
        int32_t sensibilite;
        int32_t seuil;
        int attendu;
    };
    // A 20 x 20 square: 400 pixels.
    for (const Cas c : {Cas{20, 0, 30, 1}, Cas{20, 50, 30, 0}, Cas{40, 50, 30, 1}, Cas{40, 100, 30, 0},
                        Cas{70, 100, 30, 1}, Cas{70, 50, 400, 1}, Cas{70, 50, 401, 0}, Cas{70, 50, 0, 1},
                        Cas{70, 50, -5, 1}}) {
        SCOPED_TRACE(testing::Message() << c.contraste << " " << c.sensibilite << " " << c.seuil);
        CanalOuvert canal(33, 120, 160);
        ImageEssai vide(160, 120), carre(160, 120);
        const auto v = static_cast<uint8_t>(128 - c.contraste);
        carre.Rectangle(60, 50, 20, 20, {v, v, v});
        Analyse(33, vide);
        EXPECT_EQ(Analyse(33, carre, c.sensibilite, 0, c.seuil).nombre, c.attendu);
    }
}

TEST(ZelvideoBlobs, PointsEtTraitsMincesNeSontPasDesBlobs)
{
    CanalOuvert canal(34, 120, 160);
    ImageEssai vide(160, 120), changee(160, 120);
    for (int i = 0; i < 20; ++i)
        changee.Rectangle(3 + 7 * i, 5 + 5 * i, 1, 1, BleuBlobs); // lone pixels
    changee.Rectangle(10, 60, 120, 2, BleuBlobs);                 // a line two pixels high
    changee.Rectangle(80, 10, 2, 40, BleuBlobs);                  // a line two pixels wide
    changee.Rectangle(140, 100, 3, 3, BleuBlobs);                 // the smallest blob that stays
    Analyse(34, vide);
    const Appel a = Analyse(34, changee, SensibiliteDefaut, 0, 0);
    ASSERT_EQ(a.nombre, 1);
    EXPECT_EQ(a.x[0], 141);
    EXPECT_EQ(a.y[0], 101);
    EXPECT_EQ(a.largeurs[0], 3);
}

TEST(ZelvideoBlobs, CarresContreLesBordsGardentLeurTaille)
{
    CanalOuvert canal(35, 100, 130);
    ImageEssai vide(130, 100), coins(130, 100);
    coins.Rectangle(0, 0, 40, 30, BleuBlobs);
    coins.Rectangle(90, 70, 40, 30, BleuBlobs);
    Analyse(35, vide);
    const Appel a = Analyse(35, coins);
    ASSERT_EQ(a.nombre, 2);
    std::set<std::array<int32_t, 4>> boites;
    for (int k = 0; k < 2; ++k)
        boites.insert({a.x[k], a.y[k], a.largeurs[k], a.hauteurs[k]});
    EXPECT_EQ(boites, (std::set<std::array<int32_t, 4>>{{20, 15, 40, 30}, {110, 85, 40, 30}}));
}

// Shapes whose parts meet only lower or higher in the picture (rows are scanned bottom-up), or
// at a corner, are one blob; parts one pixel apart are two.
TEST(ZelvideoBlobs, FormesJointesEtSeparees)
{
    struct Rect {
        int x, y, l, h;
    };
    struct Cas {
        const char* nom;
        std::vector<Rect> parties;
        int nombre;
        std::array<int32_t, 2> boite; // width, height of the largest
    };
    const std::vector<Cas> cas = {
        {"U", {{10, 10, 10, 50}, {40, 10, 10, 50}, {10, 50, 40, 10}}, 1, {40, 50}},
        {"U renverse", {{10, 10, 10, 50}, {40, 10, 10, 50}, {10, 10, 40, 10}}, 1, {40, 50}},
        {"coin a coin", {{10, 10, 10, 10}, {20, 20, 10, 10}, {30, 30, 10, 10}}, 1, {30, 30}},
        {"coin a coin montant", {{10, 30, 10, 10}, {20, 20, 10, 10}, {30, 10, 10, 10}}, 1, {30, 30}},
        {"peigne", {{10, 10, 4, 40}, {20, 10, 4, 40}, {30, 10, 4, 40}, {40, 10, 4, 40}, {10, 10, 34, 4}}, 1, {34, 40}},
        {"un pixel d'ecart", {{10, 10, 20, 20}, {31, 10, 20, 20}}, 2, {20, 20}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CanalOuvert canal(36, 80, 100);
        ImageEssai vide(100, 80), forme(100, 80);
        for (const Rect& r : c.parties)
            forme.Rectangle(r.x, r.y, r.l, r.h, BleuBlobs);
        Analyse(36, vide);
        const Appel a = Analyse(36, forme, SensibiliteDefaut, 0, 0);
        ASSERT_EQ(a.nombre, c.nombre);
        EXPECT_EQ((std::array<int32_t, 2>{a.largeurs[0], a.hauteurs[0]}), c.boite);
    }
}

// Random pictures at the most sensitive setting: many regions of every shape, and what comes
// back still lies within the picture, at most ten.
TEST(ZelvideoBlobs, ImagesAleatoiresDansLesBornes)
{
    std::mt19937 hasard(26);
    for (const auto& [largeur, hauteur] : {std::pair{97, 61}, std::pair{320, 180}}) {
        CanalOuvert canal(37, hauteur, largeur);
        for (int i = 0; i < 6; ++i) {
            ImageEssai image(largeur, hauteur);
            for (std::size_t p = 54; p < image.octets.size(); ++p)
                image.octets[p] = static_cast<uint8_t>(hasard() % 4 == 0 ? hasard() : 128);
            const Appel a = Analyse(37, image, 0, 1, 0);
            ASSERT_EQ(a.resultat, 0);
            ASSERT_GE(a.nombre, 0);
            ASSERT_LE(a.nombre, 10);
            EXPECT_EQ(a.nombre == 10, i > 0);
            for (int k = 0; k < a.nombre; ++k) {
                EXPECT_TRUE(a.x[k] >= 0 && a.x[k] < largeur);
                EXPECT_TRUE(a.y[k] >= 0 && a.y[k] < hauteur);
                EXPECT_TRUE(a.largeurs[k] >= 2 && a.largeurs[k] <= largeur);
                EXPECT_TRUE(a.hauteurs[k] >= 2 && a.hauteurs[k] <= hauteur);
            }
        }
    }
}

} // namespace
} // namespace zr8::test
