// The settings program on the demo configuration, as a new user would try the motion page:
// CAM1's "SENSOR" node, per-region detection, region 1 traced with two clicks and a double
// click on the picture, Ok, then Fichier > Envoyer. The camera file holds CAM1 in per-region
// mode with region 1 in use and its three vertices; the other cameras are unchanged.
#include <gtest/gtest.h>

#include "tests/support/octets_enregistrement.h"
#include "tests/support/page_demo_cam1.h"
#include "tests/support/souris.h"
#include "zozivezo/pages/analyse/form_sensor.h"

TEST(PageSensorDemo, ARegionTracedOnCam1ReachesTheCameraFile)
{
    using namespace zr8::test;
    PageDemoCam1 demo;
    ASSERT_NO_FATAL_FAILURE(demo.Prepare());
    bool intacte = false;
    const auto geste = [&](TFormSensor& p) {
        intacte = !p.DonneesModifiees;
        p.rbParRegions->click();
        p.cbRegion[0]->click();
        clique(*p.Image, {31, 24});
        clique(*p.Image, {316, 24});
        doubleClique(*p.Image, {158, 240});
        cliqueCentre(*p.ButtonOk);
    };
    EXPECT_TRUE(demo.Joue<TFormSensor>("SENSOR", geste, {1400, 1000})); // room for the page's two pictures
    EXPECT_TRUE(intacte) << "the page is unchanged right after its load";

    ASSERT_NO_FATAL_FAILURE(demo.VerifieAutresCameras());
    const std::string& apres = demo.apres;
    EXPECT_EQ(apres[10203], 1) << "per-region detection";
    EXPECT_EQ(apres[10199], 1) << "region 1 in use";
    EXPECT_EQ(apres[10200] | apres[10201] | apres[10202], 0);
    EXPECT_EQ(LitEntier(apres, 9542), 3);
    const int32_t sommets[] = {9, 9, 99, 9, 49, 99, 0, 0};
    for (std::size_t s = 0; s < std::size(sommets); ++s)
        EXPECT_EQ(LitEntier(apres, 9558 + 4 * s), sommets[s]) << s;
}
