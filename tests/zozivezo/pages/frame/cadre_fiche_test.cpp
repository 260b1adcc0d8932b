// The settings page frame on a small cash-register page over records built byte by byte,
// hosted by a plain panel with recording host actions: Ok, Annuler, leaving with the save
// question, checks and write failures, the label steps, and a record id that names no record.
#include <gtest/gtest.h>

#include <cstring>

#include "fiche_caisse_preuve.h"
#include "controls/qjv_bouton.h"
#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/selections_scriptees.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

using namespace zr8;
using namespace zr8::test;

// Cash register record: id at 4, label at 8, register code at 29, model at 117, opening at 121.
std::string RecordCaisse(int32_t id, const std::string& libelle, int32_t code, int32_t modele, uint8_t ouverture)
{
    // The bytes outside the five fields come from a generator seeded with the id. They are the
    // same on each run, and a stray write among them shows up as a difference, which a zero fill
    // could hide.
    std::mt19937 alea{uint32_t(id)};
    std::string r = RecordAleatoire(ParametresCaisse::Taille, alea);
    PoseEntier(r, 4, id);
    PoseTexte(r, 8, libelle);
    PoseEntier(r, 29, code);
    PoseEntier(r, 117, modele);
    PoseOctet(r, 121, ouverture);
    return r;
}

// Copies the whole record, so a snapshot taken before an action is not changed by it.
std::string Octets(const ParametresCaisse& c) { return std::string(reinterpret_cast<const char*>(c.octets()), c.Taille); }

// Holds two registers sorted by code, id 11 with code 5 and id 12 with code 20, and opens the page
// on id 11 at index 0. The counters record how often the page calls the host's hooks.
class CadreFicheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VideTables();
        VideFichesOuvertes();
        Pose(0, RecordCaisse(11, "ENTREE", 5, 1, 1));
        Pose(1, RecordCaisse(12, "SORTIE", 20, 0, 0));
        Tables().NbCaisses = 2;
        // The hooks capture this fixture, so TearDown must empty them before the fixture goes
        // away.
        ActionsHoteFiches() = ActionsHote{[this] { ++ficheValidee; }, [this] { ++timerArbre; }, {}, {}};
        panelForm.resize(800, 600);
        page = new FicheCaissePreuve(&panelForm);
        page->resize(panelForm.size());
        Ouvre(11);
    }
    void TearDown() override
    {
        // The page is a child of panelForm. Deleting it first takes it off its parent, so
        // panelForm's destructor does not delete it again.
        delete page;
        ActionsHoteFiches() = {};
    }
    static void Pose(int index, const std::string& octets)
    {
        std::memcpy(Tables().ParametresCaisses[std::size_t(index)].octets(), octets.data(), octets.size());
    }
    void Ouvre(int32_t id)
    {
        // The id has to be set before AfficheDonnees, which looks up the record by it and sets
        // IndexDonnees.
        page->IdDonnees = id;
        page->AfficheDonnees();
        page->show();
    }
    // The host panel is never shown, so isVisible() would be false for any button.
    // isVisibleTo(page) asks whether the button would show if the page did.
    bool BoutonsVisibles() const { return page->ButtonOk->isVisibleTo(page) && page->ButtonCancel->isVisibleTo(page); }
    bool BoutonsCaches() const { return page->ButtonOk->isHidden() && page->ButtonCancel->isHidden(); }

    // Members are built in the order declared. The application must stay above panelForm, since Qt
    // needs a QApplication before the first widget exists.
    QApplication& application = guiApp();
    ScriptedMessages messages;
    QWidget panelForm;
    FicheCaissePreuve* page = nullptr;
    int ficheValidee = 0;
    int timerArbre = 0;
};

TEST_F(CadreFicheTest, LoadShowsTheRecordAndOkOnAnUnchangedPageWritesAndAsksNothing)
{
    EXPECT_EQ(page->EditLibelle->text(), "ENTREE");
    EXPECT_EQ(page->SpinCode->value(), 5);
    EXPECT_EQ(page->ComboModele->currentIndex(), 1);
    EXPECT_TRUE(page->CheckOuverture->isChecked());
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_TRUE(BoutonsCaches());

    const std::string avant = Octets(Tables().ParametresCaisses[0]);
    EXPECT_TRUE(page->ValideDonnees(true));
    page->ButtonOkClick();
    EXPECT_EQ(Octets(Tables().ParametresCaisses[0]), avant);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Tables().ConfigModifiee, 0);
}

