// The recipients page offscreen, with scripted boxes and a scripted colour dialog: a new
// recipient, the output mode, the "none" lines, the address keys, the label check, a repaired
// record, the colour, the output state, a stored id that no line carries, and a golden round
// trip of every field on a record of random bytes.
#include <QClipboard>
#include <QColorDialog>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <random>

#include "fixture_alarmes.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/selections_scriptees.h"
#include "tests/support/souris.h"
#include "zozivezo/pages/alarms/form_destinataire.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/chargement/integrite.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/tables/recherche.h"

namespace {

using namespace zr8;
using namespace zr8::test;

// Copies the record with its explicit size, so zero bytes do not end the string and a comparison
// covers bytes that no control shows.
std::string octetsDe(const ParametresDestinataire& d)
{
    return {reinterpret_cast<const char*>(d.octets()), ParametresDestinataire::Taille};
}

// Counts the Esc presses that reach the object it watches.
class ToucheEchappe final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
            ++appuis;
        // False lets the event carry on to the watched object, so counting does not alter what the
        // page does with the key.
        return false;
    }
    int appuis = 0;
};

// Opens the recipient page on a small known configuration: cameras, one device with id 5, screens
// 21 and 22, and the recipients 1 "Gardien" and 2 "Astreinte". The two recipients start out of
// alphabetical order, at indexes 0 and 1. Message boxes and dialogs are answered by the scripted
// members, so no test waits for a user.
class PageDestinataire : public ::testing::Test {
protected:
    void SetUp() override
    {
        guiApp();
        VideTables();
        VideFichesOuvertes();
        PoseCamerasAlarmes(3, 2);
        PosePeripherique(0, 5, "PORTE", 2, 2);
        PoseEcrans({{"ECRAN 1", 21}, {"Hall", 22}});
        PoseDestinataire(0, 1, "Gardien");
        PoseDestinataire(1, 2, "Astreinte");
        // Just the second host action is filled in; it counts the tree refreshes that a save asks
        // for.
        ActionsHoteFiches() = ActionsHote{{}, [this] { ++timerArbre; }, {}, {}};
        panelForm.resize(1000, 760);
    }
    void TearDown() override
    {
        // The page is a child of panelForm. Deleting it first detaches it from its parent, so the
        // panel's destructor does not delete it again.
        delete page;
        // The installed action captures this fixture, so it must not outlive the test.
        ActionsHoteFiches() = {};
        VideTables();
    }
    // Builds a new page on the recipient with this id. The id has to be set before AfficheDonnees,
    // which loads the record it names. Any page opened earlier in the test is deleted, so
    // references to it or to its widgets must not be used after a second call.
    TFormDestinataire& Ouvre(int32_t id)
    {
        delete page;
        page = new TFormDestinataire(&panelForm);
        page->resize(panelForm.size());
        page->IdDonnees = id;
        page->AfficheDonnees();
        EXPECT_TRUE(montre(panelForm));
        page->show();
        return *page;
    }
    // Looks the record up at each call instead of keeping a reference, because a save can sort the
    // table and move the recipient to another index. The id must be one the table holds, since the
    // result is used as an index without a check.
    ParametresDestinataire& D(int32_t id)
    {
        return Tables().ParametresDestinataires[std::size_t(ChercheDestinataire(id))];
    }
    // The colour dialog answered with `couleur`; `depart` receives the colour it opened on.
    void ScripteCouleur(TColor couleur, TColor* depart = nullptr)
    {
        // The step runs later, when the dialog opens: the colour is captured by value, and the
        // variable behind depart must still exist at that moment. The reference cast throws if
        // some other dialog asks for the answer.
        selections.etapes.push_back([couleur, depart](QDialog& d) {
            auto& dialogue = dynamic_cast<QColorDialog&>(d);
            if (depart)
                *depart = depuisQColor(dialogue.currentColor());
            dialogue.setCurrentColor(versQColor(couleur));
            return int(QDialog::Accepted);
        });
    }

    // First among the members because panelForm is a QWidget, and Qt needs the application object
    // to exist before any widget is built.
    QApplication& application = guiApp();
    ScriptedMessages messages;
    SelectionsScriptees selections;
    QWidget panelForm;
    TFormDestinataire* page = nullptr;
    // Number of times the page called the host action installed in SetUp.
    int timerArbre = 0;
};

