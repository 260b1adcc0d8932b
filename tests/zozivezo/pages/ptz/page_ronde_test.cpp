// The PTZ round page: preset labels, the bytes of the round it edits and no others, the save
// question of its own Ok, Annuler, the modification test and an id that names no camera.
#include <gtest/gtest.h>

#include "fixture_ptz.h"
#include "platform/cp1252.h"
#include "zozivezo/pages/ptz/form_ronde.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

using namespace zr8;
using namespace zr8::test;
using PageRonde = FixturePtz<TFormRonde>;

// Camera 7 "PTZ1" with presets 1 and 3 named and pauses in rounds 0 and 3.
std::string CameraRondes()
{
    std::string r = CameraPtz(3, 7, "PTZ1");
    // Names are 21 bytes apart, so preset 3 is two steps after preset 1.
    PoseTexte(r, OffNomsPresets, "Portail");
    PoseTexte(r, OffNomsPresets + 21 * 2, "Parking");
    for (std::size_t n = 0; n < 16; ++n) {
        // Round 0 holds 100 to 115 and round 3, at 3 * 16 = 48, holds 0 to 150 in tens. The two
        // differ at every preset, so a page reading the wrong round is noticed.
        PoseOctet(r, OffRondes + n, uint8_t(100 + n));
        PoseOctet(r, OffRondes + 48 + n, uint8_t(n * 10));
    }
    return r;
}

TEST_F(PageRonde, LabelsNameThePresetsAndTheRound)
{
    PoseCamera(0, CameraRondes());
    // The round is passed from 0 but shown from 1: 3 appears as "(Ronde 4)".
    Ouvre(7, 3);
    EXPECT_TRUE(charge);
    EXPECT_EQ(page->LabelPreset(1)->text(), "Portail");
    EXPECT_EQ(page->LabelPreset(3)->text(), "Parking");
    // Preset 7 has an empty name, so its label falls back to the number in brackets.
    EXPECT_EQ(page->LabelPreset(7)->text(), "(Preset 7)");
    EXPECT_EQ(page->LabelVoieNom->text(), "PTZ1");
    EXPECT_EQ(page->LabelRonde->text(), "(Ronde 4)");
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(page->EditPreset(n)->value(), (n - 1) * 10) << n;
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_FALSE(page->ButtonOk->isVisible());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PageRonde, OkAnsweredYesWritesTheRoundsSixteenBytesAndNothingElse)
{
    const std::string avant = CameraRondes();
    PoseCamera(0, avant);
    Ouvre(7, 3);
    page->EditPreset(1)->setValue(0);
    page->EditPreset(16)->setValue(300); // the spin edit stops at the byte's largest value
    EXPECT_EQ(page->EditPreset(16)->value(), 255);
    EXPECT_TRUE(page->ButtonOk->isVisible());
    messages.answers = {ReponseOui};
    page->ButtonOkClick();
    std::string attendu = avant;
    // Offset 48 is round 3's first byte, preset 1, and 63 its last, preset 16.
    PoseOctet(attendu, OffRondes + 48, 0);
    PoseOctet(attendu, OffRondes + 63, 255);
    EXPECT_EQ(OctetsCamera(0), attendu);
    ASSERT_EQ(messages.shown.size(), 1u) << "the page's own Ok asks the save question";
    EXPECT_EQ(messages.shown[0].texte, "Enregistrer les modifications ?");
    EXPECT_EQ(ficheValidee, 1);
    // Saving also marks the configuration as modified in the shared tables.
    EXPECT_EQ(Tables().ConfigModifiee, 1);
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_FALSE(page->ButtonOk->isVisible());
}

TEST_F(PageRonde, OkAnsweredNoLeavesTheRecordAndThePageUnmodified)
{
    const std::string avant = CameraRondes();
    PoseCamera(0, avant);
    Ouvre(7, 0);
    page->EditPreset(5)->setValue(9);
    // No drops the change without writing it, yet the page counts as committed: the modified mark
    // goes and the host's hook still runs.
    messages.answers = {ReponseNon};
    page->ButtonOkClick();
    EXPECT_EQ(OctetsCamera(0), avant);
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_EQ(page->EditPreset(5)->value(), 9) << "the value stays on screen, unsaved";
    EXPECT_EQ(ficheValidee, 1) << "a refused question is a successful commit";
}

