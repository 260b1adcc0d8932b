// The input/output device page over a few devices and cameras, offscreen, with scripted boxes
// and pickers: a golden round trip of every control, the model rules on the count spin edits,
// the sound edits, the bound cameras, a deleted camera, a rename and the shortcut.
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

#include "platform/qt/texte_qt.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/temp_folder.h"
#include "tests/zozivezo/pages/cameras/fixture_pages.h"
#include "zozivezo/pages/devices/form_periph_io.h"
#include "zozivezo/pages/form_liste_cams.h"
#include "zozivezo/pages/form_liste_fic.h"
#include "zozivezo/pages/frame/saisies_admises.h"
#include "tests/support/saisies_ports.h"
#include "libs/store/etat_programme.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/tables/recherche.h"
#include "zozivezo/commun/lanceur_programmes.h"

namespace {

using namespace zr8;
using namespace zr8::test;
using P = ParametresPeripherique;
namespace fs = std::filesystem;

// Holds one page over two devices, ids 1 and 2, added to the tables the base fixture prepares.
// Tests change records directly through D, open the page with Ouvre, act on its controls as a user
// would, then read the record back. The scripted boxes (messages) and pickers (selections) are
// inherited.
class PagePeripherique : public PageCameras {
protected:
    void SetUp() override
    {
        PageCameras::SetUp();
        for (int i = 0; i < 2; ++i) {
            // The count is raised after the record at that index is set up, so a failed set-up is
            // not counted. ASSERT_GT leaves SetUp at once in that case.
            ASSERT_GT(InitialisePeripherique(i), 0);
            ++Tables().NbPeripheriques;
        }
        // The two addresses must differ: the check before a save treats a shared address, even two
        // empty ones, as a duplicate, and the tests that click Ok would meet a refusal box.
        D(1).FixeAdresseIp("10.1.0.1");
        D(2).FixeAdresseIp("10.1.0.2");
    }
    void TearDown() override
    {
        // The page goes first, while its parent panelForm still exists. Qt then takes it out of
        // the parent's children, so the panel cannot delete it a second time.
        delete page;
        // A test may have installed a launcher that captures its local variables by reference. It
        // must be removed here, since those variables are gone by now.
        FixeLanceurLiens(nullptr);
        PageCameras::TearDown();
    }
    // Builds a new page on each call, so what a test reads after a second Ouvre comes from the
    // record and not from leftover widget contents. IdDonnees has to be set before AfficheDonnees,
    // which loads that device. Both widgets are shown at the end because isVisible() is false as
    // long as a parent is hidden.
    void Ouvre(int32_t id)
    {
        delete page;
        page = new TFormPeriphIO(&panelForm);
        page->resize(panelForm.size());
        page->IdDonnees = id;
        page->AfficheDonnees();
        panelForm.show();
        page->show();
    }
    // Goes through the combo box so that the page's own reaction to a model change runs. The model
    // number is first turned into a list row, as the two need not agree. Choosing the row already
    // current emits no change signal in Qt.
    void ChoisitModele(int32_t modele) { page->LstModeles->setCurrentIndex(page->IndexListeModele(modele)); }
    // Counts the input rows on display by their text edit. isVisibleTo asks about the row relative
    // to the page, so the result does not depend on the window itself being shown.
    int LignesVisibles() const
    {
        int n = 0;
        for (const auto& l : page->Lignes)
            n += l.DynEditTxtEntree->isVisibleTo(page) ? 1 : 0;
        return n;
    }
    // Looks the device up by id at each call, because a rename sorts the table and moves records.
    // A reference kept across such a save would stay on the slot, which may then hold the other
    // device.
    P& D(int32_t id) { return Tables().ParametresPeripheriques[std::size_t(CherchePeripherique(id))]; }

