// The output-command and input-state dialogs offscreen, with scripted boxes: the list, the
// preselection, the command kind, the keys, the check, the placement.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "fixture_sorties.h"
#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "zozivezo/pages/outputs/form_dlg_commande.h"
#include "zozivezo/pages/outputs/form_dlg_etat.h"
#include "libs/store/etat_programme.h"

namespace {

using namespace zr8;
using namespace zr8::test;

// Two devices fill the table: id 7 with 2 inputs and no output, then id 5 with 3 inputs and 4
// outputs. The ids do not follow the table order, so a mix-up of id and index shows.
class Dialogues : public ::testing::Test {
protected:
    void SetUp() override
    {
        guiApp();
        VideTables();
        PosePeripheriqueES(0, 7, "SANS", 2, 0);
        PosePeripheriqueES(1, 5, "PORTE", 3, 4, "127.0.0.5", 2);
        // These global blocks carry the preselection into a dialog and its result out again, so
        // one left by an earlier test would preselect an item here.
        Etat().ResultatDlgCommande = {};
        Etat().ResultatDlgEtat = {};
    }
    void TearDown() override { VideTables(); }

    ScriptedMessages messages;
};

TEST_F(Dialogues, WithoutPreselectionNothingIsChosenAndAnImpulseOfTwoSecondsIsOffered)
{
    TFormDlgCommande d(nullptr);
    EXPECT_EQ(d.LstPeriphs->count(), 4) << "the device without outputs adds no item";
    EXPECT_EQ(d.LstPeriphs->currentIndex(), -1);
    EXPECT_TRUE(d.RbImpulsion->isChecked());
    EXPECT_FALSE(d.RbStable->isChecked());
    // The cleared block holds a duration of 0, and the box shows its minimum, 2, instead.
    EXPECT_EQ(d.SpinDuree->value(), 2);
    EXPECT_EQ(d.SpinDuree->minimum(), 2);
    EXPECT_EQ(d.SpinDuree->maximum(), 255);
    EXPECT_TRUE(d.SpinDuree->isEnabled());
    EXPECT_EQ(d.IdCourant, 0);
    EXPECT_EQ(d.NumeroCourant, 1);
}

TEST_F(Dialogues, APreselectedStableCommandDisablesTheDurationUntilImpulseIsChecked)
{
    // The block reads device 5, output 3, stable, duration 40. Only device 5 has outputs, so its
    // output 3 is the item at index 2.
    Etat().ResultatDlgCommande = {5, 3, 1, 40};
    TFormDlgCommande d(nullptr);
    EXPECT_EQ(d.LstPeriphs->currentIndex(), 2);
    EXPECT_EQ(d.EditAdresseIp->text(), "127.0.0.5");
    EXPECT_FALSE(d.EditModele->text().isEmpty());
    EXPECT_TRUE(d.RbStable->isChecked());
    EXPECT_FALSE(d.SpinDuree->isEnabled());
    // The duration is kept while the box is disabled, ready for a switch back to impulse.
    EXPECT_EQ(d.SpinDuree->value(), 40);
    d.RbImpulsion->click();
    EXPECT_TRUE(d.SpinDuree->isEnabled());
}

TEST_F(Dialogues, APreselectedDeletedDeviceChoosesTheFirstItemWithEmptyEdits)
{
    // No device has the id 99. The list falls back to its first item while the edits stay empty,
    // and Ok then writes the device of that item, 5, in place of 99.
    Etat().ResultatDlgCommande = {99, 1, 0, 10};
    TFormDlgCommande d(nullptr);
    EXPECT_EQ(d.LstPeriphs->currentIndex(), 0);
    EXPECT_TRUE(d.EditAdresseIp->text().isEmpty());
    EXPECT_TRUE(d.EditModele->text().isEmpty());
    d.ButtonOkClick();
    EXPECT_EQ(Etat().ResultatDlgCommande, (ResultatCommande{5, 1, 0, 10}));
}

TEST_F(Dialogues, ChoosingAnItemShowsItsDevice)
{
    TFormDlgCommande d(nullptr);
    d.LstPeriphs->setCurrentIndex(3);
    EXPECT_EQ(d.IdCourant, 5);
    EXPECT_EQ(d.NumeroCourant, 4);
    EXPECT_EQ(d.EditAdresseIp->text(), "127.0.0.5");
    d.RbStable->setChecked(true);
    d.ButtonOkClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Output 4 comes from the item at index 3, the 1 from the stable button, and the 2 is the
    // duration the dialog opened with, never touched here.
    EXPECT_EQ(Etat().ResultatDlgCommande, (ResultatCommande{5, 4, 1, 2}));
}

TEST_F(Dialogues, WithoutTheKindPanelTheDialogIs175HighAndOkKeepsThePreselectedKind)
{
    Etat().ResultatDlgCommande = {5, 2, 1, 0};
    TFormDlgCommande d(nullptr);
    // The panel and its label are hidden before the dialog is shown, and the height is read after.
    d.PanelType->hide();
    d.LabelType->hide();
    d.show();
    EXPECT_EQ(d.height(), TFormDlgCommande::HauteurSansType);
    d.LstPeriphs->setCurrentIndex(0);
    d.ButtonOkClick();
    EXPECT_EQ(Etat().ResultatDlgCommande.NumeroSortie, 1);
    // The choice of another item changed the output from 2 to 1, but the hidden kind still comes
    // from the preselection.
    EXPECT_EQ(Etat().ResultatDlgCommande.Stable, 1);
}

// Escape in every control of the dialog cancels, Enter runs Ok.
TEST_F(Dialogues, EnterAndEscapeInEveryControl)
{
    for (const char* nom : {"LstPeriphs", "EditAdresseIp", "EditModele", "RbStable", "RbImpulsion", "SpinDuree"}) {
        for (const Qt::Key touche : {Qt::Key_Escape, Qt::Key_Return}) {
            // The block is filled again for each key, because Escape clears the device id in it
            // and the next dialog would then open without a preselection.
            Etat().ResultatDlgCommande = {5, 2, 0, 9};
            TFormDlgCommande d(nullptr);
            d.show();
            auto* controle = d.findChild<QWidget*>(nom);
            ASSERT_NE(controle, nullptr) << nom;
            QTest::keyClick(controle, touche);
            if (touche == Qt::Key_Escape) {
                EXPECT_EQ(d.result(), QDialog::Rejected) << nom;
                // A device id of 0 is how a caller reading the block recognises a cancelled
                // dialog.
                EXPECT_EQ(Etat().ResultatDlgCommande.IdPeripherique, 0) << nom;
            } else {
                EXPECT_EQ(d.result(), QDialog::Accepted) << nom;
                EXPECT_EQ(Etat().ResultatDlgCommande, (ResultatCommande{5, 2, 0, 9})) << nom;
            }
        }
    }
}

TEST_F(Dialogues, OkWithoutAnItemShowsTheBoxAndLeavesTheBlock)
{
    TFormDlgCommande d(nullptr);
    // These values match nothing the dialog holds, so any write by the refused Ok would be seen in
    // the last check.
    Etat().ResultatDlgCommande = {3, 3, 1, 3}; // written after the dialog read it
    d.show();
    d.ButtonOkClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].numeroMessage, 39);
    EXPECT_NE(messages.shown[0].texte.find("\r\n\r\nLe p"), std::string::npos);
    EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
    EXPECT_EQ(Etat().ResultatDlgCommande, (ResultatCommande{3, 3, 1, 3}));
}