// The modified state is a fresh comparison with the record and not a flag that stays set, so
// typing the old value back hides the buttons again.
TEST_F(CadreFicheTest, AChangeShowsOkAndAnnulerAndItsReversalHidesThem)
{
    page->EditLibelle->setText("ENTREE 2");
    EXPECT_TRUE(page->DonneesModifiees);
    EXPECT_TRUE(BoutonsVisibles());
    page->EditLibelle->setText("ENTREE");
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_TRUE(BoutonsCaches());

    page->CheckOuverture->setChecked(false);
    EXPECT_TRUE(page->DonneesModifiees);
    page->CheckOuverture->setChecked(true);
    EXPECT_TRUE(BoutonsCaches());
}

// Answering no leaves the edit in the control and the buttons visible. Answering yes loads the
// record again, which brings the model back from 2 to 1; the record itself is not written in
// either case.
TEST_F(CadreFicheTest, AnnulerAnsweredNoKeepsTheEditsAndYesRestoresTheRecord)
{
    page->ComboModele->setCurrentIndex(2);
    messages.answers = {ReponseNon};
    page->ButtonCancelClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].numeroMessage, 30);
    EXPECT_EQ(messages.shown[0].style, BoiteOuiNon);
    EXPECT_EQ(page->ComboModele->currentIndex(), 2);
    EXPECT_TRUE(BoutonsVisibles());

    messages.answers = {ReponseOui};
    page->ButtonCancelClick();
    EXPECT_EQ(page->ComboModele->currentIndex(), 1);
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_TRUE(BoutonsCaches());
    EXPECT_EQ(Tables().ParametresCaisses[0].Modele(), 1);
}

// Two attempts on the same page. The refused character stops the save before a single byte
// changes, and the corrected label then goes through. The host's validation hook runs once, for
// the second attempt.
TEST_F(CadreFicheTest, OkWritesTheBoundFieldsOnlyAndRunsTheHostHook)
{
    const std::string avant = Octets(Tables().ParametresCaisses[0]);
    page->EditLibelle->setText("Entr\u00e9e \u0105"); // "é" is in Windows-1252, "ą" is not
    page->CheckOuverture->setChecked(false);
    page->ButtonOkClick();
    ASSERT_EQ(messages.shown.size(), 1u) << "a character the record cannot hold is refused";
    EXPECT_EQ(messages.shown[0].numeroMessage, 115);
    EXPECT_NE(messages.shown[0].texte.find(" U+0105 "), std::string::npos) << messages.shown[0].texte;
    EXPECT_EQ(Octets(Tables().ParametresCaisses[0]), avant);
    EXPECT_EQ(Tables().ConfigModifiee, 0);
    EXPECT_EQ(ficheValidee, 0);

    page->EditLibelle->setText("Entr\u00e9e");
    page->ButtonOkClick();
    const ParametresCaisse& c = Tables().ParametresCaisses[0];
    // The literal is split because a hex escape takes in as many hex digits as follow: "\xE9e"
    // would be read as one escape, not as E9 and then "e".
    EXPECT_EQ(c.Libelle(), "Entr\xE9" "e");
    EXPECT_EQ(c.OuvertureAuto(), 0);
    EXPECT_EQ(Tables().ConfigModifiee, 1);
    EXPECT_EQ(ficheValidee, 1);
    EXPECT_EQ(timerArbre, 0) << "the register code did not change";
    EXPECT_TRUE(BoutonsCaches()) << "the written text now equals the control's";
    // Bytes 8 to 17 hold the label and byte 121 the opening, the two edited fields. The other
    // bytes must equal the first snapshot, including the code and the model, which the page shows
    // but which did not change.
    const std::string apres = Octets(c);
    for (std::size_t i = 0; i < apres.size(); ++i)
        if ((i < 8 || i >= 8 + 10) && i != 121) {
            ASSERT_EQ(apres[i], avant[i]) << "byte " << i;
        }
}