    TFormPeriphIO* page = nullptr;
};

TEST_F(PagePeripherique, ANewDeviceOpensUnchangedOnNetIo2)
{
    // The snapshot is taken before the page opens, so a byte changed by the load would show as
    // well as one changed by the save.
    const std::string avant = OctetsDe(D(1));
    Ouvre(1);
    EXPECT_EQ(page->ModeleSelectionne(), 0);
    EXPECT_EQ(page->SpinInputs->value(), 8);
    EXPECT_FALSE(page->SpinInputs->isEnabled());
    EXPECT_FALSE(page->SpinOutputs->isEnabled());
    EXPECT_EQ(LignesVisibles(), 8);
    EXPECT_EQ(page->EtatLigne(0), 1);
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_FALSE(page->ButtonOk->isVisible());
    EXPECT_EQ(page->EditMdp->echoMode(), QLineEdit::Password);
    // Object names count from 1 and the array from 0: DynEtatIn136 is Lignes[135], the last row.
    EXPECT_EQ(page->findChild<QComboBox*>("DynEtatIn136"), page->Lignes[135].DynEtatIn);
    EXPECT_TRUE(page->ValideDonnees(true));
    EXPECT_EQ(OctetsDe(D(1)), avant);
}

TEST_F(PagePeripherique, ModelRulesOnTheCounts)
{
    struct Cas {
        const char* nom;
        // The record starts as model depart with the counts entrees and sorties, then choix is
        // picked on the page. In the first case, 8 and 8 under model 0 become 8 and 4 under model
        // 2: the inputs are kept, the outputs drop to that model's minimum.
        int32_t depart, entrees, sorties, choix;
        int32_t attenduEntrees, attenduSorties;
        bool entreesActives, sortiesActives;
    } cas[] = {
        {"NetIO-SX keeps 8 inputs", 0, 8, 8, 2, 8, 4, true, true},
        {"17 inputs from NetIO-LX become 8", 3, 17, 17, 2, 8, 4, true, true},
        {"IO Boitier Axis sets 1 and 1", 2, 24, 20, 10, 1, 1, true, true},
        {"FLIR: outputs to 0", 2, 24, 20, 9, 2, 0, false, false},
        {"Batterie SLAT: fixed counts", 3, 1, 1, 16, 10, 0, false, false},
        {"NetIO 2: fixed counts", 2, 24, 20, 0, 8, 8, false, false},
    };
    for (const Cas& c : cas) {
        D(1).FixeTypePeripherique(c.depart);
        D(1).FixeNbEntrees(c.entrees);
        D(1).FixeNbSorties(c.sorties);
        Ouvre(1);
        // The starting counts have to suit the starting model. Otherwise the page would be
        // modified from the load on, and the last check of the loop would prove nothing about the
        // choice.
        ASSERT_FALSE(page->DonneesModifiees) << c.nom;
        ChoisitModele(c.choix);
        EXPECT_EQ(page->SpinInputs->value(), c.attenduEntrees) << c.nom;
        EXPECT_EQ(page->SpinOutputs->value(), c.attenduSorties) << c.nom;
        EXPECT_EQ(page->SpinInputs->isEnabled(), c.entreesActives) << c.nom;
        EXPECT_EQ(page->SpinOutputs->isEnabled(), c.sortiesActives) << c.nom;
        // The rows follow the inputs alone; the outputs have no part in the count.
        EXPECT_EQ(LignesVisibles(), c.attenduEntrees) << c.nom;
        EXPECT_TRUE(page->DonneesModifiees) << c.nom;
    }
    // NetIO-SX steps by 16 up to 136 inputs, from 4 to 132 outputs.
    ChoisitModele(2);
    // The last case left the page on model 0 with 8 inputs, which model 2 keeps, so one step gives
    // 8 + 16 = 24.
    page->SpinInputs->stepBy(1);
    EXPECT_EQ(page->SpinInputs->value(), 24);
    // Each maximum leaves room for the other side's smallest count within the total of 140: 136 +
    // 4 for the inputs, 132 + 8 for the outputs.
    EXPECT_EQ(page->SpinInputs->maximum(), 136);
    EXPECT_EQ(page->SpinOutputs->minimum(), 4);
    EXPECT_EQ(page->SpinOutputs->maximum(), 132);
    EXPECT_EQ(LignesVisibles(), 24);
}

TEST_F(PagePeripherique, CountsOutsideTheModelShowTheLoadedPageModified)
{
    // The record says 4 but the page can show only 8 for this model. What Ok would save thus
    // differs from the record, and the page offers Ok before anything is typed.
    D(1).FixeNbEntrees(4); // NetIO 2 has 8
    Ouvre(1);
    EXPECT_EQ(page->SpinInputs->value(), 8);
    EXPECT_TRUE(page->DonneesModifiees);
    EXPECT_TRUE(page->ButtonOk->isVisible());
}

TEST_F(PagePeripherique, TooManyInputsAndOutputsAreRefusedWithTheTotal)
{
    D(1).FixeTypePeripherique(2);
    Ouvre(1);
    const std::string avant = OctetsDe(D(1));
    // Both values lie on the model's steps and below their own maximum: 72 = 8 + 4 x 16 and 84 = 4
    // + 5 x 16. Only their sum, 156, is above 140, so the refusal comes from the total.
    page->SpinInputs->setValue(72);
    page->SpinOutputs->setValue(84);
    page->ButtonOkClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(Texte(0), "le nombre total d'entrées/sorties ne peut excéder 140");
    EXPECT_EQ(OctetsDe(D(1)), avant);
    // A refused save must not be announced as a validated one; the counter reaches 1 after a
    // successful Ok, as the rename test shows.
    EXPECT_EQ(ficheValidee, 0);
}

TEST_F(PagePeripherique, ADuplicateLabelIsRefusedUnderMessage46)
{
    Ouvre(2);
    // Labels are compared without regard to case, so a lower-case copy of the other device's label
    // is enough for a refusal.
    page->EditLibelle->setText("periph 1");
    EXPECT_FALSE(page->ValideDonnees(false));
    ASSERT_EQ(Boites(), (std::vector<int>{46}));
    EXPECT_NE(Texte(0).find("\r\n\r\n"), std::string::npos);
}

TEST_F(PagePeripherique, TypingLimitsDoNotCutTextsThePageSets)
{
    // Camera 10 and the device get the same address, because a camera-bound device shows its
    // camera's address and nothing may differ at the load. The text has letters and 19 characters,
    // which typing would not allow, yet it must appear whole.
    Tables().ParametresCameras[0].FixeAdresse("camera-nord.example");
    Tables().ParametresCameras[0].FixePortHttp(80);
    D(1).FixeTypePeripherique(4);
    D(1).FixeIdCamera(10);
    D(1).FixeAdresseIp("camera-nord.example");
    D(1).FixeNbEntrees(1);
    D(1).FixeNbSorties(1);
    D(1).FixeSeuil1(123456);
    Ouvre(1);
    EXPECT_EQ(page->EditIp->text(), "camera-nord.example");
    EXPECT_EQ(page->SeuilTemp1->text(), "123456");
    EXPECT_FALSE(page->DonneesModifiees);
    page->cbDistant->click();
    // The two letters and the space are dropped one by one as they arrive; the rest of the typing
    // goes on.
    QTest::keyClicks(page->EditIpBis, "1a.2 b");
    EXPECT_EQ(page->EditIpBis->text(), "1.2") << "digits and dots only";
    // Enabled by hand, since a disabled edit would take no keys and this address belongs to the
    // camera.
    page->EditIp->setEnabled(true);
    page->EditIp->clear();
    // Sixteen characters are sent; the last 0 is dropped, which leaves the longest form of a
    // dotted address.
    QTest::keyClicks(page->EditIp, "192.168.100.2000");
    EXPECT_EQ(page->EditIp->text(), "192.168.100.200") << "15 typed characters";
}

TEST_F(PagePeripherique, DeleteInASoundEditEmptiesItAndShowsOk)
{
    D(1).FixeMessageAudio(2, "porte.wav");
    Ouvre(1);
    QLineEdit* son = page->Lignes[2].DynEditMsgEntree;
    ASSERT_EQ(son->text(), "porte.wav");
    QTest::keyClick(son, Qt::Key_A);
    EXPECT_EQ(son->text(), "porte.wav") << "a read-only edit";
    EXPECT_FALSE(page->ButtonOk->isVisible());
    // A read-only QLineEdit ignores Delete by itself, so the emptying has to come from the page's
    // own handling of the key.
    QTest::keyClick(son, Qt::Key_Delete);
    EXPECT_EQ(son->text(), "");
    EXPECT_TRUE(page->ButtonOk->isVisible());
    EXPECT_TRUE(page->ButtonCancel->isVisible());
}

TEST_F(PagePeripherique, PickersFillTheCameraAndTheSoundMessage)
{
    D(1).FixeTypePeripherique(4);
    D(1).FixeNbEntrees(1);
    D(1).FixeNbSorties(1);
    Tables().ParametresCameras[1].FixePortHttp(8081);
    Ouvre(1);
    // Scripted answers are used in the order they are queued. The camera's must come before the
    // two sound answers, as the camera button is clicked first.
    ScriptePicker({11});
    const std::string nom31(31, 'n'), nom30(30, 'n');
    // Each step copies the pointer, not the loop variable, so it keeps its own name; both strings
    // live until the end of the test.
    for (const std::string* nom : {&nom31, &nom30})
        selections.etapes.push_back([nom](QDialog& d) {
            // A cast to a reference throws if the page opens another kind of dialog, so a wrong
            // picker cannot pass unnoticed.
            auto& f = dynamic_cast<TFormListeFic&>(d);
            EXPECT_EQ(f.Masques, "*.wav");
            f.ChoixFichier = *nom;
            return int(QDialog::Accepted);
        });
    page->BtnSelCamClick();
    page->BtnMsgEntreeClick(0); // longer than the record's 30 characters: refused, never cut
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, TexteNomTropLong(nom31, 30));
    EXPECT_EQ(page->Lignes[0].DynEditMsgEntree->text(), "");
    // Emptied so that the next check speaks of the second click alone.
    messages.shown.clear();
    page->BtnMsgEntreeClick(0);
    EXPECT_TRUE(messages.shown.empty());
    // The refused name still opened its picker, hence two sound dialogs.
    ASSERT_EQ(selections.demandes, (std::vector<ClasseFiche>{ClasseFiche::TFormListeCams, ClasseFiche::TFormListeFic,
                                                             ClasseFiche::TFormListeFic}));
    EXPECT_EQ(page->IdCameraChoisie, 11);
    EXPECT_EQ(page->EditIp->text(), "10.0.0.2");
    EXPECT_EQ(page->SpinPort->valeur(), 8081);
    EXPECT_EQ(page->EditLibelleCam->text(), "CAM2");
    page->ButtonOkClick();
    EXPECT_EQ(D(1).IdCamera(), 11);
    EXPECT_EQ(D(1).AdresseIp(), "10.0.0.2");
    EXPECT_EQ(D(1).MessageAudio(0), std::string(30, 'n'));
    // A name of 30 characters fills the field completely. The new page must read it back whole and
    // find nothing modified.
    Ouvre(1);
    EXPECT_EQ(page->Lignes[0].DynEditMsgEntree->text().toStdString(), std::string(30, 'n'));
    EXPECT_FALSE(page->DonneesModifiees);
}