TEST_F(Dialogues, ADialogNearTheRightEdgeMovesLeft)
{
    const int bureau = QGuiApplication::primaryScreen()->virtualGeometry().width();
    TFormDlgCommande d(nullptr);
    // Only 20 pixels remain to the right of the asked position, so the dialog has to shift until
    // its right edge meets that of the desktop; the vertical position must not move with it.
    d.PositionGauche = bureau - 20;
    d.PositionHaut = 140;
    d.show();
    EXPECT_EQ(d.x() + d.width(), bureau);
    EXPECT_EQ(d.y(), 140);
    TFormDlgEtat e(nullptr);
    e.PositionGauche = 30;
    e.show();
    EXPECT_EQ(e.x(), 30) << "a dialog that fits stays where it is asked";
}

TEST_F(Dialogues, TheStateDialogListsInputsAndCancelsOnlyItsOwnBlock)
{
    // Both blocks are filled, so that the cancel below can be seen to clear the state block and
    // leave the command block whole.
    Etat().ResultatDlgCommande = {5, 4, 1, 0};
    Etat().ResultatDlgEtat = {5, 2};
    TFormDlgEtat d(nullptr);
    EXPECT_EQ(d.LstPeriphs->count(), 5) << "2 inputs of SANS and 3 of PORTE";
    // The two inputs of device 7 take indexes 0 and 1, so input 2 of device 5 is at index 3.
    EXPECT_EQ(d.LstPeriphs->currentIndex(), 3);
    EXPECT_EQ(d.LabelForm->text(), "Etat");
    d.show();
    QTest::keyClick(d.LstPeriphs, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible()) << "Enter does nothing";
    // A result of 0 is also the value of Rejected, so only the visibility check above proves that
    // the dialog did not close.
    EXPECT_EQ(d.result(), 0);
    d.ButtonAnnulerClick();
    EXPECT_EQ(Etat().ResultatDlgEtat.IdPeripherique, 0);
    EXPECT_EQ(Etat().ResultatDlgCommande, (ResultatCommande{5, 4, 1, 0}));

    // The cancel above left the device id at 0, so this second dialog opens with nothing chosen
    // and its first Ok brings up the box.
    TFormDlgEtat vide(nullptr);
    vide.ButtonOkClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].numeroMessage, 39);
    // Index 1 is the second input of the first device, hence id 7 and input 2 below.
    vide.LstPeriphs->setCurrentIndex(1);
    vide.ButtonOkClick();
    EXPECT_EQ(Etat().ResultatDlgEtat.IdPeripherique, 7);
    EXPECT_EQ(Etat().ResultatDlgEtat.NumeroEntree, 2);
}

} // namespace
