// The users page over a table of three users and a few cameras, offscreen with real keys and
// mouse, scripted boxes and a scripted camera picker: the save check, the login and password
// rules, the double-quote filters, the camera list commands, the rights cells and the schedule.
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>

#include "platform/qt/texte_qt.h"
#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/selections_scriptees.h"
#include "tests/support/souris.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/pages/grille_hebdo.h"
#include "zozivezo/pages/selections.h"
#include "libs/store/mots_de_passe.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/utilisateur/form_utilisateur.h"

namespace {

using namespace zr8;
using namespace zr8::test;

// Clears the whole record, then writes one 28-byte rights row per camera: the id in bytes 0 to 3
// and six rights set to 1 in bytes 4 to 9. With {10, 12}, id 12 lands at byte 28 and its rights at
// 32 to 37. NbUtilisateurs is left to the caller.
void PoseUtilisateur(int index, int32_t id, const char* login, uint8_t administrer, std::initializer_list<int32_t> cameras)
{
    ParametresUtilisateur& u = Tables().ParametresUtilisateurs[std::size_t(index)];
    std::memset(u.octets(), 0, u.Taille);
    u.FixeId(id);
    u.FixeLogin(login);
    EcritMotDePasse(u.MotDePasse(), "secret");
    u.FixeMotDePasseBrouille(1);
    u.FixeDroitQuitter(1);
    u.FixeDroitAdministrer(administrer);
    uint8_t* lignes = u.octets() + ParametresUtilisateur::ChampDroitsCameras.offset;
    int r = 0;
    for (int32_t c : cameras) {
        std::memcpy(lignes + 28 * r, &c, 4);
        std::memset(lignes + 28 * r + 4, 1, 6);
        ++r;
    }
}

// Camera i gets id 10 + i and label CAM(i + 1): 4 cameras give ids 10 to 13, and 101 give 10 to
// 110. A second call rewrites the table from its first slot.
void PoseCameras(int nb)
{
    for (int i = 0; i < nb; ++i) {
        ParametresCamera& c = Tables().ParametresCameras[std::size_t(i)];
        c.FixeId(10 + i);
        c.FixeLibelle("CAM" + std::to_string(i + 1));
        c.FixeAdresse("10.0.0." + std::to_string(i + 1));
    }
    Tables().NbCameras = nb;
}

// A copy of the full record, zero bytes included because the length is given. It stays as it was
// when the record is saved later, which the before and after comparisons rely on.
std::string Octets(const ParametresUtilisateur& u) { return {reinterpret_cast<const char*>(u.octets()), u.Taille}; }

// Each test starts on user 2, "operateur", who has cameras 10 and 12 and is no administrator; user
// 1 is the only one. Saves and tree refreshes are seen through the counters, boxes and pickers
// through the scripted members.
class PageUtilisateur : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tables and the list of open pages outlive a test, so both are emptied before being
        // filled again.
        VideTables();
        VideFichesOuvertes();
        PoseCameras(4);
        PoseUtilisateur(0, 1, "administrateur", 1, {10, 11, 12, 13});
        PoseUtilisateur(1, 2, "operateur", 0, {10, 12});
        PoseUtilisateur(2, 3, "garde", 0, {});
        Tables().NbUtilisateurs = 3;
        // The two callbacks count validated pages and requests to refresh the tree. They capture
        // this fixture, so TearDown must replace them before it is destroyed.
        ActionsHoteFiches() = ActionsHote{[this] { ++ficheValidee; }, [this] { ++timerArbre; }, {}, {}};
        panelForm.resize(1200, 900);
        Ouvre(2);
    }
    void TearDown() override
    {
        // The page is a child of panelForm. Deleting it here detaches it from its parent, so
        // panelForm does not delete it a second time.
        delete page;
        ActionsHoteFiches() = {};
    }
    // Builds a new page each time, so what it shows comes from the record and not from earlier
    // edits. IdDonnees must be set before AfficheDonnees, which loads that user. Both widgets are
    // shown because isVisible is false while a parent is hidden.
    void Ouvre(int32_t id)
    {
        delete page;
        page = new TFormUtilisateur(&panelForm);
        page->SonAvertissement = [this] { ++bips; };
        page->resize(panelForm.size());
        page->IdDonnees = id;
        page->AfficheDonnees();
        panelForm.show();
        page->show();
    }
    // Looks the user up by id on each call, since a save can sort the table. The id must exist. A
    // reference kept across a save may end up on another user's slot.
    ParametresUtilisateur& U(int32_t id) { return Tables().ParametresUtilisateurs[std::size_t(ChercheUtilisateur(id))]; }
    std::vector<int> Boites() const
    {
        std::vector<int> n;
        for (const DemandeMessage& d : messages.shown)
            n.push_back(d.numeroMessage);
        return n;
    }
    // A cell without an item and a cell with empty text both read as an empty string.
    QString Cellule(int ligne, int colonne) const
    {
        const QTableWidgetItem* c = page->GridDroits->item(ligne, colonne);
        return c ? c->text() : QString();
    }
    void Presse(int ligne, int colonne)
    {
        QTableWidget& g = *page->GridDroits;
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(ligne, colonne)).center());
    }
    // The camera picker answered with these camera ids.
    void Choisit(std::vector<int32_t> cameras)
    {
        // The step is queued before AjouteCameras opens the picker that consumes it. The ids are
        // captured by copy because the step stays stored after this function returns.
        selections.etapes.push_back([cameras](QDialog&) {
            for (std::size_t i = 0; i < cameras.size(); ++i)
                EcritSelectionCameras(i, 0, cameras[i], 0);
            return int(QDialog::Accepted);
        });
        page->AjouteCameras();
    }

    // Declared first because members are built in order: the application must exist before
    // panelForm, a widget, is constructed.
    QApplication& application = guiApp();
    ScriptedMessages messages;
    SelectionsScriptees selections;
    QWidget panelForm;
    TFormUtilisateur* page = nullptr;
    int ficheValidee = 0, timerArbre = 0, bips = 0;
};