// ValideDonnees returns true after either answer, because it tells the host whether it may leave
// and not whether something was saved. No reloads the page, so the second edit starts from an
// unmodified state.
TEST_F(CadreFicheTest, LeavingWithTheQuestionNoDropsTheEditsAndYesWritesThem)
{
    const std::string avant = Octets(Tables().ParametresCaisses[0]);
    page->EditLibelle->setText("QUAI");
    messages.answers = {ReponseNon};
    EXPECT_TRUE(page->ValideDonnees(true)) << "the host moves on";
    EXPECT_EQ(Octets(Tables().ParametresCaisses[0]), avant);
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_EQ(Tables().ConfigModifiee, 0);

    page->EditLibelle->setText("QUAI 2");
    messages.answers = {ReponseOui};
    EXPECT_TRUE(page->ValideDonnees(true));
    EXPECT_EQ(Tables().ParametresCaisses[0].Libelle(), "QUAI 2");
    EXPECT_EQ(Tables().ConfigModifiee, 1);
    EXPECT_EQ(messages.shown.size(), 2u);
}

// The check comes before the save question: an input that cannot be saved is refused without
// asking. False keeps the host on the page, with the edits still there.
TEST_F(CadreFicheTest, ARefusedCheckWritesNothingAndKeepsThePage)
{
    const std::string avant = Octets(Tables().ParametresCaisses[0]);
    page->EditLibelle->setText("QUAI");
    page->refuseSaisie = true;
    EXPECT_FALSE(page->ValideDonnees(true));
    EXPECT_TRUE(messages.shown.empty()) << "the check shows its own message; no save question";
    EXPECT_EQ(Octets(Tables().ParametresCaisses[0]), avant);
    EXPECT_TRUE(page->DonneesModifiees);
    EXPECT_EQ(Tables().ConfigModifiee, 0);
}

// The write fails after some fields have reached the record, so the bytes must be put back. The
// code is changed as well because it orders the table: a re-sort or a tree refresh after the
// failure would then be noticed.
TEST_F(CadreFicheTest, AFailingWriteSaysSoAndLeavesTheRecordTheTableAndConfigModifieeAsTheyWere)
{
    const std::string avant = Octets(Tables().ParametresCaisses[0]);
    page->SpinCode->setValue(50); // the ordering field: the steps after a write would re-sort
    page->EditLibelle->setText("QUAI");
    page->echoueEcriture = true;
    page->ButtonOkClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].numeroMessage, 22);
    EXPECT_EQ(Octets(Tables().ParametresCaisses[0]), avant) << "the bound fields written before the failure are undone";
    EXPECT_EQ(Tables().ConfigModifiee, 0);
    EXPECT_EQ(ficheValidee, 0);
    EXPECT_EQ(timerArbre, 0) << "no step after a write runs";
    EXPECT_TRUE(page->DonneesModifiees) << "the edits stay on the page";

    // The edits are still on the page, so Ok alone is enough to try again. With code 50 the record
    // now sorts after the one with code 20, hence index 1.
    page->echoueEcriture = false;
    page->ButtonOkClick();
    EXPECT_EQ(Tables().ParametresCaisses[1].Libelle(), "QUAI");
    EXPECT_EQ(Tables().ConfigModifiee, 1);
}

// Code 50 moves id 11 behind id 12, whose code is 20. The page has to follow its record by id from
// index 0 to index 1; staying on index 0 would show SORTIE and send the next save to the wrong
// record.
TEST_F(CadreFicheTest, ACodeChangeResortsTheTableReloadsTheSameRecordAndStartsTheTreeTimer)
{
    page->SpinCode->setValue(50);
    // The flag is set although the label text was not touched: a change of code counts as well,
    // and it is what leads to the tree timer.
    EXPECT_TRUE(page->LibelleModifie);
    page->ButtonOkClick();
    EXPECT_EQ(Tables().ParametresCaisses[0].Id(), 12);
    EXPECT_EQ(Tables().ParametresCaisses[1].Id(), 11);
    EXPECT_EQ(page->IndexDonnees, 1);
    EXPECT_EQ(page->EditLibelle->text(), "ENTREE");
    EXPECT_EQ(page->SpinCode->value(), 50);
    EXPECT_EQ(timerArbre, 1);
    EXPECT_TRUE(BoutonsCaches());
}

