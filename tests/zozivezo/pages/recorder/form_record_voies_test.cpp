// The channel page on Qt's offscreen platform: assignment through the scripted camera picker,
// Delete with its questions, the active boxes, and the save.
#include <QTest>

#include "fixture_pages.h"
#include "tests/support/selections_scriptees.h"
#include "tests/support/souris.h"
#include "zozivezo/pages/recorder/form_record_voies.h"
#include "zozivezo/pages/selections.h"

namespace {

using namespace zr8::test;

// Eight channels, where row r shows camera 11 + r, except row 4, which is free. Column 0 is the
// channel number, 1 the camera label, 2 the active state and 5 the hidden camera id. The page is
// loaded and shown before each test, and `avant` keeps the stored bytes so that a test can prove
// an edit has not reached the tables.
class PageVoies : public FixturePage<TFormRecordVoies> {
protected:
    void SetUp() override
    {
        FixturePage::SetUp();
        std::vector<int32_t> voies;
        for (int32_t k = 1; k <= 8; ++k) {
            AjouteCamera(10 + k);
            voies.push_back(10 + k);
        }
        // Camera 15 stays in the camera table without a channel.
        voies[4] = 0; // channel 5 is free
        // The record must be in the tables before charge(), which reads it into the grid.
        avant = EnregistreurAvec(voies, 8);
        charge();
    }
    QPoint centre(int ligne, int colonne) const
    {
        // Scrolling comes first because visualRect depends on the scroll position, and a click
        // computed for a hidden cell would fall outside the viewport.
        page->GridVoies->scrollTo(page->GridVoies->model()->index(ligne, colonne));
        return page->GridVoies->visualRect(page->GridVoies->model()->index(ligne, colonne)).center();
    }
    void doubleClic(int ligne, int colonne)
    {
        doubleClique(*page->GridVoies->viewport(), centre(ligne, colonne));
    }
    void clic(int ligne, int colonne)
    {
        clique(*page->GridVoies->viewport(), centre(ligne, colonne));
    }
    void supprime(int ligne)
    {
        // The Delete key acts on the current cell, so the row has to be made current before the
        // key is sent.
        page->GridVoies->setCurrentCell(ligne, 1);
        QTest::keyClick(page->GridVoies, Qt::Key_Delete);
    }
    QString cellule(int ligne, int colonne) const { return page->GridVoies->item(ligne, colonne)->text(); }
    bool okVisible() const { return page->ButtonOk->isVisibleTo(page.get()); }