TEST_F(PageDestinataire, ANewRecipientShowsItsDefaultsUnchanged)
{
    // Prepares the third slot, index 2; the count is raised separately on the next line, and until
    // then the table does not include the new record.
    ASSERT_GT(InitialiseDestinataire(2), 0);
    Tables().NbDestinataires = 3;
    const ParametresDestinataire& nouveau = Tables().ParametresDestinataires[2];
    // Taken before the page opens, so a change made by loading would show as well as one made by
    // validating.
    const std::string avant = octetsDe(nouveau);
    TFormDestinataire& p = Ouvre(nouveau.Id());
    EXPECT_EQ(p.EditLibelle->text(), "DEST 1");
    EXPECT_EQ(p.SpinPortNotif->value(), 1);
    EXPECT_EQ(p.SpinDureeIo->value(), 2);
    EXPECT_EQ(p.SpinDureePreset->value(), 5);
    EXPECT_EQ(p.LstProtocoleNotif->currentText(), "TCP/IP");
    EXPECT_EQ(p.LstPeriphs->currentIndex(), 0);
    EXPECT_EQ(p.LstCameras->currentIndex(), 0);
    EXPECT_EQ(p.LstEcrans->currentIndex(), 0);
    EXPECT_EQ(p.LstEtatIo->currentIndex(), 0);
    EXPECT_EQ(p.LstPresets->currentText(), "Preset 1");
    EXPECT_TRUE(p.RbImpulsion->isChecked());
    EXPECT_TRUE(p.SpinDureeIo->isEnabled());
    EXPECT_TRUE(p.LabelSortieDuree->isEnabled());
    EXPECT_FALSE(p.DonneesModifiees);
    EXPECT_FALSE(p.ButtonOk->isVisible());
    // Validating an untouched page must succeed silently and leave the record byte for byte as it
    // was, which the last line compares.
    EXPECT_TRUE(p.ValideDonnees(true));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(octetsDe(Tables().ParametresDestinataires[2]), avant);
}

TEST_F(PageDestinataire, StableDisablesTheDurationWhichIsStillWritten)
{
    TFormDestinataire& p = Ouvre(1);
    p.SpinDureeIo->setValue(7);
    QTest::mouseClick(p.RbStable, Qt::LeftButton);
    EXPECT_FALSE(p.SpinDureeIo->isEnabled());
    EXPECT_FALSE(p.LabelSortieDuree->isEnabled());
    EXPECT_FALSE(p.LabelSortieSecondes->isEnabled());
    EXPECT_TRUE(p.ButtonOk->isVisible());
    // Saved while the spin box is disabled: the 7 entered before the click on RbStable is still
    // its value, and it is written with the stable mode.
    p.ButtonOkClick();
    EXPECT_EQ(D(1).DureeImpulsionSortie(), 7);
    EXPECT_EQ(D(1).SortieStable(), 1);
    QTest::mouseClick(p.RbImpulsion, Qt::LeftButton);
    EXPECT_TRUE(p.SpinDureeIo->isEnabled());
}

TEST_F(PageDestinataire, TheNoneLinesStoreZero)
{
    D(1).FixeIdPeripheriqueSortie(5);
    D(1).FixeNumeroSortie(2);
    D(1).FixeIdCameraPreset(11);
    D(1).FixeIdEcran(22);
    TFormDestinataire& p = Ouvre(1);
    EXPECT_EQ(p.LstPeriphs->currentIndex(), 2);
    EXPECT_EQ(p.LstCameras->currentIndex(), 2);
    EXPECT_EQ(p.LstEcrans->currentIndex(), 2);
    // The lines keep their ids for the page; the lists show only the text before them.
    for (QComboBox* liste : {p.LstPeriphs, p.LstCameras, p.LstEcrans})
        for (int i = 0; i < liste->count(); ++i)
            EXPECT_FALSE(liste->itemText(i).contains('\t') || liste->itemText(i).endsWith(' '))
                << liste->objectName().toStdString() << " " << liste->itemText(i).toStdString();
    for (QComboBox* liste : {p.LstPeriphs, p.LstCameras, p.LstEcrans}) {
        liste->setCurrentIndex(0);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is
        // sent by hand to make the page react as it would to a click.
        emit liste->activated(0);
    }
    p.ButtonOkClick();
    EXPECT_EQ(D(1).IdPeripheriqueSortie(), 0);
    // Choosing "none" clears the output number too, so no output is left stored without its
    // device.
    EXPECT_EQ(D(1).NumeroSortie(), 0);
    EXPECT_EQ(D(1).IdCameraPreset(), 0);
    EXPECT_EQ(D(1).IdEcran(), 0);
}

