// The monitoring page over a monitoring record built byte by byte, hosted by a plain panel on
// Qt's offscreen platform, with scripted pickers and boxes: a new screen, the layout choice,
// the pickers, dragging, the Delete key, the label check and the round trip of a screen.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>
#include <cstring>

#include "controls/qjv_bouton.h"
#include "depose_case.h"
#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/selections_scriptees.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/pages/monitoring/case_mosaique.h"
#include "zozivezo/pages/monitoring/form_monitoring.h"
#include "zozivezo/pages/selections.h"
#include "libs/store/langue.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

using namespace zr8::test;

// Byte offset of the first screen in a monitoring record, and the distance from one screen to the
// next.
constexpr std::size_t Ecran0 = 31, TailleEcran = 1059;

// Offset of pane p of a screen, both counted from 0: screen 0, pane 1 is 31 + 35 + 32 = 98. The
// sixteen panes fill bytes 35 to 546 of the screen, just before its id at 547.
std::size_t offsetCase(std::size_t ecran, std::size_t p) { return Ecran0 + TailleEcran * ecran + 35 + 32 * p; }

// Each test gets a page open on screen 10 of a record whose fields are set at known offsets. Tests
// act through clicks, keys and scripted pickers, then compare the page's fields, the two host
// counters or the raw record bytes.
class FormMonitoringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tables and the list of open pages are global to the process, so whatever an earlier
        // test left must go first.
        VideTables();
        VideFichesOuvertes();
        auto& t = Tables();
        t.ParametresCameras[0].FixeId(5);
        t.ParametresCameras[0].FixeLibelle("CAM5");
        t.ParametresCameras[1].FixeId(8);
        t.ParametresCameras[1].FixeLibelle("CAM8");
        t.NbCameras = 2;
        t.ParametresPlans[0].FixeId(3);
        t.ParametresPlans[0].FixeLibelle("RDC");
        t.ParametresPlans[1].FixeId(4);
        t.ParametresPlans[1].FixeLibelle("ETAGE");
        t.NbPlans = 2;
        // The fixed seed gives the same bytes on every run. Bytes not set below keep this random
        // filler, which lets a test notice a save that writes outside its fields.
        std::mt19937 alea{11};
        std::string m = RecordAleatoire(ParametresMonitoring::Taille, alea);
        PoseEntier(m, 4, 1);
        PoseEntier(m, 8, 3);
        const char* libelles[] = {"ACCUEIL", "PARKING", "QUAI"};
        for (std::size_t e = 0; e < 3; ++e) {
            const std::size_t o = Ecran0 + TailleEcran * e;
            PoseTexte(m, o, libelles[e]);
            // Layout code 4 corresponds to button rbDispo05: for the low codes the button's number
            // is one more. This does not hold further on, where 14 is rbDispo13 and 17 is
            // rbDispo17.
            PoseEntier(m, o + 31, 4);
            // The screens get ids 10, 11 and 12, different from their indexes, so that finding a
            // screen by id cannot be confused with finding it by position.
            PoseEntier(m, o + 547, int32_t(10 + e));
            PoseOctet(m, o + 551, 0);
            // Clears the three integers of each pane, in the order recorder, camera, plan. The
            // other 20 of its 32 bytes keep the filler.
            for (std::size_t p = 0; p < 16; ++p)
                for (std::size_t v = 0; v < 3; ++v)
                    PoseEntier(m, offsetCase(e, p) + 4 * v, 0);
        }
        PoseEntier(m, offsetCase(0, 0) + 4, 5);          // pane 1: CAM5 from the camera list
        PoseEntier(m, offsetCase(0, 1), 1);              // pane 2: CAM8 on a recorder channel
        PoseEntier(m, offsetCase(0, 1) + 4, 8);
        PoseEntier(m, offsetCase(0, 6) + 8, 3);          // pane 7: plan RDC
        std::memcpy(t.ParametresMonitorings[0].octets(), m.data(), m.size());
        t.NbMonitorings = 1;
        // The first two host actions are counted, so a test can tell whether a save notified the
        // host; the last two stay empty.
        ActionsHoteFiches() = ActionsHote{[this] { ++ficheValidee; }, [this] { ++timerArbre; }, {}, {}};
        panelForm.resize(900, 700);
        page = new TFormMonitoring(&panelForm);
        page->resize(panelForm.size());
        panelForm.show();
        Ouvre(10);
    }
    void TearDown() override
    {
        // The page goes while its parent panel still exists. The host actions are then reset
        // because their lambdas capture this fixture, which is about to be destroyed.
        delete page;
        ActionsHoteFiches() = {};
    }
    // The two ids must be set before AfficheDonnees, which loads the screen they name. Calling
    // this again reloads the same page object with another screen.
    void Ouvre(int32_t idEcran)
    {
        page->IdDonnees = 1;
        page->IdDonnees2 = idEcran;
        page->AfficheDonnees();
        page->show();
        QApplication::processEvents();
    }
    // Returns a copy of the bytes, so a snapshot taken before a save is not changed by it.
    static std::string Record()
    {
        const auto& m = Tables().ParametresMonitorings[0];
        return std::string(reinterpret_cast<const char*>(m.octets()), m.Taille);
    }
    QRadioButton* Bouton(const char* nom) const { return page->findChild<QRadioButton*>(nom); }
    // Tests number panes from 1, as the drag tags do, while Panels, Cases and CaseSelectionnee
    // count from 0: pane 3 is Cases[2].
    CaseMosaique* Panel(int n) const { return page->Panels[std::size_t(n - 1)]; }
    std::vector<int> PanneauxVisibles() const
    {
        std::vector<int> v;
        // isVisibleTo tells whether the pane would show if the page did, so the result does not
        // depend on the state of the host window.
        for (int n = 1; n <= 16; ++n)
            if (Panel(n)->isVisibleTo(page))
                v.push_back(n);
        return v;
    }
    // The tests use these two buttons as the sign that the page holds unsaved changes.
    bool BoutonsVisibles() const { return page->ButtonOk->isVisibleTo(page) && page->ButtonCancel->isVisibleTo(page); }
    void Appuie(int n, Qt::MouseButton bouton = Qt::LeftButton)
    {
        QTest::mousePress(Panel(n), bouton, {}, QPoint(5, 5));
        QTest::mouseRelease(Panel(n), bouton, {}, QPoint(5, 5));
    }
    bool Depose(int source, int cible) { return DeposeCase(source, *Panel(cible)); }

    QApplication& application = guiApp();
    ScriptedMessages messages;
    SelectionsScriptees selections;
    QWidget panelForm;
    TFormMonitoring* page = nullptr;
    int ficheValidee = 0;
    int timerArbre = 0;
};