TEST_F(PageUtilisateur, LoadsTheRecordIntoTheControlsAndTheRightsGrid)
{
    EXPECT_EQ(page->EditLogin->text(), "operateur");
    EXPECT_EQ(page->EditMdp->text(), "secret");
    EXPECT_EQ(page->EditMdp->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(page->cbQuit->isChecked());
    EXPECT_FALSE(page->cbAdministrer->isChecked());
    // One title row and two cameras. Columns 0 and 1 hold label and address, 2 to 7 the six
    // rights, and the hidden column 8 the camera id.
    ASSERT_EQ(page->GridDroits->rowCount(), 3);
    EXPECT_EQ(page->GridDroits->columnCount(), 9);
    EXPECT_TRUE(page->GridDroits->isColumnHidden(8));
    EXPECT_EQ(Cellule(0, 8), "ID");
    EXPECT_EQ(Cellule(2, 0), "CAM3");
    EXPECT_EQ(Cellule(2, 1), "10.0.0.3");
    EXPECT_EQ(Cellule(2, 8), "12");
    for (int c = 2; c < 8; ++c)
        EXPECT_EQ(Cellule(1, c), "1");
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_FALSE(page->ButtonOk->isVisible());
}

TEST_F(PageUtilisateur, SaveCheckRefusesTheLastAdministratorAndATakenLogin)
{
    Ouvre(1);
    const std::string avant = Octets(U(1));
    // User 1 is the only administrator, so unchecking the box would leave none: box 37 and no
    // save.
    page->cbAdministrer->setChecked(false);
    page->ButtonOkClick();
    EXPECT_EQ(Boites(), std::vector<int>{37});
    EXPECT_EQ(Octets(U(1)), avant) << "nothing written";
    EXPECT_TRUE(page->DonneesModifiees);

    messages.shown.clear();
    // "garde" is user 3's login, so the second rule fails as well. Both rules are checked before
    // the save is given up, hence two boxes.
    page->EditLogin->setText("garde");
    page->ButtonOkClick();
    EXPECT_EQ(Boites(), (std::vector<int>{37, 38})) << "both boxes, in that order";
    EXPECT_EQ(Octets(U(1)), avant);

    messages.shown.clear();
    page->cbAdministrer->setChecked(true);
    page->ButtonOkClick();
    EXPECT_EQ(Boites(), std::vector<int>{38});

    messages.shown.clear();
    Ouvre(2);
    page->cbMontrerAlarmes->setChecked(true);
    page->ButtonOkClick();
    EXPECT_TRUE(Boites().empty()) << "another administrator remains";
    EXPECT_EQ(U(2).MontrerAlarmes(), 1);
    EXPECT_EQ(U(2).MotDePasseBrouille(), 1);
    // The three refused saves above did not reach the host; only this accepted one counts.
    EXPECT_EQ(ficheValidee, 1);
}

TEST_F(PageUtilisateur, LoginsDifferingInCaseAreAcceptedAndSortedIgnoringCase)
{
    // User 3 becomes "Jean", so the "jean" typed for user 2 differs from it by case alone.
    Tables().ParametresUtilisateurs[2].FixeLogin("Jean");
    page->EditLogin->setText("jean");
    page->ButtonOkClick();
    EXPECT_TRUE(Boites().empty());
    // A sort that counted case would put "Jean" before "administrateur".
    EXPECT_EQ(Tables().ParametresUtilisateurs[0].Login(), "administrateur");
    EXPECT_EQ(U(2).Login(), "jean");
    EXPECT_EQ(U(3).Login(), "Jean");
    EXPECT_EQ(page->IndexDonnees, ChercheUtilisateur(2)) << "the page found its record again after the sort";
    EXPECT_EQ(page->EditLogin->text(), "jean");
    // The login changed, so the tree is asked to refresh once; a change of password alone asks for
    // none, as a later test checks.
    EXPECT_EQ(timerArbre, 1);
}

TEST_F(PageUtilisateur, ALongLoginIsStoredAsItsFirstTwentyCharacters)
{
    page->EditLogin->setFocus();
    page->EditLogin->selectAll();
    // 25 letters go in and the first 20, a to t, are kept. The login starts at byte 8 of the
    // record, so its closing zero is byte 28.
    page->EditLogin->insert("abcdefghijklmnopqrstuvwxy");
    page->ButtonOkClick();
    EXPECT_EQ(U(2).Login(), "abcdefghijklmnopqrst");
    EXPECT_EQ(page->EditLogin->text(), "abcdefghijklmnopqrst");
    EXPECT_EQ(Octets(U(2))[8 + 20], '\0');
    EXPECT_EQ(timerArbre, 1) << "reloaded on the login change";
    EXPECT_FALSE(page->DonneesModifiees);
}

TEST_F(PageUtilisateur, OnlyThePasswordChangedIsShownAndWrittenScrambled)
{
    page->EditMdp->setText("nouveau");
    EXPECT_TRUE(page->DonneesModifiees);
    EXPECT_TRUE(page->ButtonOk->isVisible());
    EXPECT_TRUE(page->ButtonCancel->isVisible());
    // Taken before the save. The password field covers bytes 39 to 59, and the loop below requires
    // every byte outside it to be unchanged.
    const std::string avant = Octets(U(2));
    page->ButtonOkClick();
    EXPECT_EQ(LitMotDePasse(U(2).MotDePasse()), "nouveau");
    EXPECT_TRUE(MotDePasseCorrespond(U(2).MotDePasse(), "nouveau"));
    const std::string apres = Octets(U(2));
    for (std::size_t i = 0; i < apres.size(); ++i)
        if (i < 39 || i >= 60) {
            EXPECT_EQ(apres[i], avant[i]) << "byte " << i;
        }
    EXPECT_EQ(timerArbre, 0);
}

// Scrambling adds a table value to each byte, modulo 256, so the clear byte 256 - table[k] is
// stored as 0. With a table value of 200, for example, the clear byte is 56. A reader that took
// that 0 for the end of the text would lose the rest.
TEST_F(PageUtilisateur, APasswordWithAByteScramblingToZeroSurvives)
{
    const TableBrouillage& table = TableBrouillageCourante();
    std::string clair = "ab";
    std::size_t k = 2;
    // Starts at position 2, after "ab", and puts a filler 'c' wherever the byte needed would be a
    // control character or a space.
    while (k < 20 && uint8_t(256 - table[k]) < 0x21)
        clair += 'c', ++k;
    ASSERT_LT(k, 20u);
    clair += char(uint8_t(256 - table[k]));
    clair += "zz";
    page->EditMdp->setText(versQString(clair));
    page->ButtonOkClick();
    EXPECT_EQ(U(2).MotDePasse()[k], 0) << "the chosen byte scrambles to 0";
    EXPECT_EQ(LitMotDePasse(U(2).MotDePasse()), clair);
    // A new page reads the password back from the record, and loading it must not count as a
    // change.
    Ouvre(2);
    EXPECT_EQ(depuisQString(page->EditMdp->text()), clair);
    EXPECT_FALSE(page->DonneesModifiees);
}

TEST_F(PageUtilisateur, DoubleQuotesAreRefusedTypedAndReplacedPasted)
{
    for (QLineEdit* edit : {page->EditLogin, page->EditMdp}) {
        edit->setFocus();
        edit->clear();
        bips = 0;
        // Typed keys and inserted text go through different filtering: the typed quote is dropped,
        // the inserted one becomes an underscore, and each gives one beep.
        QTest::keyClicks(edit, "a\"b");
        EXPECT_EQ(edit->text(), "ab");
        EXPECT_EQ(bips, 1);
        edit->clear();
        edit->insert("a\"b");
        EXPECT_EQ(edit->text(), "a_b");
        EXPECT_EQ(bips, 2);
    }
}

TEST_F(PageUtilisateur, AjoutCamSkipsListedCamerasAndStopsAtAHundredRows)
{
    // Camera 12 is already listed, so only 11 is added: three rows become four. Droits() does not
    // count the title row, so grid row 3 is its index 2.
    Choisit({12, 11});
    ASSERT_EQ(page->GridDroits->rowCount(), 4);
    EXPECT_EQ(Cellule(3, 8), "11");
    for (int c = 2; c < 8; ++c)
        EXPECT_EQ(Cellule(3, c), "1");
    EXPECT_EQ(page->Droits().IdCamera(2), 11);
    EXPECT_TRUE(page->DonneesModifiees);
    EXPECT_EQ(selections.demandes, std::vector<ClasseFiche>{ClasseFiche::TFormListeCams});

    // 101 cameras are one more than the grid can list. Selecting all stops at 100 rows plus the
    // title, and one more camera then gives box 13 and no row.
    PoseCameras(101);
    messages.answers.push_back(ReponseOui);
    page->ButtonSelectAllClick();
    ASSERT_EQ(page->GridDroits->rowCount(), 101);
    messages.shown.clear();
    Choisit({110});
    EXPECT_EQ(Boites(), std::vector<int>{13});
    EXPECT_EQ(page->GridDroits->rowCount(), 101);
}

TEST_F(PageUtilisateur, ClosingThePickerKeepsTheEditsAndReloadsNothing)
{
    // An unsaved login serves as the marker: a reload would put "operateur" back.
    page->EditLogin->setText("en cours");
    page->AjouteCameras(); // no step: the picker is cancelled
    EXPECT_EQ(page->EditLogin->text(), "en cours");
    EXPECT_EQ(page->GridDroits->rowCount(), 3);
    EXPECT_TRUE(page->DonneesModifiees);
}

TEST_F(PageUtilisateur, CheckingAdministrerAsksToListEveryCamera)
{
    messages.answers.push_back(ReponseNon);
    page->cbAdministrer->click();
    EXPECT_EQ(Boites(), std::vector<int>{65});
    EXPECT_TRUE(page->cbAdministrer->isChecked());
    EXPECT_EQ(page->GridDroits->rowCount(), 3);

    // This click only unchecks the box. The answer is queued after it, for the question that the
    // next click asks.
    page->cbAdministrer->click();
    messages.answers.push_back(ReponseOui);
    page->cbAdministrer->click();
    // The title and all four cameras, in table order: row r holds id 9 + r. Camera 11 is now in
    // row 2, between 10 and 12, and not added at the end.
    ASSERT_EQ(page->GridDroits->rowCount(), 5);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(Cellule(r, 8), QString::number(9 + r));
}

TEST_F(PageUtilisateur, APressTogglesARightOnlyOnDataRowsAndRightColumns)
{
    Presse(1, 2);
    EXPECT_EQ(Cellule(1, 2), "0");
    // Grid cell (1, 2) is right 0 of rights row 0: one title row and two leading columns are taken
    // off. In the same way, cell (2, 7) below is Droit(1, 5).
    EXPECT_EQ(page->Droits().Droit(0, 0), 0);
    EXPECT_TRUE(page->DonneesModifiees);
    const QString titre = Cellule(0, 2);
    // Neither the title row nor the address column holds a right, so presses there must leave the
    // text as it was.
    Presse(0, 2);
    EXPECT_EQ(Cellule(0, 2), titre);
    Presse(1, 1);
    EXPECT_EQ(Cellule(1, 1), "10.0.0.1");
    page->GridDroits->setCurrentCell(2, 7);
    QTest::keyClick(page->GridDroits, Qt::Key_Space);
    EXPECT_EQ(Cellule(2, 7), "0");
    EXPECT_EQ(page->Droits().Droit(1, 5), 0);
    Presse(1, 2);
    EXPECT_EQ(Cellule(1, 2), "1");
}

TEST_F(PageUtilisateur, StoredRowsStayPackedAndLoseDeletedCameras)
{
    messages.shown.clear();
    // Column 3 is a right, not the camera's label, so the delete command only shows box 9. From
    // column 0 the Delete key removes the row, and camera 12 moves up to index 0.
    page->GridDroits->setCurrentCell(1, 3);
    page->SupprimeCamera();
    EXPECT_EQ(Boites(), std::vector<int>{9}) << "not on a camera cell";
    page->GridDroits->setCurrentCell(1, 0);
    QTest::keyClick(page->GridDroits, Qt::Key_Delete);
    ASSERT_EQ(page->GridDroits->rowCount(), 2);
    EXPECT_EQ(page->Droits().IdCamera(0), 12);
    // The page now lists 12, 13, 11. Camera 13 is gone from the table when the page is saved, so
    // 11 moves up into its place and a zero id follows the last stored row.
    Choisit({13, 11});
    Tables().ParametresCameras[3].FixeId(99); // camera 13 goes away before the save
    page->ButtonOkClick();
    const auto lignes = U(2).DroitsCameras();
    EXPECT_EQ(lignes.entier(0), 12);
    EXPECT_EQ(lignes.entier(1), 11);
    EXPECT_EQ(lignes.entier(2), 0);
    EXPECT_EQ(page->Droits().IdCamera(1), 11);
}

TEST_F(PageUtilisateur, UncheckingTheScheduleHidesTheGridAndKeepsItsFlags)
{
    // Written to the record before the page is reopened, because the page reads the schedule when
    // it loads.
    U(2).FixeGestionPlanning(1);
    U(2).Planning()[5] = 1;
    Ouvre(2);
    EXPECT_TRUE(page->PanelPlanning->isVisible());
    page->cbPlanning->click();
    EXPECT_FALSE(page->PanelPlanning->isVisible());
    page->ButtonOkClick();
    EXPECT_EQ(U(2).GestionPlanning(), 0);
    EXPECT_EQ(U(2).Planning()[5], 1);
}

} // namespace