TEST_F(PagePeripherique, TheSaveUpdatesEveryBoundCameraAndKeepsADeletedCamerasId)
{
    D(1).FixeTypePeripherique(4);
    D(1).FixeIdCamera(99); // deleted meanwhile
    D(1).FixeNbEntrees(2);
    D(1).FixeNbSorties(1);
    auto& t = Tables();
    // Camera index, then trigger input counted from 1. Input 0 belongs to no row of the page,
    // which is why camera 2 ends at state 0.
    const std::pair<std::size_t, uint8_t> liees[] = {{0, 1}, {1, 2}, {2, 0}};
    for (const auto& [camera, entree] : liees) {
        t.ParametresCameras[camera].FixeIdPeripheriqueDeclencheur(D(1).Id());
        t.ParametresCameras[camera].FixeEntreePeripheriqueDeclencheur(entree);
        // The cameras start at 1, so a 0 found after the save was written by it.
        t.ParametresCameras[camera].FixeAlarmeContactFerme(1);
    }
    Ouvre(1);
    EXPECT_FALSE(page->DonneesModifiees);
    // No camera has id 99, so there is no label to show. The page must still hold on to the id, or
    // the save would erase it from the record.
    EXPECT_EQ(page->EditLibelleCam->text(), "");
    page->Lignes[1].DynEtatIn->setCurrentIndex(0); // input 2: state 0
    page->ButtonOkClick();
    EXPECT_EQ(D(1).IdCamera(), 99);
    EXPECT_EQ(t.ParametresCameras[0].AlarmeContactFerme(), 1);
    EXPECT_EQ(t.ParametresCameras[1].AlarmeContactFerme(), 0);
    EXPECT_EQ(t.ParametresCameras[2].AlarmeContactFerme(), 0) << "input 0";
    // The address is copied to the three cameras whatever their input, including the one on input
    // 0.
    for (std::size_t c = 0; c < 3; ++c)
        EXPECT_EQ(t.ParametresCameras[c].AdressePeripheriqueDeclencheur(), "10.1.0.1");
    EXPECT_EQ(t.ParametresCameras[0].Active(), 0) << "the camera's active byte is not touched";
}