TEST_F(CadreFicheTest, ADisablingPageIsUnchangedAfterALoadThatFiredEveryControl)
{
    ASSERT_TRUE(page->Politique().desactiveChargement);
    // The load in SetUp has already fired changes, so the counter restarts here. Records 11 and 12
    // differ in label, code, model and opening, so the second load changes all four controls,
    // hence at least 4.
    page->changements = 0;
    Ouvre(12); // the same living page, another record
    EXPECT_GE(page->changements, 4);
    EXPECT_EQ(page->EditLibelle->text(), "SORTIE");
    EXPECT_EQ(page->IndexDonnees, 1);
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_FALSE(page->LibelleModifie) << "no test ran between the fields of the load";
    EXPECT_TRUE(page->PanelFenetreSaisie->isEnabled());
    EXPECT_EQ(FicheDeClasse(ClasseFiche::TFormCaisse).Page, page);
}

// With index -1 there is no record to compare with or write to. An edit therefore does not count
// as a modification, leaving is allowed without a question, and Ok does nothing.
TEST_F(CadreFicheTest, ARecordIdWithoutRecordLoadsNothingAndSavesNothing)
{
    const std::string avant0 = Octets(Tables().ParametresCaisses[0]);
    const std::string avant1 = Octets(Tables().ParametresCaisses[1]);
    page->IdDonnees = 99;
    EXPECT_FALSE(page->AfficheDonnees());
    EXPECT_EQ(page->IndexDonnees, -1);
    EXPECT_TRUE(messages.shown.empty());
    page->EditLibelle->setText("AUTRE");
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_TRUE(BoutonsCaches());
    EXPECT_TRUE(page->ValideDonnees(true));
    page->ButtonOkClick();
    EXPECT_EQ(Octets(Tables().ParametresCaisses[0]), avant0);
    EXPECT_EQ(Octets(Tables().ParametresCaisses[1]), avant1);
    EXPECT_EQ(Tables().ConfigModifiee, 0);
}

TEST_F(CadreFicheTest, TheButtonsSitAtTheRightEndOfTheirBar)
{
    page->PanelBoutons->resize(400, page->PanelBoutons->height());
    // Qt holds back the resize event of a widget that is not visible, so the layout step is called
    // by hand.
    page->PanelBoutonsResize();
    const int w = page->ButtonOk->width();
    // There are 5 pixels between the buttons and 5 after the last one. With buttons 75 wide in the
    // bar of 400, Ok is at 240 and Annuler at 320, ending at 395.
    EXPECT_EQ(page->ButtonOk->x(), 400 - 2 * w - 10);
    EXPECT_EQ(page->ButtonCancel->x(), 400 - w - 5);
}

} // namespace

namespace {

using namespace zr8::test;

// The script has one step for two pickers. The first call runs it and returns its value; the
// second finds it used up and gets Rejected, as if the user had cancelled. Both requests are
// recorded, answered or not.
TEST(SelectionsScripteesTest, APickerRunByAPageIsAnsweredByTheScriptAndCancelledWhenItRunsOut)
{
    guiApp();
    SelectionsScriptees selections;
    int choix = 0; // the result block the picker would fill
    selections.etapes.push_back([&](QDialog&) {
        choix = 7;
        return int(QDialog::Accepted);
    });
    QDialog liste;
    EXPECT_EQ(ExecuteModal(ClasseFiche::TFormListe, liste), QDialog::Accepted);
    EXPECT_EQ(choix, 7);
    EXPECT_EQ(ExecuteModal(ClasseFiche::TFormListeCams, liste), QDialog::Rejected);
    EXPECT_EQ(selections.demandes, (std::vector<ClasseFiche>{ClasseFiche::TFormListe, ClasseFiche::TFormListeCams}));
}

} // namespace