TEST_F(PageDestinataire, TheAddressTakesDigitsAndDotsUpToFifteen)
{
    TFormDestinataire& p = Ouvre(1);
    p.EditIpNotif->setFocus();
    // The letters a, b and x and the minus sign are dropped one by one as they are typed, which
    // leaves 192.168.0.1.
    QTest::keyClicks(p.EditIpNotif, "1a92.b16x8.-0.1");
    EXPECT_EQ(p.EditIpNotif->text(), "192.168.0.1");
    QTest::keyClick(p.EditIpNotif, Qt::Key_Backspace);
    EXPECT_EQ(p.EditIpNotif->text(), "192.168.0.");
    // The field already holds the ten characters "192.168.0.", so only the first five of these ten
    // digits fit.
    QTest::keyClicks(p.EditIpNotif, "1234567890");
    EXPECT_EQ(p.EditIpNotif->text().size(), 15);
}

// The address keeps to digits and dots without eating the keys every field takes: the clipboard,
// Enter (the field's return), Tab (the next field) and Esc (left to the page).
TEST_F(PageDestinataire, TheAddressLetsTheEditingKeysAndTheClipboardThrough)
{
    TFormDestinataire& p = Ouvre(1);
    QLineEdit* adresse = p.EditIpNotif;
    adresse->setText("10.1.2.3");
    adresse->setFocus();
    QTest::keyClick(adresse, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(adresse, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "10.1.2.3");
    // Everything is still selected from Ctrl+A, so the cut empties the field and the paste that
    // follows has to bring the whole address back.
    QTest::keyClick(adresse, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(adresse->text(), "");
    QTest::keyClick(adresse, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(adresse->text(), "10.1.2.3");
    // The cursor stands after the pasted address with nothing selected, so an accepted paste would
    // have lengthened the text.
    QApplication::clipboard()->setText("abc");
    QTest::keyClick(adresse, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(adresse->text(), "10.1.2.3") << "letters are not pasted";

    int retours = 0;
    QObject::connect(adresse, &QLineEdit::returnPressed, [&] { ++retours; });
    QTest::keyClick(adresse, Qt::Key_Return);
    EXPECT_EQ(retours, 1);

    panelForm.show();
    panelForm.activateWindow();
    // Qt reports a focus widget only for an active window; without this wait the Tab check below
    // would pass on a null focus widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panelForm));
    adresse->setFocus();
    ToucheEchappe echappe;
    // The filter watches the page, not the field, so it counts an Esc only if the field leaves the
    // key unhandled and Qt passes it up to the parent.
    p.installEventFilter(&echappe);
    QTest::keyClick(adresse, Qt::Key_Escape);
    EXPECT_EQ(echappe.appuis, 1) << "Esc goes on to the page";
    QTest::keyClick(adresse, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), adresse) << "Tab moves to the next field";
}

TEST_F(PageDestinataire, AnotherRecipientsLabelButForCaseIsRefused)
{
    const std::string avant = octetsDe(D(2));
    TFormDestinataire& p = Ouvre(2);
    // Once trimmed this is "GARDIEN", which equals recipient 1's "Gardien" when case is ignored.
    p.EditLibelle->setText("  GARDIEN ");
    p.ButtonOkClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].numeroMessage, 46);
    EXPECT_NE(messages.shown[0].texte.find("\r\n\r\n"), std::string::npos);
    EXPECT_EQ(p.EditLibelle->text(), "GARDIEN") << "trimmed in its edit";
    EXPECT_EQ(octetsDe(D(2)), avant);
    // A refusal leaves the page modified, so the user can correct the label and press Ok again.
    EXPECT_TRUE(p.DonneesModifiees);
    // An empty label is refused by a different rule, with its own message number and the name of
    // the field in the text.
    p.EditLibelle->setText("");
    p.ButtonOkClick();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].numeroMessage, 39);
    // The box received its text in code page 1252, while this literal is UTF-8; without the
    // conversion the accented letter would not match.
    EXPECT_NE(cp1252ToUtf8(messages.shown[1].texte).find("Libellé\r\n"), std::string::npos);
}

