// The motion page's load, save and switches: the global save, the simplified detection of H.264
// cameras, the "(*)" marks of PTZ cameras, the first timer's settings and the cell grid.
#include "fixture_analyse.h"

namespace {

using namespace zr8::test;

// CAM1 in per-region mode: regions 1 and 3 in use with vertices, outside the regions.
void ParRegionsEnregistre(ParametresCamera& c)
{
    // Indexes 0 and 2 are the regions shown as 1 and 3. The coordinates depend on both vertex and
    // region, so a mix-up shows: vertex 2 of index 2 has y = 20 * 2 + 2 = 42.
    c.FixeDetectionParRegion(1);
    c.FixeDetectionHorsRegions(1);
    for (std::size_t k : {0u, 2u}) {
        c.FixeRegionsActives(k, 1);
        c.FixeNbPointsRegions(k, 3);
        for (std::size_t j = 0; j < 3; ++j)
            c.FixePointRegion(k, j, int32_t(10 * j + k), int32_t(20 * j + k));
    }
}

// Filling the widgets must not count as an edit: the page stays unmodified and Ok stays hidden.
TEST_F(PagesAnalyse, ThePageShowsTheRecordAndIsUnchangedAfterItsLoad)
{
    ParRegionsEnregistre(Cam(0));
    OuvreSensor(IdH264);
    EXPECT_EQ(sensor->LabelVoieNom->text(), "CAM1");
    EXPECT_TRUE(sensor->cbDetection->isChecked());
    EXPECT_EQ(sensor->PotarSensibilite->Position(), 40);
    EXPECT_EQ(sensor->EditSeuil->text(), "25");
    EXPECT_TRUE(sensor->rbParRegions->isChecked());
    EXPECT_TRUE(sensor->rbExclusion->isChecked());
    EXPECT_TRUE(sensor->cbRegion[2]->isChecked());
    EXPECT_FALSE(sensor->cbRegion[1]->isChecked());
    EXPECT_EQ(sensor->PointsRegions[2][2].y, 42);
    EXPECT_FALSE(sensor->PanelRegions->isHidden());
    EXPECT_FALSE(sensor->DonneesModifiees);
    EXPECT_TRUE(sensor->ButtonOk->isHidden());
}

// After a failed load the page still shows CAM1, but it is tied to no record: a slider move is not
// an edit, and a save must not reach the camera displayed before. The whole record is compared to
// prove it.
TEST_F(PagesAnalyse, AnUnknownCameraLoadsAndWritesNothing)
{
    OuvreSensor(IdH264);
    const ParametresCamera avant = Cam(0);
    sensor->IdDonnees = 99;
    EXPECT_FALSE(sensor->AfficheDonnees());
    EXPECT_EQ(sensor->LabelVoieNom->text(), "CAM1");
    sensor->PotarSeuil->SetPosition(80);
    EXPECT_FALSE(sensor->DonneesModifiees);
    sensor->ValideDonnees(false);
    EXPECT_EQ(std::memcmp(avant.octets(), Cam(0).octets(), ParametresCamera::Taille), 0);
}

// Choosing the global mode empties the page's working copy at once, while the record changes only
// at the save.
TEST_F(PagesAnalyse, TheGlobalModeClearsEveryRegionAndItsSaveZeroesThem)
{
    ParRegionsEnregistre(Cam(0));
    OuvreSensor(IdH264);
    sensor->rbGlobale->setChecked(true);
    for (QCheckBox* c : sensor->cbRegion)
        EXPECT_FALSE(c->isChecked());
    EXPECT_EQ(sensor->NbPointsRegions[0], 0);
    EXPECT_TRUE(sensor->PanelRegions->isHidden());
    ASSERT_TRUE(sensor->DonneesModifiees);
    ASSERT_TRUE(sensor->ValideDonnees(false));
    const ParametresCamera& c = Cam(0);
    EXPECT_EQ(c.DetectionParRegion(), 0);
    EXPECT_EQ(c.DetectionHorsRegions(), 1) << "the inside/outside choice is kept";
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(c.RegionsActives(k), 0);
        EXPECT_EQ(c.NbPointsRegions(k), 0);
        // The OR of the two coordinates is 0 only when both are 0.
        for (std::size_t j = 0; j < 20; ++j)
            EXPECT_EQ(c.PointRegionX(k, j) | c.PointRegionY(k, j), 0);
    }
    EXPECT_EQ(Tables().ConfigModifiee, 1);
    EXPECT_FALSE(sensor->DonneesModifiees);
}

