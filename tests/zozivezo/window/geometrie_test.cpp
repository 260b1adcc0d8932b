// Preview drawing: geometry as tables, and the placeholders with and without an open page.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <cmath>
#include <numbers>

#include "tests/support/gui_app.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/window/geometrie_apercu.h"
#include "zozivezo/window/placeholders_apercu.h"

TEST(GeometrieApercu, TextIsCentredWithHalvesTruncated)
{
    struct Cas { int W, H, w, h, x, y; };
    // The first case gives (704 - 200) / 2 = 252 and (576 - 16) / 2 = 280. In the last, a text of
    // 30 in a width of 10 starts at -10: the position is not held at 0.
    for (const Cas c : {Cas{704, 576, 200, 16, 252, 280}, Cas{705, 577, 201, 17, 252, 280}, Cas{10, 10, 30, 4, -10, 3}}) {
        const PointTexte p = PositionTexteCentre(c.W, c.H, c.w, c.h);
        EXPECT_EQ(p.x, c.x) << c.W << "x" << c.H;
        EXPECT_EQ(p.y, c.y) << c.W << "x" << c.H;
    }
}

TEST(GeometrieApercu, SignedAngleAtO)
{
    const double pi = std::numbers::pi;
    struct Cas { int ax, ay, ox, oy, bx, by; double angle; };
    // The angle goes from OA to OB, positive when B is on the side of growing y. In the last case
    // OA is (10, 0) and OB is (10, 10), hence pi / 4.
    for (const Cas c : {Cas{10, 0, 0, 0, 0, 10, pi / 2}, Cas{10, 0, 0, 0, 0, -10, -pi / 2},
                        Cas{10, 0, 0, 0, 20, 0, 0}, Cas{10, 0, 0, 0, -10, 0, 0},
                        Cas{700, 0, 0, 0, 0, 600, pi / 2}, Cas{0, 0, 0, 0, 5, 5, 0},
                        Cas{110, 100, 100, 100, 110, 110, pi / 4}})
        EXPECT_NEAR(CalculeAngle(c.ax, c.ay, c.ox, c.oy, c.bx, c.by), c.angle, 1e-12)
            << "B (" << c.bx << ", " << c.by << ")";
}

TEST(GeometrieApercu, PolarPointsTruncateTowardZero)
{
    const double pi = std::numbers::pi;
    EXPECT_EQ(PointPolaireX(100, 50, pi), 50);
    EXPECT_EQ(PointPolaireY(100, 50, pi / 2), 150);
    // 20 * cos(2.0) is about -8.32: truncation gives -8 where rounding down would give -9.
    EXPECT_EQ(PointPolaireX(0, 20, 2.0), -8);
}

TEST(PlaceholdersApercu, DrawOnlyIntoTheOpenCameraPage)
{
    zr8::test::guiApp();
    VideFichesOuvertes();
    QWidget page;
    QLabel image(&page);
    image.setObjectName("Image");
    image.resize(64, 48);
    EffaceApercu();
    AfficheApercuSansReponse();
    AfficheApercuSansImage();
    EXPECT_TRUE(image.pixmap().isNull()) << "no camera page open";

    // The drawing functions take no target, so they can reach the label only through the page
    // entered here.
    MarqueFicheOuverte(ClasseFiche::TFormSensor, &page);
    EffaceApercu();
    const QImage gris = image.pixmap().toImage();
    ASSERT_EQ(gris.size(), QSize(64, 48));
    EXPECT_EQ(gris.pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(gris.pixelColor(63, 47), QColor(128, 128, 128));

    AfficheApercuSansImage();
    const QImage texte = image.pixmap().toImage();
    // Where the letters fall depends on the font, so one bright pixel anywhere is enough; 200 is
    // well above the background's 128.
    bool blanc = false;
    for (int y = 0; y < texte.height() && !blanc; ++y)
        for (int x = 0; x < texte.width() && !blanc; ++x)
            blanc = texte.pixelColor(x, y).lightness() > 200;
    EXPECT_TRUE(blanc) << "white text drawn";
    // The page is a local variable, so its entry is removed before it is destroyed and no pointer
    // to it stays in the table.
    MarqueFicheFermee(ClasseFiche::TFormSensor, &page);
}
