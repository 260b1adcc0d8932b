// Region tracing on the motion page's picture with real mouse input: the vertices in percent,
// the close by the 10th click or a double click, what does nothing, the end by a press
// elsewhere, and the save of what was traced.
#include "fixture_analyse.h"
#include "zozivezo/window/fin_trace_zones.h"

namespace {

using namespace zr8::test;

// Drives the region tracing of the sensor page through mouse events, then reads the vertices from
// the page's own arrays and, once saved, from the camera record. Each test starts with the IdH264
// camera open, the page shown and region 1 set up by ParRegions, so the clicks go to region 1
// while region 0 stays as loaded. A first click opens the tracing, later ones add vertices, and a
// double click, a tenth vertex, a press elsewhere or the OK button closes it. Nb and Sommet read
// the count and the stored vertex of a region.
class Trace : public PagesAnalyse {
protected:
    void SetUp() override
    {
        PagesAnalyse::SetUp();
        OuvreSensor(IdH264);
        ASSERT_TRUE(montre(*sensor));
        ParRegions(1);
    }
    QLabel& Image() { return *sensor->Image; }
    int32_t Nb(int r) const { return sensor->NbPointsRegions[std::size_t(r)]; }
    PointZone Sommet(int r, int j) const { return sensor->PointsRegions[std::size_t(r)][std::size_t(j)]; }
};

TEST_F(Trace, ClicksAddVerticesInPercentAndADoubleClickClosesWithThree)
{
    clique(Image(), {31, 24});
    EXPECT_TRUE(sensor->EnTraceZones());
    EXPECT_FALSE(sensor->LabelTraceZones->isHidden());
    clique(Image(), {316, 120});
    doubleClique(Image(), {158, 240});
    EXPECT_FALSE(sensor->EnTraceZones());
    EXPECT_TRUE(sensor->LabelTraceZones->isHidden());
    ASSERT_EQ(Nb(1), 3);
    EXPECT_TRUE(Sommet(1, 0) == (PointZone{9, 9}));   // 31 x 100 / 317, 24 x 100 / 241
    // Integer division truncates: 316 x 100 / 317 gives 99 and 120 x 100 / 241 gives 49, so even
    // the last pixel of the picture stays below 100.
    EXPECT_TRUE(Sommet(1, 1) == (PointZone{99, 49}));
    EXPECT_TRUE(Sommet(1, 2) == (PointZone{49, 99}));
    EXPECT_TRUE(Sommet(1, 3) == (PointZone{0, 0})) << "the double click's second click adds none";
    EXPECT_EQ(Nb(0), 0);
}

TEST_F(Trace, TheTenthClickClosesTheRegion)
{
    // The ten clicks run from x = 10 to x = 190 at the same height, all inside the 317 pixel wide
    // picture.
    for (int k = 0; k < 10; ++k)
        clique(Image(), {10 + 20 * k, 30});
    EXPECT_FALSE(sensor->EnTraceZones());
    EXPECT_EQ(Nb(1), 10);
    clique(Image(), {300, 200}); // starts a new tracing of the region, clearing it
    EXPECT_TRUE(sensor->EnTraceZones());
    EXPECT_EQ(Nb(1), 1);
    // Slot 1 held {9, 12} from the click at (30, 30) of the first tracing. Reading zero there
    // shows that the new tracing wipes the old vertices and not just the count.
    EXPECT_TRUE(Sommet(1, 1) == (PointZone{0, 0}));
}

TEST_F(Trace, AnUncheckedRegionARightClickOrAnEmptyPictureDoNothing)
{
    sensor->cbRegion[1]->setChecked(false);
    sensor->cbRegionClick(1);
    clique(Image(), {50, 50});
    EXPECT_FALSE(sensor->EnTraceZones());
    EXPECT_EQ(Nb(1), 0);

    sensor->cbRegion[1]->setChecked(true);
    clique(Image(), {50, 50});
    clique(Image(), {100, 50}, Qt::RightButton);
    EXPECT_EQ(Nb(1), 1) << "a right click adds no vertex";

    Image().resize(0, 241);
    // The handler is called directly because a widget of no width cannot be hit by a real click.
    // The width is the divisor of the percentage, so this case must be stopped before the
    // division.
    sensor->ImageMouseUp(Qt::LeftButton, 10, 10);
    EXPECT_EQ(Nb(1), 1) << "a picture of no width adds no vertex";
    EXPECT_TRUE(sensor->EnTraceZones());
}

TEST_F(Trace, APressOutsideThePictureEndsTheTracingAndIsConsumed)
{
    FinTraceZonesFiltre filtre;
    // The filter sits on the application, so it sees the press before the check box does and can
    // swallow it.
    application.installEventFilter(&filtre);
    clique(Image(), {50, 50});
    clique(Image(), {60, 50}); // inside the picture panel: tracing goes on
    ASSERT_TRUE(sensor->EnTraceZones());
    const bool avant = sensor->cbDetection->isChecked();
    clique(*sensor->cbDetection, sensor->cbDetection->rect().center());
    application.removeEventFilter(&filtre);
    EXPECT_FALSE(sensor->EnTraceZones());
    EXPECT_TRUE(sensor->LabelTraceZones->isHidden());
    EXPECT_EQ(sensor->cbDetection->isChecked(), avant) << "the press that ends the tracing is consumed";
    EXPECT_EQ(Nb(1), 2);
}

TEST_F(Trace, ASliderMovedWhileTracingPushesAndKeepsTheTracing)
{
    clique(Image(), {50, 50});
    sensor->PotarSensibilite->SetPosition(90);
    EXPECT_TRUE(sensor->EnTraceZones());
    // The analysis object gets the complement of the slider, 100 - 90 = 10, and gets it as the
    // slider moves, without any save.
    EXPECT_EQ(Objet().ZozivezoAnalyse.SensibiliteMouvement, 10);
    clique(Image(), {100, 100});
    EXPECT_EQ(Nb(1), 2);
}

TEST_F(Trace, OneOrTwoVerticesAreSavedAsTracedAndOkEndsATracing)
{
    clique(Image(), {31, 24});
    clique(Image(), {316, 120});
    ASSERT_TRUE(sensor->EnTraceZones());
    ASSERT_FALSE(sensor->ButtonOk->isHidden());
    sensor->ButtonOk->OnClick(sensor->ButtonOk);
    EXPECT_FALSE(sensor->EnTraceZones());
    EXPECT_EQ(ficheValidee, 1);
    const ParametresCamera& c = Cam(0);
    EXPECT_EQ(c.DetectionParRegion(), 1);
    EXPECT_EQ(c.RegionsActives(1), 1);
    EXPECT_EQ(c.NbPointsRegions(1), 2);
    EXPECT_EQ(c.PointRegionX(1, 1), 99);
    EXPECT_EQ(c.PointRegionY(1, 1), 49);
    EXPECT_TRUE(sensor->ButtonOk->isHidden());
}

TEST_F(Trace, AVertexMovedAlongOneAxisOnlyIsAChangeAndIsSaved)
{
    clique(Image(), {31, 24});
    doubleClique(Image(), {316, 120});
    // This save makes the traced vertices the reference, so that the changes below are the only
    // differences the page can find.
    sensor->ValideDonnees(false);
    ASSERT_FALSE(sensor->DonneesModifiees);
    for (bool axeX : {true, false}) {
        SCOPED_TRACE(axeX);
        // The reference points into the page's own array, so no mouse event reports the change and
        // VerifieModifications has to be called by hand. Vertex 0 starts at {9, 9}: the first pass
        // makes x 12, the second makes y 12, each compared with the save of the pass before.
        PointZone& p = sensor->PointsRegions[1][0];
        (axeX ? p.x : p.y) += 3;
        sensor->VerifieModifications();
        EXPECT_TRUE(sensor->DonneesModifiees);
        EXPECT_FALSE(sensor->ButtonOk->isHidden());
        sensor->ValideDonnees(false);
        EXPECT_EQ(Cam(0).PointRegionX(1, 0), p.x);
        EXPECT_EQ(Cam(0).PointRegionY(1, 0), p.y);
        EXPECT_FALSE(sensor->DonneesModifiees);
    }
}

} // namespace