TEST_F(PageDestinataire, ARenameSortsTheTableAndTheTreeFollows)
{
    TFormDestinataire& p = Ouvre(1);
    p.EditLibelle->setText("Zeta");
    p.ButtonOkClick();
    // Before the save the order is Gardien (id 1), Astreinte (id 2); after it the order is
    // Astreinte, Zeta, so id 1 moves from index 0 to index 1. The page must update IndexDonnees as
    // well, or its next save would go to the other recipient.
    EXPECT_EQ(ChercheDestinataire(1), 1) << "sorted after Astreinte";
    EXPECT_EQ(p.EditLibelle->text(), "Zeta");
    EXPECT_EQ(p.IndexDonnees, 1);
    EXPECT_EQ(timerArbre, 1);
    EXPECT_FALSE(p.DonneesModifiees);
}

TEST_F(PageDestinataire, ARecordWhoseCameraWasDeletedLoadsRepaired)
{
    // No camera has the id 99, so the preset number 4 and the duration 40 have nothing to apply
    // to.
    D(1).FixeIdCameraPreset(99);
    D(1).FixeNumeroPreset(4);
    D(1).FixeDureePreset(40);
    // The check is called directly and works on the record in place; the page opened afterwards
    // finds the duration at 5, the value a new recipient has, and therefore has nothing to report
    // as modified.
    EXPECT_EQ(integrite::VerifieDestinataire(D(1)), 1);
    TFormDestinataire& p = Ouvre(1);
    EXPECT_EQ(p.LstCameras->currentIndex(), 0);
    EXPECT_EQ(p.LstPresets->currentIndex(), 0);
    EXPECT_EQ(p.SpinDureePreset->value(), 5);
    EXPECT_FALSE(p.DonneesModifiees);
}

TEST_F(PageDestinataire, AColourChosenBackHidesOkAndTheDialogStartsFromItsLastColour)
{
    D(1).FixeCouleurCamera(clBlue);
    TFormDestinataire& p = Ouvre(1);
    // A starting value no script writes, so a dialog that never opened is noticed.
    TColor depart = -1;
    ScripteCouleur(clRed, &depart);
    p.CouleurClick();
    EXPECT_EQ(depart, clBlack) << "the dialog's own colour, not the panel's";
    EXPECT_EQ(p.Couleur->Color(), clRed);
    EXPECT_TRUE(p.ButtonOk->isVisible());
    ScripteCouleur(clBlue, &depart);
    QTest::mouseClick(p.Couleur, Qt::LeftButton);
    EXPECT_EQ(depart, clRed);
    // The page compares the colour with the stored one instead of remembering that something was
    // changed: blue, red, blue again ends with no modification and Ok hidden.
    EXPECT_FALSE(p.ButtonOk->isVisible());
    selections.etapes.push_back([](QDialog&) { return int(QDialog::Rejected); });
    p.CouleurClick();
    EXPECT_EQ(p.Couleur->Color(), clBlue) << "a cancelled dialog changes nothing";
}

TEST_F(PageDestinataire, TheOutputStateStoredIsTheEntrysPosition)
{
    D(1).FixeEtatSortie(1);
    TFormDestinataire& p = Ouvre(1);
    ASSERT_EQ(p.LstEtatIo->currentIndex(), 1);
    // Going from position 1 to position 0 must store 0. Storing the value carried by the line
    // would give 1, which is what the record already holds.
    p.LstEtatIo->setCurrentIndex(0); // its line carries 1
    EXPECT_TRUE(p.ButtonOk->isVisible());
    p.ButtonOkClick();
    EXPECT_EQ(D(1).EtatSortie(), 0);
}

TEST_F(PageDestinataire, AStoredIdThatNoLineCarriesIsKeptByASave)
{
    D(1).FixeIdEcran(77);
    D(1).FixeIdCameraPreset(12); // CAM3: on no channel, so on no line
    TFormDestinataire& p = Ouvre(1);
    EXPECT_EQ(p.LstEcrans->currentIndex(), 0);
    EXPECT_EQ(p.LstCameras->currentIndex(), 0);
    EXPECT_FALSE(p.DonneesModifiees);
    p.EditEmail->setText("nuit@example.org");
    p.ButtonOkClick();
    EXPECT_EQ(D(1).IdEcran(), 77);
    EXPECT_EQ(D(1).IdCameraPreset(), 12);
    EXPECT_EQ(D(1).Email(), "nuit@example.org");
}