// No returns true like a successful save but leaves the record at 25.
TEST_F(PagesAnalyse, TheSaveAsksWhenAskedAndNoDropsTheEdits)
{
    OuvreSensor(IdH264);
    sensor->PotarSeuil->SetPosition(60);
    messages.answers = {zr8::ReponseNon};
    EXPECT_TRUE(sensor->ValideDonnees(true));
    EXPECT_EQ(Cam(0).SeuilMouvement(), 25);
    ASSERT_EQ(messages.shown.size(), 1u);
    // Nothing reloads the page between the two questions, so the slider still holds 60 and the Yes
    // that follows can store it.
    sensor->VerifieModifications();
    messages.answers = {zr8::ReponseOui};
    EXPECT_TRUE(sensor->ValideDonnees(true));
    EXPECT_EQ(Cam(0).SeuilMouvement(), 60);
}

// Compression 2 is the H.264 camera of the fixture; this one has 1. Its leftover flag makes the
// page modified right after the load, so Ok is offered and a save can clear it.
TEST_F(PagesAnalyse, OnlyAnH264CameraOffersTheSimplifiedDetectionAndAnotherIsSavedWithoutIt)
{
    Camera(2, 12, "CAM2", 1, 0).FixeDetectionSimplifiee(1); // left from when it was H.264
    OuvreSensor(12);
    EXPECT_TRUE(sensor->cbDetectionSimplifiee->isHidden());
    EXPECT_FALSE(sensor->cbDetectionSimplifiee->isChecked());
    EXPECT_TRUE(sensor->DonneesModifiees) << "the stale flag differs from the hidden box";
    EXPECT_TRUE(sensor->ButtonOk->isVisible());
    ASSERT_TRUE(sensor->ValideDonnees(false));
    EXPECT_EQ(Cam(2).DetectionSimplifiee(), 0);
    EXPECT_FALSE(sensor->DonneesModifiees);
    OuvreSensor(12);
    EXPECT_FALSE(sensor->DonneesModifiees) << "nothing left to clear";
    // An unrelated edit gives the page something to save again, to check that the cleared flag
    // does not return.
    sensor->cbDetection->toggle();
    ASSERT_TRUE(sensor->ValideDonnees(false));
    EXPECT_EQ(Cam(2).DetectionSimplifiee(), 0);

    OuvreSensor(IdH264);
    EXPECT_FALSE(sensor->cbDetectionSimplifiee->isHidden());
}

// The record starts in per-region mode so that the switch to global can be seen. Checking the box
// moves the sliders to 70 and 30, unchecking it to 50 and 30, and the mode stays global
// afterwards.
TEST_F(PagesAnalyse, TheSimplifiedBoxMovesTheSlidersAndTheModes)
{
    ParRegionsEnregistre(Cam(0));
    OuvreSensor(IdH264);
    sensor->cbDetectionSimplifiee->setChecked(true);
    EXPECT_EQ(sensor->PotarSensibilite->Position(), 70);
    EXPECT_EQ(sensor->PotarSeuil->Position(), 30);
    EXPECT_TRUE(sensor->PanelRegions->isHidden());
    EXPECT_TRUE(sensor->TimerDetectionSimplifiee->isActive());
    EXPECT_TRUE(sensor->TimerInit->isActive());
    sensor->cbDetectionSimplifiee->setChecked(false);
    EXPECT_EQ(sensor->PotarSensibilite->Position(), 50);
    EXPECT_EQ(sensor->PotarSeuil->Position(), 30);
    EXPECT_TRUE(sensor->rbGlobale->isChecked());
    EXPECT_FALSE(sensor->TimerDetectionSimplifiee->isActive());

    // A load that checks the box keeps the record's values.
    Cam(0).FixeDetectionSimplifiee(1);
    // The box goes from unchecked to checked during this load, the same change as a user's click,
    // yet the sliders must show the record's 40 and 25 instead of the presets, and the regions
    // must survive.
    OuvreSensor(IdH264);
    EXPECT_TRUE(sensor->cbDetectionSimplifiee->isChecked());
    EXPECT_EQ(sensor->PotarSensibilite->Position(), 40);
    EXPECT_EQ(sensor->PotarSeuil->Position(), 25);
    EXPECT_TRUE(sensor->rbParRegions->isChecked());
}