TEST_F(PageRonde, AnnulerAnsweredYesReloadsAndAReversedChangeHidesOk)
{
    PoseCamera(0, CameraRondes());
    Ouvre(7, 0);
    page->EditPreset(2)->setValue(7);
    EXPECT_TRUE(page->ButtonOk->isVisible());
    // 101 is what round 0 stores for preset 2 (100 + 1), so the page matches the record again.
    page->EditPreset(2)->setValue(101);
    EXPECT_FALSE(page->DonneesModifiees) << "the value is the stored one again";
    EXPECT_FALSE(page->ButtonOk->isVisible());
    page->EditPreset(2)->setValue(7);
    // The answers are used in order: the first Annuler gets No and keeps the 7, the second gets
    // Yes and reloads 101.
    messages.answers = {ReponseNon, ReponseOui};
    page->ButtonCancelClick();
    EXPECT_EQ(page->EditPreset(2)->value(), 7) << "No keeps the edit";
    page->ButtonCancelClick();
    EXPECT_EQ(Boites(), (std::vector<int>{30, 30}));
    EXPECT_EQ(page->EditPreset(2)->value(), 101);
    EXPECT_FALSE(page->DonneesModifiees);
}

TEST_F(PageRonde, AnIdNamingNoCameraLoadsComparesAndSavesNothing)
{
    const std::string avant = CameraRondes();
    PoseCamera(0, avant);
    Ouvre(99, 2);
    EXPECT_FALSE(charge);
    page->EditPreset(1)->setValue(42);
    EXPECT_FALSE(page->DonneesModifiees);
    // Having nothing to save counts as success, so the call returns true without asking a
    // question.
    EXPECT_TRUE(page->ValideDonneesRonde(false));
    EXPECT_EQ(OctetsCamera(0), avant);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PageRonde, ARoundOutsideTheFourIsALoadErrorAndWritesNothing)
{
    const std::string avant = CameraRondes();
    PoseCamera(0, avant);
    // Index 4 is the first past the valid 0 to 3. Its bytes would start at 737 + 64 = 801, which
    // is the patrol schedule, so the page must refuse it.
    Ouvre(7, 4);
    EXPECT_FALSE(charge);
    EXPECT_EQ(Boites(), std::vector<int>{25});
    EXPECT_EQ(OctetsCamera(0), avant);
}

TEST_F(PageRonde, AMissingControlIsReportedByNameAndTheCheckRefusesTheSave)
{
    const std::string avant = CameraRondes();
    PoseCamera(0, avant);
    Ouvre(7, 0);
    // Deleting a child widget takes it off the page, so the next display looks for LabelPreset5
    // and does not find it.
    delete page->LabelPreset(5);
    page->AfficheDonneesRonde();
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].texte, ansi("Ne trouve pas le contrôle LabelPreset5"));
    EXPECT_EQ(messages.shown[0].titre, "FormRonde");
    messages.shown.clear();
    page->EditPreset(1)->setValue(1);
    delete page->EditPreset(9);
    // Drops whatever the edit and the deletion reported, so the count below covers the save alone.
    messages.shown.clear();
    // Yes is ready in case the question comes, so an unchanged record shows that the check stopped
    // the save before it.
    messages.answers = {ReponseOui};
    EXPECT_FALSE(page->ValideDonneesRonde(true));
    EXPECT_EQ(OctetsCamera(0), avant);
    ASSERT_EQ(messages.shown.size(), 1u) << "no save question after a refused check";
    EXPECT_EQ(messages.shown[0].titre, "Erreur");
    EXPECT_EQ(messages.shown[0].texte, ansi("Ne trouve pas le contrôle EditPreset9\r\n"));
}

} // namespace