TEST_F(PageDestinataire, GoldenRoundTripOfEveryField)
{
    // A fixed seed gives the same bytes on each run, so a failure can be reproduced.
    std::mt19937 alea(112);
    std::string octets = RecordAleatoire(ParametresDestinataire::Taille, alea);
    // The fields the page edits are overwritten with values its controls can show; random values
    // there would make the page open modified. The remaining bytes stay random and must come
    // through the save unchanged.
    PoseEntier(octets, 4, 1);
    PoseTexte(octets, 8, "Gardien");
    PoseEntier(octets, 231, 80);
    PoseEntier(octets, 235, 0);
    PoseEntier(octets, 340, 0);
    PoseEntier(octets, 344, 0);
    PoseEntier(octets, 348, 0);
    PoseEntier(octets, 352, 2);
    PoseEntier(octets, 356, 0);
    PoseEntier(octets, 360, 0);
    PoseEntier(octets, 364, 5);
    PoseOctet(octets, 368, 0);
    PoseEntier(octets, 369, 0);
    PoseEntier(octets, 373, 0);
    for (std::size_t o : {39, 140, 191, 239})
        PoseTexte(octets, o, "");
    // The identifier at offset 4 was set to 1, so D(1) still finds the record after its bytes have
    // been replaced.
    std::memcpy(D(1).octets(), octets.data(), octets.size());
    TFormDestinataire& p = Ouvre(1);
    ASSERT_FALSE(p.DonneesModifiees);
    p.EditLibelle->setText(QString::fromUtf8("Accueil été"));
    p.EditEmail->setText("accueil@example.org");
    p.EditTel->setText("+33 1 02 03 04 05");
    p.EditIpNotif->setText("127.0.0.2");
    p.SpinPortNotif->setValue(6100);
    p.LstProtocoleNotif->setCurrentIndex(1);
    p.EditMsgNotif->setText("ALARME");
    // The line is found from the device id and the output number, so the test does not depend on
    // how many lines come before it.
    p.LstPeriphs->setCurrentIndex(p.IndexPeripherique(5, 2));
    emit p.LstPeriphs->activated(p.LstPeriphs->currentIndex());
    p.LstEtatIo->setCurrentIndex(1);
    p.SpinDureeIo->setValue(9);
    p.LstCameras->setCurrentIndex(p.IndexCamera(11));
    emit p.LstCameras->activated(p.LstCameras->currentIndex());
    p.LstPresets->setCurrentIndex(15);
    p.SpinDureePreset->setValue(3600);
    p.RbStable->setChecked(true);
    p.LstEcrans->setCurrentIndex(p.IndexEcran(22));
    emit p.LstEcrans->activated(p.LstEcrans->currentIndex());
    ScripteCouleur(0x0080FF);
    p.CouleurClick();
    p.ButtonOkClick();
    ASSERT_TRUE(messages.shown.empty());
    // The record stores code page 1252, where each accented letter takes one byte instead of the
    // two of the UTF-8 source text.
    PoseTexte(octets, 8, ansi("Accueil été"));
    PoseTexte(octets, 39, "accueil@example.org");
    PoseTexte(octets, 140, "+33 1 02 03 04 05");
    PoseTexte(octets, 191, "127.0.0.2");
    PoseEntier(octets, 231, 6100);
    PoseEntier(octets, 235, 1);
    PoseTexte(octets, 239, "ALARME");
    PoseEntier(octets, 340, 5);
    PoseEntier(octets, 344, 2);
    PoseEntier(octets, 348, 1);
    PoseEntier(octets, 352, 9);
    PoseEntier(octets, 356, 11);
    PoseEntier(octets, 360, 15);
    PoseEntier(octets, 364, 3600);
    PoseOctet(octets, 368, 1);
    PoseEntier(octets, 369, 22);
    PoseEntier(octets, 373, 0x0080FF);
    // The new label can change the sort order, so the record is fetched by id again. Equality over
    // the full size covers both the fields written and the random bytes around them.
    EXPECT_EQ(octetsDe(D(1)), octets);
    EXPECT_FALSE(p.DonneesModifiees);
}

} // namespace