TEST_F(PagePeripherique, ARenameSortsTheTableAndThePageKeepsTheDevice)
{
    // With M for the other device, the new label Z sorts last and moves device 1 from slot 0 to
    // slot 1.
    D(2).FixeLibelle("M");
    Ouvre(1);
    page->EditLibelle->setText("Z");
    page->ButtonOkClick();
    EXPECT_EQ(Tables().ParametresPeripheriques[0].Libelle(), "M");
    EXPECT_EQ(Tables().ParametresPeripheriques[1].Libelle(), "Z");
    // The index has to follow the device through the sort. Left at 0, it would point to device 2,
    // and the next save from this page would go to the wrong record.
    EXPECT_EQ(page->IndexDonnees, 1);
    EXPECT_EQ(page->EditLibelle->text(), "Z");
    EXPECT_EQ(timerArbre, 1);
    EXPECT_EQ(ficheValidee, 1);
    EXPECT_FALSE(page->DonneesModifiees);
}

// The labels files follow their devices when the configuration is saved (with the device file),
// not at the page's Ok: a rename then "Quitter sans enregistrer" keeps every file as it was.
TEST_F(PagePeripherique, ARenameLeavesTheLabelsFilesAsTheyAreUntilTheSave)
{
    TempFolder dossier;
    const fs::path donnees = dossier.path();
    Etat().Dossiers.RepDonnees = donnees;
    // AUTRE already has a labels file that a rename on disk would overwrite; NORD has none, so one
    // would appear. Neither may happen.
    for (const char* nouveau : {"AUTRE", "NORD"}) {
        // The previous turn's Ok renamed the device, so each turn puts the old label back before
        // opening the page.
        D(1).FixeLibelle("QUAI");
        writeFile(donnees / "QUAI.csv", "libelles");
        writeFile(donnees / "AUTRE.csv", "autre");
        Ouvre(1);
        messages.shown.clear();
        page->EditLibelle->setText(nouveau);
        page->ButtonOkClick();
        EXPECT_TRUE(messages.shown.empty()) << nouveau;
        EXPECT_EQ(readFile(donnees / "QUAI.csv"), "libelles") << nouveau;
        EXPECT_EQ(readFile(donnees / "AUTRE.csv"), "autre") << nouveau;
        EXPECT_FALSE(fs::exists(donnees / "NORD.csv"));
    }
    // Etat() outlives this test while the temporary folder does not, so the path must not stay
    // behind.
    Etat().Dossiers.RepDonnees.clear();
}