TEST_F(FormMonitoringTest, ANewScreenShowsTheSixteenEmptyPanesItsNumberedLabelAndTheCycleBoxClear)
{
    // The new screen takes index 3, after the three of the fixture, and the count is raised to
    // include it before the page is opened on its id.
    const int32_t id = InitialiseEcran(0, 3);
    Tables().ParametresMonitorings[0].FixeNbEcrans(4);
    Ouvre(id);
    EXPECT_EQ(page->EditLibelle->text(), "ECRAN 1");
    EXPECT_TRUE(Bouton("rbDispo01")->isChecked());
    EXPECT_EQ(PanneauxVisibles().size(), 16u);
    for (int n = 1; n <= 16; ++n)
        EXPECT_TRUE(Panel(n)->Caption().isEmpty()) << n;
    EXPECT_FALSE(page->cbNoCycle->isChecked());
    EXPECT_FALSE(BoutonsVisibles());
}

TEST_F(FormMonitoringTest, TheLoadShowsTheStoredLayoutWithCaptionsAPlanLabelWinning)
{
    EXPECT_EQ(page->EditLibelle->text(), "ACCUEIL");
    EXPECT_TRUE(Bouton("rbDispo05")->isChecked());
    EXPECT_EQ(PanneauxVisibles(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Panel(1)->Caption(), "CAM5");
    EXPECT_EQ(Panel(2)->Caption(), "CAM8");
    const QRect zone = page->PanelMosaique->rect();
    // Integer arithmetic, multiplying first: a 500 pixel wide mosaic gives 500 * 66 / 100 + 4 =
    // 334. The few added pixels are part of the expected size.
    EXPECT_EQ(Panel(1)->geometry(), QRect(0, 0, zone.width() * 66 / 100 + 4, zone.height() * 66 / 100 + 2));
}

TEST_F(FormMonitoringTest, ChoosingALayoutRedrawsThePanesKeepsTheirContentsAndMarksThePage)
{
    // Goes from six panes to one, then to sixteen. Captions must come back from the page's own
    // pane values, as hiding a pane does not clear them.
    Bouton("rbDispo06")->click();
    EXPECT_EQ(page->DispositionCourante, 5);
    EXPECT_EQ(PanneauxVisibles(), (std::vector<int>{1}));
    EXPECT_EQ(Panel(1)->geometry(), page->PanelMosaique->rect());
    EXPECT_TRUE(BoutonsVisibles());
    Bouton("rbDispo01")->click();
    EXPECT_EQ(PanneauxVisibles().size(), 16u);
    EXPECT_EQ(Panel(2)->Caption(), "CAM8");
    EXPECT_EQ(Panel(7)->Caption(), "RDC") << "a pane hidden meanwhile keeps its plan";
    EXPECT_TRUE(BoutonsVisibles());
    // A picture's click switches its button on; the stored layout hides Ok and Annuler again.
    QTest::mouseClick(page->findChild<QWidget*>("ImageDispo05"), Qt::LeftButton);
    EXPECT_TRUE(Bouton("rbDispo05")->isChecked());
    EXPECT_FALSE(BoutonsVisibles());
    QTest::mouseClick(page->findChild<QWidget*>("Image2"), Qt::LeftButton);
    EXPECT_EQ(page->DispositionCourante, 17);
    EXPECT_TRUE(BoutonsVisibles());
}

TEST_F(FormMonitoringTest, StoredCodesSwitchOnTheirButtonAndACodeWithoutLayoutIsKept)
{
    struct Cas {
        int32_t code;
        const char* bouton;
        std::size_t panes;
    };
    // The codes without a layout come after two that have one, so these cases also check that the
    // button switched on earlier is switched off.
    for (const Cas& c : {Cas{14, "rbDispo13", 2}, Cas{17, "rbDispo17", 6}, Cas{13, nullptr, 0}, Cas{300, nullptr, 0}}) {
        SCOPED_TRACE(c.code);
        // Index 1 is the screen with id 11, the one opened next.
        Tables().ParametresMonitorings[0].Ecran(1).FixeMosaique(c.code);
        Ouvre(11);
        EXPECT_EQ(PanneauxVisibles().size(), c.panes);
        if (c.bouton)
            EXPECT_TRUE(Bouton(c.bouton)->isChecked());
        else
            EXPECT_EQ(page->GroupeDispositions->checkedButton(), nullptr);
        EXPECT_FALSE(BoutonsVisibles());
    }
    // The stored code is now 300, left by the last case. Ticking the box gives the save something
    // to write, and the unknown code must survive it.
    page->cbNoCycle->click();
    page->ButtonOkClick();
    EXPECT_EQ(Tables().ParametresMonitorings[0].Ecran(1).Mosaique(), 300) << "saved back unchanged";
    EXPECT_EQ(Tables().ParametresMonitorings[0].Ecran(1).HorsCycle(), 1);
}

TEST_F(FormMonitoringTest, PickersFillTheSelectedPaneAndKeepOnePlan)
{
    Appuie(3, Qt::RightButton); // a right press selects the pane its menu acts on
    EXPECT_EQ(page->CaseSelectionnee, 2);
    // Each scripted step answers one picker: it writes the selection as (0, recorder, camera,
    // plan), then returns 1 for a confirmed choice. Here plan 4 alone is chosen.
    selections.etapes.push_back([](QDialog&) {
        EcritSelectionCameras(0, 0, 0, 4);
        return 1;
    });
    page->MenuAjtPlan->trigger();
    EXPECT_EQ(page->Cases[2], (CaseEcran{0, 0, 4}));
    // Pane 7 held plan 3, a different one, and is emptied all the same: a screen keeps a single
    // plan, whichever it is.
    EXPECT_EQ(page->Cases[6], CaseEcran{}) << "the plan of pane 7 is emptied";
    EXPECT_EQ(Panel(3)->Caption(), "ETAGE");
    EXPECT_TRUE(BoutonsVisibles());
    selections.etapes.push_back([](QDialog&) {
        EcritSelectionCameras(0, 1, 8, 0);
        return 1;
    });
    page->MenuAjtCam->trigger();
    EXPECT_EQ(page->Cases[2], (CaseEcran{1, 8, 0})) << "the camera replaces the plan";
    const CasesEcran avant = page->Cases;
    // Both scripted steps are used up, so this picker and the next one end without a choice and
    // the panes must stay as they are.
    page->MenuAjtCam->trigger(); // closed without a choice
    page->MenuAjtPlan->trigger();
    EXPECT_EQ(page->Cases, avant);
    EXPECT_EQ(selections.demandes, (std::vector<ClasseFiche>{ClasseFiche::TFormListePlans, ClasseFiche::TFormListeCams,
                                                             ClasseFiche::TFormListeCams, ClasseFiche::TFormListePlans}));
}

TEST_F(FormMonitoringTest, ADoubleClickOpensTheCameraPickerOnThePane)
{
    selections.etapes.push_back([](QDialog&) {
        EcritSelectionCameras(0, 0, 5, 0);
        return 1;
    });
    // A press alone arms a drag, so the double click must also leave it disarmed, or the picker
    // would open with a drag pending. Pane 1 already shows camera 5, which does not stop pane 4
    // from taking it.
    QTest::mousePress(Panel(4), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(Panel(4), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(Panel(4), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(page->Cases[3], (CaseEcran{0, 5, 0}));
    EXPECT_EQ(page->DoubleClic, 0);
    EXPECT_EQ(page->GlisserArme, 0);
}

TEST_F(FormMonitoringTest, DroppingAPaneOnAnotherSwapsThemAndOnItselfChangesNothing)
{
    // The press has no release, since in a real drag the drop takes its place. Pane 1 starts as
    // {0, 5, 0} and pane 2 as {1, 8, 0}.
    QTest::mousePress(Panel(1), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(page->GlisserArme, 1);
    EXPECT_FALSE(Depose(1, 1)) << "a pane refuses itself";
    EXPECT_TRUE(Depose(1, 2));
    EXPECT_EQ(page->Cases[0], (CaseEcran{1, 8, 0}));
    EXPECT_EQ(page->Cases[1], (CaseEcran{0, 5, 0}));
    EXPECT_EQ(Panel(1)->Caption(), "CAM8");
    EXPECT_EQ(page->GlisserArme, 0);
    EXPECT_TRUE(BoutonsVisibles());
    const CasesEcran avant = page->Cases;
    // The drop has already disarmed the drag, so a late end of drag, with either argument, must
    // not swap the panes back.
    page->Panel1EndDrag(1);
    page->Panel1EndDrag(0);
    EXPECT_EQ(page->Cases, avant);
}

TEST_F(FormMonitoringTest, DeleteEmptiesTheSelectedPaneButEditsTheLabelInItsBox)
{
    Appuie(1);
    page->EditLibelle->setFocus();
    // Delete removes the character after the cursor, so the cursor goes to the start: ACCUEIL
    // becomes CCUEIL.
    page->EditLibelle->setCursorPosition(0);
    QTest::keyClick(page->EditLibelle, Qt::Key_Delete);
    EXPECT_EQ(page->EditLibelle->text(), "CCUEIL");
    EXPECT_EQ(page->Cases[0], (CaseEcran{0, 5, 0}));
    // The selected pane is still pane 1; only the focus has moved, and that decides whether Delete
    // edits the label or empties the pane.
    page->PanelDisposition->setFocus();
    QTest::keyClick(page->PanelDisposition, Qt::Key_Delete);
    EXPECT_EQ(page->Cases[0], CaseEcran{});
    EXPECT_TRUE(Panel(1)->Caption().isEmpty());
    Appuie(2);
    page->MenuSupprimer->trigger();
    EXPECT_EQ(page->Cases[1], CaseEcran{});
}

TEST_F(FormMonitoringTest, TheLabelCheckRefusesAnotherScreensLabelAndAnEmptyOne)
{
    const std::string avant = Record();
    // The spaces are trimmed first, then the comparison ignores case, so this clashes with the
    // PARKING of screen 11.
    page->EditLibelle->setText(" parking ");
    page->ButtonOkClick();
    EXPECT_EQ(page->EditLibelle->text(), "parking");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, Message(46, "Libellé en double") + "\r\n\r\n"
                                           + Message(48, "Un autre écran porte déjà ce libellé"));
    // Spaces alone trim to an empty label, which gets the other message.
    page->EditLibelle->setText("  ");
    page->ButtonOkClick();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].texte, Message(39, "Saisie obligatoire") + "\r\n\r\n"
                                           + zr8::depuisQString(page->LabelLibelle->text()) + "\r\n");
    // Neither refusal may write a byte of the record or notify the host.
    EXPECT_EQ(Record(), avant);
    EXPECT_EQ(ficheValidee, 0);
}

TEST_F(FormMonitoringTest, ARenameResortsTheScreensAndThePageKeepsItsScreen)
{
    // ZONE sorts after PARKING and QUAI, so screen 10 moves from index 0 to index 2. The page has
    // to follow it by id; by index it would show PARKING.
    page->EditLibelle->setText("ZONE");
    page->ButtonOkClick();
    const auto& m = Tables().ParametresMonitorings[0];
    EXPECT_EQ(m.Ecran(2).Libelle(), "ZONE");
    EXPECT_EQ(m.Ecran(2).Id(), 10);
    EXPECT_EQ(page->EditLibelle->text(), "ZONE");
    EXPECT_EQ(Panel(1)->Caption(), "CAM5");
    EXPECT_EQ(timerArbre, 1);
    EXPECT_EQ(ficheValidee, 1);
    EXPECT_FALSE(page->LibelleModifie);
    EXPECT_FALSE(BoutonsVisibles());
    EXPECT_EQ(Tables().ConfigModifiee, 1);
}

TEST_F(FormMonitoringTest, ASavedScreenChangesOnlyItsLabelLayoutCycleByteAndPaneValues)
{
    // The expected record is the old one with the changed fields patched by hand, so the final
    // comparison covers every other byte too, filler included.
    std::string attendu = Record();
    // BUREAU still sorts before PARKING and QUAI, so the screen stays at index 0 and the offsets
    // below remain right.
    page->EditLibelle->setText("BUREAU");
    Bouton("rbDispo03")->click();
    page->cbNoCycle->click();
    QTest::mousePress(Panel(1), Qt::LeftButton, {}, QPoint(5, 5));
    // Pane 4 is empty, so the swap moves camera 5 there and leaves pane 1 with zeros. Both
    // recorder values are already 0, which is why only the camera fields are patched.
    Depose(1, 4);
    page->ButtonOkClick();
    // Seven bytes cover the six letters and the terminator, which replaces the final L of ACCUEIL;
    // the label bytes after it must not change.
    std::memcpy(attendu.data() + Ecran0, "BUREAU\0", 7);
    PoseEntier(attendu, Ecran0 + 31, 2);
    PoseOctet(attendu, Ecran0 + 551, 1);
    PoseEntier(attendu, offsetCase(0, 0) + 4, 0);
    PoseEntier(attendu, offsetCase(0, 3) + 4, 5);
    EXPECT_EQ(Record(), attendu);
    EXPECT_FALSE(BoutonsVisibles());
}

} // namespace
