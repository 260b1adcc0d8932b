// The settings program on the demo configuration, as a new user would try the direction page:
// CAM1's "CIRCULATION" node, door 1 ticked and traced with three clicks on the picture, Ok,
// then Fichier > Envoyer. The camera file holds door 1 in use with its three points; the other
// cameras are unchanged.
#include <gtest/gtest.h>

#include "tests/support/octets_enregistrement.h"
#include "tests/support/page_demo_cam1.h"
#include "tests/support/souris.h"
#include "zozivezo/pages/analyse/form_circulation.h"

TEST(PageCirculationDemo, ADoorTracedOnCam1ReachesTheCameraFile)
{
    using namespace zr8::test;
    PageDemoCam1 demo;
    ASSERT_NO_FATAL_FAILURE(demo.Prepare());
    const auto geste = [](TFormCirculation& p) {
        p.cbRegion[0]->click();
        clique(*p.Image, {31, 24});
        clique(*p.Image, {316, 30});
        clique(*p.Image, {158, 240});
        cliqueCentre(*p.ButtonOk);
    };
    EXPECT_TRUE(demo.Joue<TFormCirculation>("CIRCULATION", geste, {1400, 1000}));

    ASSERT_NO_FATAL_FAILURE(demo.VerifieAutresCameras());
    const std::string& apres = demo.apres;
    EXPECT_EQ(apres[10309], 1) << "door 1 in use";
    EXPECT_EQ(LitEntier(apres, 10313), 3);
    const int32_t points[] = {9, 9, 99, 9, 49, 99}; // the second point's y within 10 takes the first's
    for (std::size_t s = 0; s < std::size(points); ++s)
        EXPECT_EQ(LitEntier(apres, 10329 + 4 * s), points[s]) << s;
}
