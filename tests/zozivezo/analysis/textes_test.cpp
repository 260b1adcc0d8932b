// The event texts byte for byte.
#include <gtest/gtest.h>

#include "zozivezo/analysis/textes_evenements.h"

namespace {

// The expected numbers pack two percentages of the picture into one value, one in the upper 16
// bits and one in the lower. Here 160 of 320 and 120 of 240 are both 50, so the value is 50 *
// 65536 + 50 = 3276850.
TEST(TextesEvenements, ZoomTargetOfBlobsThatLieTogether)
{
    const int32_t x1[] = {160}, y1[] = {120};
    EXPECT_EQ(CibleZoom(240, 320, 1, x1, y1), std::optional<uint32_t>((50u << 16) + 50));
    EXPECT_EQ(TexteZoomNumerique(3, (50u << 16) + 50), "ZO_NUM;3;3276850;");
    const int32_t xLoin[] = {10, 40}, yLoin[] = {10, 10};
    EXPECT_EQ(CibleZoom(100, 100, 2, xLoin, yLoin), std::nullopt) << "30 px apart, limit 25";
    // These blobs are 25 px apart in x, which the limit still admits. The middle of 10 and 35 is
    // 22.5 and is cut to 22; the middle of 10 and 34 is 22 exactly.
    const int32_t xPres[] = {10, 35}, yPres[] = {10, 34};
    EXPECT_EQ(CibleZoom(100, 100, 2, xPres, yPres), std::optional<uint32_t>((22u << 16) + 22));
    // A height of zero, or no blob at all, gives no target rather than a division by zero.
    EXPECT_EQ(CibleZoom(0, 100, 1, x1, y1), std::nullopt);
    EXPECT_EQ(CibleZoom(100, 100, 0, x1, y1), std::nullopt);
}

TEST(TextesEvenements, MotionObjectsAndPassages)
{
    // The same points go through two formats: the motion text pads its count and coordinates to
    // three digits, while the object text writes them bare. Without objects the latter keeps its 0
    // count and the picture size.
    const int32_t x[] = {5, 123}, y[] = {7, 45};
    EXPECT_EQ(TexteMouvement(12, 240, 320, 2, x, y), "MVT;12;H=240;W=320;N=002;X=005;Y=007;X=123;Y=045;");
    EXPECT_EQ(TexteObjets(4, 2, x, y, 320, 240), "OBJ;4;2;5;7;123;45;320;240;");
    EXPECT_EQ(TexteObjets(4, 0, x, y, 320, 240), "OBJ;4;0;320;240;");
    ResultatsPassage p;
    // The two values given here come out in reverse order at the end of the text: 100, 200 is
    // written 200;100.
    p.Commence(100, 200);
    p.NbPoints = 2;
    p.PointsX = {10, 30};
    p.PointsY = {20, 40};
    EXPECT_EQ(TextePassages("SNS", 7, p), "SNS;7;2;10;20;30;40;200;100;");
    EXPECT_EQ(TextePassages("ISS", 7, p), "ISS;7;2;10;20;30;40;200;100;");
}

TEST(TextesEvenements, AlarmActionsCutTheirTexts)
{
    EXPECT_EQ(TexteBip(), "ALARME;BIP;");
    EXPECT_EQ(TexteConsigne(std::string(120, 'c')), "ALARME;CNS;" + std::string(100, 'c') + ";");
    EXPECT_EQ(TextePlan(std::string(40, 'p')), "ALARME;PLAN;" + std::string(30, 'p') + ";");
    EXPECT_EQ(TexteEcran("Entree"), "ALARME;ECRAN;Entree;");
}

} // namespace