// Loading several times must not pile up marks on the labels, and a camera that is not PTZ must
// remove the one left by the previous load.
TEST_F(PagesAnalyse, APtzCameraShowsOneMarkHoweverOftenItLoads)
{
    for (int fois = 0; fois < 3; ++fois)
        OuvreSensor(IdPtz);
    EXPECT_EQ(sensor->LabelSensibilite->text(), QString::fromUtf8("Sensibilité (*)"));
    EXPECT_EQ(sensor->LabelSeuil->text(), "Seuil (*)");
    EXPECT_FALSE(sensor->LabelAsterisquePtz->isHidden());
    OuvreSensor(IdH264);
    EXPECT_FALSE(sensor->LabelSeuil->text().contains("(*)"));
    EXPECT_TRUE(sensor->LabelAsterisquePtz->isHidden());
}

// The handler is called directly rather than waited for. It stops its own timer, sets up the
// simplified analysis and pushes the sliders: 72 is sent as 100 - 72 = 28, and 39 unchanged.
TEST_F(PagesAnalyse, TheFirstTimerSetsTheSimplifiedAnalysis)
{
    OuvreSensor(IdH264);
    sensor->cbDetectionSimplifiee->setChecked(true);
    sensor->PotarSensibilite->SetPosition(72);
    sensor->PotarSeuil->SetPosition(39);
    // The slider moves above have already pushed, so the object is marked again to prove that the
    // values checked below come from the handler.
    EffaceObjet();
    sensor->TimerInitTimer();
    EXPECT_FALSE(sensor->TimerInit->isActive());
    EXPECT_EQ(Simplifiee().NbGrillesMajorite.load(), 3);
    EXPECT_EQ(Simplifiee().SeuilActivite.load(), 2800u);
    EXPECT_EQ(Objet().AnalyseSimplifiee.load(), 1);
    EXPECT_EQ(Objet().DetectionMouvement.load(), 1);
    EXPECT_EQ(Objet().ZozivezoAnalyse.SensibiliteMouvement, 28);
    EXPECT_EQ(Objet().ZozivezoAnalyse.SeuilMouvement, 39);
    EXPECT_TRUE(sensor->PanelImageReference->isHidden());
}

// Cells are stored row by row, 16 to a row, so column 5 of row 2 has index 16 * 2 + 5 = 37. The
// mirrored cell, column 2 of row 5, is checked too, because swapped axes would light that one.
TEST_F(PagesAnalyse, TheCellGridIsPaintedRowByRowAndTheLabelHidesLater)
{
    OuvreSensor(IdH264);
    sensor->cbDetectionSimplifiee->setChecked(true);
    QApplication::processEvents();
    // The analysis object is shared by the whole test program, so cells left by another test are
    // cleared first.
    for (auto& cellule : Simplifiee().GrilleDetection)
        cellule = 0;
    sensor->TimerDetectionSimplifieeTimer();
    EXPECT_TRUE(sensor->LabelDetection->isHidden()) << "no motion, no label";
    Simplifiee().GrilleDetection[16 * 2 + 5] = 1; // row 2 from the top, column 5
    sensor->TimerDetectionSimplifieeTimer();
    GrilleCellules& g = *sensor->Cellules;
    EXPECT_TRUE(g.Rouge(5, 2));
    EXPECT_FALSE(g.Rouge(2, 5));
    // A cell is 20 by 15 pixels, so the middle of column 5, row 2 is at (110, 37). A cell with
    // motion reads 0x0000FF, one without 0xFF0000.
    EXPECT_EQ(pixel(g, 5 * 20 + 10, 2 * 15 + 7), 0x0000FFu);
    EXPECT_EQ(pixel(g, 2 * 20 + 10, 5 * 15 + 7), 0xFF0000u);
    EXPECT_FALSE(sensor->LabelDetection->isHidden());
    EXPECT_TRUE(sensor->TimerDetection->isActive());
    EXPECT_EQ(sensor->TimerDetection->interval(), 1000);
    // Stands for the end of the 1000 ms delay; the label then hides although the cell is still
    // set.
    sensor->TimerDetectionTimer();
    EXPECT_TRUE(sensor->LabelDetection->isHidden());
    EXPECT_FALSE(sensor->TimerDetection->isActive());
    // Leaves the shared grid empty for the tests that follow.
    Simplifiee().GrilleDetection[16 * 2 + 5] = 0;
}

} // namespace