// The label column is as wide as its longest label, up to 200 pixels: short camera labels leave
// the rights columns their room.
TEST(PageUtilisateurColonnes, TheLabelColumnFollowsItsLongestLabelUpToItsDesignWidth)
{
    // This test has no fixture, so the application must be created here before the first widget.
    guiApp();
    // "CAM2" must give a column under 120 pixels, while twenty wide letters must stop at exactly
    // 200.
    for (const auto& [libelle, etroite] : {std::pair{std::string("CAM2"), true}, std::pair{std::string(20, 'W'), false}}) {
        VideTables();
        VideFichesOuvertes();
        PoseCameras(2);
        Tables().ParametresCameras[1].FixeLibelle(libelle);
        PoseUtilisateur(0, 1, "administrateur", 1, {10, 11});
        Tables().NbUtilisateurs = 1;
        // Local to the loop, so the page, its child, is destroyed with it before the tables are
        // emptied for the next label.
        QWidget panelForm;
        panelForm.resize(1200, 900);
        auto* page = new TFormUtilisateur(&panelForm);
        page->resize(panelForm.size());
        page->IdDonnees = 1;
        page->AfficheDonnees();
        const QTableWidget& g = *page->GridDroits;
        const int largeur = g.columnWidth(TFormUtilisateur::ColonneLibelle);
        // At least the first 8 characters and 8 pixels of margin must fit. That is the whole of
        // "CAM2", but only a part of the long label, which the limit may cut.
        EXPECT_GE(largeur, g.fontMetrics().horizontalAdvance(QString::fromStdString(libelle).left(8)) + 8) << libelle;
        if (etroite)
            EXPECT_LT(largeur, 120) << "no 200-pixel column for short labels";
        else
            EXPECT_EQ(largeur, 200) << "at most its design width";
    }
}
