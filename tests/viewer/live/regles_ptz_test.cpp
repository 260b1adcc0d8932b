// The PTZ panel's values: centring points at the quarter positions, continuous-move values at
// both speeds, the four-way models and the live photo's file name.
#include <gtest/gtest.h>

#include "viewer/live/regles_ptz.h"

namespace {

using D = DirectionPtz;

TEST(ReglesPtz, CentringPointsOnA400By300Picture)
{
    // Each row is a direction and its point at a quarter, half or three quarters of the picture:
    // HautGauche gives 400 / 4 = 100 and 300 / 4 = 75, BasDroite 3 * 400 / 4 = 300 and 3 * 300 / 4
    // = 225.
    const struct {
        D d;
        int x, y;
    } cas[] = {{D::HautGauche, 100, 75}, {D::Haut, 200, 75},  {D::HautDroite, 300, 75}, {D::Gauche, 100, 150},
               {D::Droite, 300, 150},    {D::BasGauche, 100, 225}, {D::Bas, 200, 225}, {D::BasDroite, 300, 225}};
    // The last two values expected are the height, then the width: 300 before 400.
    for (const auto& c : cas)
        EXPECT_EQ(PointCentrage(c.d, 400, 300), (ValeursPtz{c.x, c.y, 300, 400})) << static_cast<int>(c.d);
    // Integer division truncates.
    EXPECT_EQ(PointCentrage(D::BasDroite, 7, 5), (ValeursPtz{5, 3, 5, 7}));
}

TEST(ReglesPtz, MovesGive81Or41ForAMovingAxisAnd1ForAStillOne)
{
    // sx is positive to the right and sy positive upwards, the reverse of a picture's y axis.
    const struct {
        D d;
        int sx, sy;
    } cas[] = {{D::HautGauche, -1, 1}, {D::Haut, 0, 1},       {D::HautDroite, 1, 1}, {D::Gauche, -1, 0},
               {D::Droite, 1, 0},      {D::BasGauche, -1, -1}, {D::Bas, 0, -1},       {D::BasDroite, 1, -1}};
    for (int vitesse : {40, 20})
        for (const auto& c : cas) {
            // The third value follows the horizontal axis and the fourth the vertical one: at
            // speed 40 a moving axis gives 2 * 40 + 1 = 81, at speed 20 it gives 41.
            const int h = c.sx ? 2 * vitesse + 1 : 1, w = c.sy ? 2 * vitesse + 1 : 1;
            EXPECT_EQ(ValeursMouvement(c.d, vitesse), (ValeursPtz{c.sx * vitesse, c.sy * vitesse, h, w}))
                << static_cast<int>(c.d) << " at " << vitesse;
        }
    EXPECT_EQ(ValeursMouvement(D::Droite, 20), (ValeursPtz{20, 0, 41, 1}));
    EXPECT_EQ(ValeursMouvement(D::Haut, 40), (ValeursPtz{0, 40, 1, 81}));
}

TEST(ReglesPtz, FourWayModels)
{
    for (int m : {190, 233, 236, 237, 238})
        EXPECT_TRUE(DiagonalesMasquees(m)) << m;
    // Direct neighbours of the listed models, such as 234 and 235 between 233 and 236, keep their
    // diagonals, so a range test in place of the exact list would fail here.
    for (int m : {0, 189, 191, 232, 234, 235, 239})
        EXPECT_FALSE(DiagonalesMasquees(m)) << m;
}

TEST(ReglesPtz, PhotoNameStaysInThePhotosFolder)
{
    MomentLocal m;
    m.Annee = 2024;
    m.Mois = 3;
    m.Jour = 5;
    m.Heure = 14;
    m.Minute = 7;
    m.Seconde = 9;
    EXPECT_EQ(NomPhoto("/p/PHOTOS", "Entree", m), "/p/PHOTOS/Entree 05-03-2024 14-07-09.jpg");
    // A slash or backslash in the camera name becomes an underscore, so the name cannot add a
    // folder level to the path.
    EXPECT_EQ(NomPhoto("/p/PHOTOS", "../x", m), "/p/PHOTOS/.._x 05-03-2024 14-07-09.jpg");
    EXPECT_EQ(NomPhoto("/p/PHOTOS", "a\\b/c", m), "/p/PHOTOS/a_b_c 05-03-2024 14-07-09.jpg");
    // The camera name is cut to 30 characters.
    EXPECT_EQ(NomPhoto("D", "0123456789012345678901234567890123", m), "D/012345678901234567890123456789 05-03-2024 14-07-09.jpg");
}

} // namespace