TEST_F(PagePeripherique, ThePortTakesOneTo65535AndTheRestIsRefusedAtOk)
{
    Ouvre(1);
    ChoisitModele(2); // a device with its own web page: the port is the user's
    page->EditLibelle->setText("Boitier");
    // The model is saved before the loop because each turn opens a new page from the record, and
    // the port edit must be enabled there.
    page->ButtonOkClick();
    ASSERT_TRUE(messages.shown.empty()) << Texte(0);
    for (const CasPort& cas : CasPorts()) {
        SCOPED_TRACE(cas.saisi.toStdString());
        Ouvre(1);
        ASSERT_TRUE(page->SpinPort->isEnabled());
        // Taken anew for each case, since an accepted port changes the record.
        const std::string avant = OctetsDe(D(1));
        messages.shown.clear();
        TapePort(page->SpinPort->edit(), cas.saisi);
        // The text stays as typed, even out of range. The range is checked at validation and not
        // while typing.
        EXPECT_EQ(page->SpinPort->text(), cas.saisi);
        ASSERT_TRUE(page->DonneesModifiees);
        // Called directly instead of clicking Ok, to get the answer as a return value.
        EXPECT_EQ(page->ValideDonnees(false), cas.accepte);
        if (cas.accepte) {
            EXPECT_TRUE(messages.shown.empty()) << Texte(0);
            EXPECT_EQ(D(1).PortHttp(), cas.saisi.toInt());
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].texte, TextePortRefuse("Port", 1, 65535));
        EXPECT_EQ(OctetsDe(D(1)), avant);
        // After a refusal the page stays modified, so the user can correct the port and try again.
        EXPECT_TRUE(page->DonneesModifiees);
    }
}