    std::string avant;
    SelectionsScriptees selections;
};

TEST_F(PageVoies, TheGridShowsEveryChannel)
{
    ASSERT_EQ(page->GridVoies->rowCount(), 8);
    EXPECT_EQ(cellule(0, 0), "1");
    EXPECT_EQ(cellule(0, 1), "CAM11");
    EXPECT_EQ(cellule(0, 2), "1");
    EXPECT_EQ(cellule(0, 5), "11");
    EXPECT_EQ(cellule(4, 1), "");
    EXPECT_EQ(cellule(4, 2), "");
    EXPECT_EQ(cellule(4, 5), "0");
    EXPECT_TRUE(page->GridVoies->isColumnHidden(5));
    EXPECT_FALSE(okVisible());
}

TEST_F(PageVoies, PickingTheCameraOfAnotherChannelMovesItAndWritesNothing)
{
    // The step runs in place of the camera picker: it leaves the choice in the shared selection
    // block, where the page looks for it, and returns Accepted.
    selections.etapes.push_back([](QDialog&) {
        EcritSelectionCameras(0, 0, 17, 0); // the camera of channel 7
        return int(QDialog::Accepted);
    });
    doubleClic(2, 1);
    ASSERT_EQ(selections.demandes, std::vector<ClasseFiche>{ClasseFiche::TFormListeCams});
    EXPECT_EQ(cellule(2, 1), "CAM17");
    EXPECT_EQ(cellule(2, 2), "1");
    // A camera holds one channel at a time on this page, so giving camera 17 to channel 3 empties
    // channel 7 down to its hidden id.
    EXPECT_EQ(cellule(6, 1), "");
    EXPECT_EQ(cellule(6, 5), "0");
    EXPECT_TRUE(okVisible());
    // Edits live in the grid until Ok, so the stored record must still be the one from SetUp.
    EXPECT_EQ(Octets(Tables().ParametresEnregistreurs[0]), avant);
}

TEST_F(PageVoies, ACancelledPickerOrTheActiveColumnChangesNothing)
{
    doubleClic(2, 1); // no step: the picker is cancelled
    EXPECT_EQ(cellule(2, 1), "CAM13");
    doubleClic(3, TFormRecordVoies::ColonneActive);
    // The count is still 1 from the cancelled pick above: a double click on the active column
    // opens no picker.
    EXPECT_EQ(selections.demandes.size(), 1u);
    EXPECT_EQ(Octets(Tables().ParametresEnregistreurs[0]), avant);
}

TEST_F(PageVoies, DeletingAUsedCameraAsksTwiceAndNoKeepsIt)
{
    UtiliseCamera(12, 2);
    // A No to the first question ends there with one box shown, while Yes then No shows both.
    // Either way the camera stays and Ok is not offered.
    for (auto reponses : {std::deque<int>{zr8::ReponseNon}, std::deque<int>{zr8::ReponseOui, zr8::ReponseNon}}) {
        boites.shown.clear();
        boites.answers = reponses;
        supprime(1);
        EXPECT_EQ(boites.shown.size(), reponses.size());
        EXPECT_EQ(cellule(1, 1), "CAM12");
        EXPECT_FALSE(okVisible());
    }
    // These boxes come from the last pass of the loop. The title is compared as single-byte text,
    // in which E9 is the accented e.
    EXPECT_EQ(boites.shown[0].titre, "D\xE9saffectation");
    EXPECT_NE(boites.shown[0].texte.find("2 ecran(s)\r\n1 plan(s)\r\n"), std::string::npos);
    boites.shown.clear();
    boites.answers = {zr8::ReponseOui, zr8::ReponseOui};
    supprime(1);
    EXPECT_EQ(boites.shown.size(), 2u);
    EXPECT_EQ(cellule(1, 1), "");
    EXPECT_TRUE(okVisible());
}

TEST_F(PageVoies, AnUnusedCameraIsFreedAtOnce)
{
    // Camera 11 is on no screen and no plan, so nothing would be lost and no question is asked.
    supprime(0);
    EXPECT_TRUE(boites.shown.empty());
    EXPECT_EQ(cellule(0, 5), "0");
    EXPECT_TRUE(okVisible());
}

TEST_F(PageVoies, TogglingAFreeChannelDoesNothingAndAnAssignedOneTwiceComesBack)
{
    clic(4, TFormRecordVoies::ColonneActive);
    EXPECT_EQ(cellule(4, 2), "");
    EXPECT_FALSE(okVisible());
    clic(0, TFormRecordVoies::ColonneActive);
    EXPECT_EQ(cellule(0, 2), "0");
    EXPECT_TRUE(okVisible());
    page->GridVoies->setCurrentCell(0, TFormRecordVoies::ColonneActive);
    QTest::keyClick(page->GridVoies, Qt::Key_Space);
    EXPECT_EQ(cellule(0, 2), "1");
    // Two toggles bring the channel back to its loaded state, and Ok follows the difference from
    // that state rather than the number of edits.
    EXPECT_FALSE(okVisible());
}

TEST_F(PageVoies, OkWritesTheChannelsAndActiveBytesAndRemovesCamerasLeftOnNoChannel)
{
    // Camera 12 starts on two screens and one plan, so deleting it takes two Yes answers, and its
    // traces there must be gone after the save.
    UtiliseCamera(12, 2);
    boites.answers = {zr8::ReponseOui, zr8::ReponseOui};
    supprime(1);
    clic(0, TFormRecordVoies::ColonneActive);
    page->ButtonOkClick();
    EXPECT_EQ(CameraVoie(1), 0);
    EXPECT_EQ(CameraVoie(0), 11);
    // The camera at index i has id 11 + i: index 0 is camera 11, just switched off, and index 2 is
    // camera 13, which must keep its active byte.
    EXPECT_EQ(Tables().ParametresCameras[0].Active(), 0);
    EXPECT_EQ(Tables().ParametresCameras[2].Active(), 1);
    EXPECT_EQ(CameraVolet(0), 0);
    EXPECT_EQ(CameraVolet(1), 0);
    EXPECT_EQ(Tables().ParametresPlans[0].entierA(PlanNbIcones), 0);
    EXPECT_EQ(Tables().ConfigModifiee, 1);
    ASSERT_EQ(rafraichis.size(), 1u);
    EXPECT_EQ(rafraichis[0], std::make_tuple(std::string("RECORDER"), 1, std::string("VOIES")));
    // The grid is read again after the save and must show what was written, with no change
    // pending.
    EXPECT_EQ(cellule(1, 1), "");
    EXPECT_EQ(cellule(0, 2), "0");
    EXPECT_FALSE(okVisible());
}

} // namespace
