// The PTZ tracking page: its load, its ranges, its save of the fields it shares with the
// motion page, and its marks.
#include "fixture_analyse.h"

namespace {

using namespace zr8::test;

// Opens the tracking page on a camera record, moves its controls and checks what reaches the
// record, the motion page and the boxes shown. Sensitivity and threshold live in one place of the
// record, so a value saved by either page shows when the other is opened afterwards.
TEST_F(PagesAnalyse, TrackingShowsTheRecordWithinItsRanges)
{
    // The record is filled before the page opens, since the load is what brings values into range:
    // a zoom of 25 shows as 20 and a duration of 61 as 60.
    Cam(1).FixeSuiviActif(1);
    Cam(1).FixeZoomSuivi(25);
    Cam(1).FixeDureeSuivi(61);
    OuvreTracking(IdPtz);
    EXPECT_EQ(tracking->LabelVoieNom->text(), "CAM5");
    EXPECT_TRUE(tracking->cbTracking->isChecked());
    EXPECT_EQ(tracking->PotarZoom->Position(), 20);
    EXPECT_EQ(tracking->EditZoom->text(), "20");
    EXPECT_EQ(tracking->PotarDuree->Position(), 60);
    EXPECT_EQ(tracking->PotarSensibilite->Position(), 40);
}

TEST_F(PagesAnalyse, TrackingAndMotionPagesShareSensitivityAndThreshold)
{
    OuvreTracking(IdPtz);
    tracking->PotarSensibilite->SetPosition(66);
    tracking->PotarZoom->SetPosition(9);
    tracking->cbTracking->setChecked(true);
    ASSERT_FALSE(tracking->ButtonOk->isHidden());
    tracking->ButtonOk->OnClick(tracking->ButtonOk);
    EXPECT_EQ(Cam(1).SensibiliteMouvement(), 66);
    EXPECT_EQ(Cam(1).ZoomSuivi(), 9);
    EXPECT_EQ(Cam(1).SuiviActif(), 1);
    EXPECT_TRUE(tracking->ButtonOk->isHidden());
    EXPECT_EQ(ficheValidee, 1);
    OuvreSensor(IdPtz);
    EXPECT_EQ(sensor->PotarSensibilite->Position(), 66);

    sensor->PotarSeuil->SetPosition(12);
    // The threshold has to be saved first: the tracking page loads from the record, not from the
    // open motion page.
    ASSERT_TRUE(sensor->ValideDonnees(false));
    OuvreTracking(IdPtz);
    EXPECT_EQ(tracking->PotarSeuil->Position(), 12);
    EXPECT_FALSE(tracking->DonneesModifiees);
}

TEST_F(PagesAnalyse, TrackingMarksTheSharedSlidersOnceForAnyCamera)
{
    // The sequence changes camera and also opens the same one twice in a row. A mark appended
    // again at each opening would read "Seuil (*) (*)".
    for (int32_t id : {IdPtz, IdH264, IdH264, IdPtz}) {
        OuvreTracking(id);
        EXPECT_EQ(tracking->LabelSeuil->text(), "Seuil (*)") << id;
        EXPECT_EQ(tracking->LabelSensibilite->text(), QString::fromUtf8("Sensibilité (*)")) << id;
    }
}

TEST_F(PagesAnalyse, TrackingCancelReloadsTheRecordOnYes)
{
    OuvreTracking(IdPtz);
    tracking->PotarDuree->SetPosition(30);
    // The first answer refuses, so the edited 30 stays. The second accepts, and the record's 12
    // comes back with the modified flag cleared.
    messages.answers = {zr8::ReponseNon};
    tracking->ButtonCancel->OnClick(tracking->ButtonCancel);
    EXPECT_EQ(tracking->PotarDuree->Position(), 30);
    messages.answers = {zr8::ReponseOui};
    tracking->ButtonCancel->OnClick(tracking->ButtonCancel);
    EXPECT_EQ(tracking->PotarDuree->Position(), 12);
    EXPECT_FALSE(tracking->DonneesModifiees);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].numeroMessage, 30);
}

} // namespace