TEST_F(PagePeripherique, ShortcutArgumentVectors)
{
    std::vector<std::vector<std::string>> lances;
    FixeLanceurLiens([&](const std::vector<std::string>& argv) {
        lances.push_back(argv);
        return false; // not found: nothing is reported
    });
    // A Windows path that names no file here, so the program is launched by its bare name.
    Etat().Reglages.ProgrammeNetIo = "c:\\Program files\\NetIO 2\\ConfigNetIO.exe";
    Tables().ParametresCameras[0].FixePortHttp(8081);
    D(1).FixeTypePeripherique(4);
    D(1).FixeIdCamera(10);
    Ouvre(1);
    page->BtnShortcutClick(); // camera-bound: the camera's address and port
    ChoisitModele(0);         // the configuration program; the camera is forgotten
    page->BtnShortcutClick();
    ChoisitModele(2);         // the port spin edit
    page->EditIp->setText("10.9.9.9");
    page->SpinPort->setValeur(80);
    page->BtnShortcutClick();
    EXPECT_EQ(page->IdCameraChoisie, 0);
    using V = std::vector<std::string>;
    EXPECT_EQ(lances, (std::vector<V>{{"xdg-open", "http://10.0.0.1:8081"},
                                      {"ConfigNetIO.exe", "10.0.0.1"},
                                      {"xdg-open", "http://10.9.9.9"}}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PagePeripherique, LabelsButtonOpensTheDialogWithTheLabelAsTyped)
{
    std::string vu;
    // The hook is shared by the pages and captures a local variable, so it must be reset before
    // the test ends.
    TFormPeriphIO::OuvreLibellesES() = [&](QWidget*, const std::string& libelle) { vu = libelle; };
    Ouvre(1);
    // The trailing space shows that the text comes straight from the edit, neither trimmed nor
    // read from the record, where nothing has been saved.
    page->EditLibelle->setText("Hall ");
    page->BoutonLibESClick();
    TFormPeriphIO::OuvreLibellesES() = nullptr;
    EXPECT_EQ(vu, "Hall ");
}

// Every control changed once: the record equals its fixture plus exactly these bytes.
TEST_F(PagePeripherique, GoldenRoundTrip)
{
    std::mt19937 alea(109);
    // Random bytes fill the record, so a write outside the expected fields shows up in the final
    // comparison. The fixed seed makes a failure repeatable. The fields the page reads then get
    // known values.
    std::string octets = RecordAleatoire(P::Taille, alea);
    PoseEntier(octets, 4, 1);
    PoseTexte(octets, 8, "PERIPH 1");
    PoseEntier(octets, 39, 2);
    PoseTexte(octets, 43, "10.1.0.1");
    // Three runs of 136 entries follow one another: the states by 24 bytes, the sounds by 31, the
    // texts by 81. Thus 83 + 24 x 136 = 3347 and 3347 + 31 x 136 = 7563.
    for (std::size_t i = 0; i < 136; ++i) {
        PoseEntier(octets, 83 + 24 * i, int32_t(i % 2));
        PoseTexte(octets, 3347 + 31 * i, i == 1 ? "ancien.wav" : "");
        PoseTexte(octets, 7563 + 81 * i, i == 2 ? "texte" : "");
    }
    PoseEntier(octets, 22795, 24);
    PoseEntier(octets, 22799, 20);
    PoseEntier(octets, 22803, 0);
    PoseEntier(octets, 22807, 80);
    PoseOctet(octets, 22811, 0);
    PoseTexte(octets, 22812, "");
    PoseEntier(octets, 22852, 40);
    PoseEntier(octets, 22856, -5);
    PoseTexte(octets, 22860, "admin");
    PoseTexte(octets, 22881, "secret");
    PoseOctet(octets, 22902, 1);
    // Copied over the raw record, since the setters would not reach the bytes between the fields.
    std::memcpy(D(1).octets(), octets.data(), octets.size());
    Ouvre(1);
    ASSERT_FALSE(page->DonneesModifiees);

    page->EditLibelle->setText(QString::fromUtf8("Périph Nord"));
    page->EditIp->setText("10.2.0.7");
    page->EditUser->setText("opérateur");
    page->EditMdp->setText("motdepasse");
    page->cbDistant->click();
    page->EditIpBis->setText("192.168.10.20");
    page->cbFenetreAlarme->setChecked(false);
    page->SpinPort->setValeur(8080);
    // The model comes before the counts, because choosing one applies its own rules to them and
    // could replace values already set.
    ChoisitModele(3);
    page->SpinInputs->setValue(33);
    page->SpinOutputs->setValue(17);
    page->SeuilTemp1->setText("55");
    // Only the leading number is kept: the record is expected to hold 7.
    page->SeuilTemp2->setText("7x");
    page->Lignes[0].DynEtatIn->setCurrentIndex(1);
    // 85 characters are set and 80 are expected in the record: a text entry takes 81 bytes.
    page->Lignes[5].DynEditTxtEntree->setText(QString(85, 'T'));
    selections.etapes.push_back([](QDialog& d) {
        dynamic_cast<TFormListeFic&>(d).ChoixFichier = std::string(30, 's');
        return int(QDialog::Accepted);
    });
    // Row 32 is the 33rd, the last one in use with 33 inputs.
    page->BtnMsgEntreeClick(32);
    page->ButtonOkClick();
    ASSERT_TRUE(messages.shown.empty()) << Texte(0);

    // The same buffer now becomes the expected result, changed only where a control was. Accented
    // texts go through ansi because the record holds one byte for é, where the source's UTF-8 has
    // two.
    PoseTexte(octets, 8, ansi("Périph Nord"));
    PoseEntier(octets, 39, 3);
    PoseTexte(octets, 43, "10.2.0.7");
    PoseEntier(octets, 83, 1);
    PoseTexte(octets, 3347 + 31 * 32, std::string(30, 's'));
    PoseTexte(octets, 7563 + 81 * 5, std::string(80, 'T'));
    PoseEntier(octets, 22795, 33);
    PoseEntier(octets, 22799, 17);
    PoseEntier(octets, 22807, 8080);
    PoseOctet(octets, 22811, 1);
    PoseTexte(octets, 22812, "192.168.10.20");
    PoseEntier(octets, 22852, 55);
    PoseEntier(octets, 22856, 7);
    PoseTexte(octets, 22860, ansi("opérateur"));
    PoseTexte(octets, 22881, "motdepasse");
    PoseOctet(octets, 22902, 0);
    const std::string ecrit = OctetsDe(D(1));
    // Compared byte by byte so that a failure gives the offset, which leads to the field.
    for (std::size_t i = 0; i < octets.size(); ++i)
        ASSERT_EQ(uint8_t(ecrit[i]), uint8_t(octets[i])) << "offset " << i;
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_EQ(Tables().ConfigModifiee, 1);
}

} // namespace
