// The settings program on the demo configuration, as a new user would try the schedule page:
// CAM1's "PLANNING" node, Monday 08H00 to 18H00 added at 8 pictures a second on the permanent
// row, then with motion on the detection row, Ok, then Fichier > Envoyer. The camera file holds
// the rate 8 and the motion flag on exactly those quarters; the other layers and the other
// cameras are unchanged.
#include <gtest/gtest.h>

#include "tests/support/octets_enregistrement.h"
#include "tests/support/page_demo_cam1.h"
#include "tests/support/souris.h"
#include "zozivezo/pages/planning/form_planning.h"

namespace {

// A drag over quarters q0 to q1 of one row of a day grid.
void glisse(GrilleJour& g, int q0, int q1, int ligne)
{
    using namespace zr8::test;
    appuie(g, g.RectangleCellule(q0, ligne).center());
    survole(g, g.RectangleCellule(q1, ligne).center());
    relache(g, g.RectangleCellule(q1, ligne).center());
}

} // namespace

TEST(PagePlanningDemo, AMondayRangeReachesTheCameraFileOnItsQuartersOnly)
{
    using namespace zr8::test;
    PageDemoCam1 demo;
    ASSERT_NO_FATAL_FAILURE(demo.Prepare());
    const auto geste = [](TFormPlanning& p) {
        p.SpinNbImages->setValue(8);
        glisse(*p.Grille[0], 32, 71, 0);
        p.BtnPaintClick();
        p.LstTraitement->setCurrentIndex(0);
        glisse(*p.Grille[0], 32, 71, 2);
        p.BtnPaintClick();
        p.ButtonOkClick();
    };
    EXPECT_TRUE(demo.Joue<TFormPlanning>("PLANNING", geste));

    ASSERT_NO_FATAL_FAILURE(demo.VerifieAutresCameras());
    const std::string &avant = demo.avant, &apres = demo.apres;
    // CAM1: the permanent layer at 1473 and the motion layer at 3489 set on Monday 32..71; the
    // other five layers as they were.
    for (std::size_t q = 0; q < 672; ++q) {
        const bool dedans = q >= 32 && q <= 71;
        EXPECT_EQ(uint8_t(apres[1473 + q]), dedans ? 8 : uint8_t(avant[1473 + q])) << q;
        EXPECT_EQ(uint8_t(apres[3489 + q]), dedans ? 1 : uint8_t(avant[3489 + q])) << q;
    }
    for (std::size_t couche : {2145u, 2817u, 4161u, 4833u, 5505u, 6177u})
        EXPECT_EQ(apres.compare(couche, 672, avant, couche, 672), 0) << "layer " << couche;
}
