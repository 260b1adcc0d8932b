// The direction and counting page: door tracing with real mouse input, the mode switch, the
// load of a threshold below the slider, the save and the push of the doors into the preview's
// acquisition object, the threshold witnesses and the detection label.
#include "controls/pastille.h"
#include "fixture_analyse.h"
#include "zozivezo/analysis/th_analyse.h"
#include "zozivezo/pages/analyse/form_circulation.h"

#include <cstring>

namespace {

using namespace zr8::test;

// Opens the page on a camera with one stored door, in no-entry mode, with sensitivity 50 and
// threshold 100. Tests change the camera before calling Ouvre, because the page reads it when it
// loads.
class PageCirculation : public PagesAnalyse {
protected:
    void SetUp() override
    {
        PagesAnalyse::SetUp();
        ParametresCamera& c = Cam(0);
        c.FixePortesActives(1);
        c.FixeModeSensInterdit(1);
        c.FixeSensibiliteComptage(50);
        c.FixeSeuilComptage(100);
        PorteUne(c, {10, 10}, {90, 10}, {50, 60});
        TH_analyse& a = Analyse();
        // A zero size means that the analysis has not measured a picture yet. The reload request
        // is cleared too, so that a test does not take an earlier one for its own.
        a.LargeurDetecteur = 0;
        a.HauteurDetecteur = 0;
        a.RechargeLignes = 0;
    }
    void TearDown() override
    {
        // Deleting a child widget also removes it from its parent, so panelForm cannot delete it a
        // second time. It is done before the base class takes down what it set up; a test that
        // never opened the page deletes a null pointer, which does nothing.
        delete page;
        PagesAnalyse::TearDown();
    }
    TFormCirculation& Ouvre()
    {
        // The page is created once; a second call reloads and shows the same one.
        if (!page) {
            page = new TFormCirculation(&panelForm);
            page->resize(panelForm.size());
        }
        // The id must be set before AfficheDonnees, which loads the camera it names. IdH264 stands
        // for Cam(0) here, and IdPtz for Cam(1) in the test that changes camera.
        page->IdDonnees = IdH264;
        page->AfficheDonnees();
        panelForm.show();
        page->show();
        QApplication::processEvents();
        return *page;
    }
    // Door 1 of the camera, used, through the three points.
    static void PorteUne(ParametresCamera& c, PointZone a, PointZone b, PointZone sens)
    {
        // Doors and points are numbered from 0. Points 0 and 1 are the ends of the barrier, point
        // 2 gives the direction.
        c.FixePorteUtilisee(0, 1);
        c.FixeNbPointsPorte(0, 3);
        c.FixePointPorte(0, 0, a.x, a.y);
        c.FixePointPorte(0, 1, b.x, b.y);
        c.FixePointPorte(0, 2, sens.x, sens.y);
    }
    static TH_analyse& Analyse() { return *ThreadsAnalyse().ThreadsAnalyse[0].load(); }
    QLabel& Image() { return *page->Image; }
    PointZone Point(int k, int p) const { return page->PointsRegions[std::size_t(k)][std::size_t(p)]; }
    // Calls the handler directly with the button as sender, so saving needs no visible window or
    // mouse position.
    void Ok() { page->ButtonOk->OnClick(page->ButtonOk); }

    TFormCirculation* page = nullptr;
};

TEST_F(PageCirculation, ThreeClicksTraceADoorAndANearlyVerticalBarrierBecomesVertical)
{
    Ouvre();
    ASSERT_TRUE(montre(*page));
    clique(Image(), {100, 50}); // (31, 20)
    EXPECT_TRUE(page->EnTraceZones());
    EXPECT_FALSE(page->PanelPotars->isEnabled());
    EXPECT_FALSE(page->PanelRegions->isEnabled());
    // Positions become percentages of the picture, rounded down. 115 gives 36, five more than the
    // first point's 31, so x is brought back to 31 while y keeps its own 62.
    clique(Image(), {115, 150}); // 5 percent right of the first point
    clique(Image(), {200, 100});
    // The third point ends the tracing by itself and unlocks the sliders and the door list, which
    // were disabled from the first click on.
    EXPECT_FALSE(page->EnTraceZones());
    EXPECT_TRUE(page->PanelPotars->isEnabled());
    EXPECT_TRUE(page->PanelRegions->isEnabled());
    ASSERT_EQ(page->NbPointsRegions[0], 3);
    EXPECT_TRUE(Point(0, 0) == (PointZone{31, 20}));
    EXPECT_TRUE(Point(0, 1) == (PointZone{31, 62}));
    EXPECT_TRUE(Point(0, 2) == (PointZone{63, 41}));
    EXPECT_TRUE(page->DonneesModifiees);
    Ok();
    EXPECT_EQ(Cam(0).PointPorteX(0, 1), 31);
    EXPECT_EQ(Cam(0).PointPorteY(0, 1), 62);
    EXPECT_FALSE(page->DonneesModifiees);
}

TEST_F(PageCirculation, ADoubleClickAfterTheFirstPointEndsTheTracing)
{
    Ouvre();
    ASSERT_TRUE(montre(*page));
    clique(Image(), {100, 50});
    doubleClique(Image(), {200, 200});
    EXPECT_FALSE(page->EnTraceZones());
    EXPECT_TRUE(page->LabelTraceZones->isHidden());
    // Only an upper bound is checked: the double click may or may not leave a second point, but
    // the door must not be completed by it.
    EXPECT_LE(page->NbPointsRegions[0], 2);
}

// Unlike the motion page's regions, a door takes a point from a right click while it is traced,
// and from a click on the detection picture, which starts no tracing of its own.
TEST_F(PageCirculation, WhileADoorIsTracedARightClickOrAClickOnTheDetectionPictureAddsAPoint)
{
    Ouvre();
    ASSERT_TRUE(montre(*page));
    QLabel& retour = *page->ImageFeedback;
    clique(retour, {100, 50});
    EXPECT_FALSE(page->EnTraceZones());
    EXPECT_TRUE(Point(0, 0) == (PointZone{10, 10})) << "the stored door is left as it is";
    clique(Image(), {100, 50});
    ASSERT_TRUE(page->EnTraceZones());
    clique(Image(), {200, 150}, Qt::RightButton);
    // As third point, this click on the detection picture also ends the tracing; (250, 100)
    // becomes (78, 41).
    clique(retour, {250, 100});
    EXPECT_FALSE(page->EnTraceZones());
    ASSERT_EQ(page->NbPointsRegions[0], 3);
    EXPECT_TRUE(Point(0, 1) == (PointZone{63, 62}));
    EXPECT_TRUE(Point(0, 2) == (PointZone{78, 41}));
}

TEST_F(PageCirculation, AnUncheckedDoorIsNotTracedAndATickedDoorNeverDrawnSavesThreeZeroPoints)
{
    Ouvre();
    // The handler is called without ticking the box, so door 2 is chosen but not in use, and the
    // click on the picture must start nothing.
    page->cbRegionClick(1);
    clique(Image(), {100, 50});
    EXPECT_FALSE(page->EnTraceZones()) << "door 2 is not ticked";
    // Releasing the mouse on the door's shape ticks its box. No point has been drawn, yet the save
    // below writes a count of three, with all coordinates at zero.
    page->ShapeTraceMouseUp(1);
    EXPECT_TRUE(page->cbRegion[1]->isChecked());
    page->VerifieModifications();
    Ok();
    EXPECT_EQ(Cam(0).PorteUtilisee(1), 1);
    EXPECT_EQ(Cam(0).NbPointsPorte(1), 3);
    for (int p = 0; p < 3; ++p)
        EXPECT_TRUE((PointZone{Cam(0).PointPorteX(1, p), Cam(0).PointPorteY(1, p)}) == (PointZone{0, 0}));
}

TEST_F(PageCirculation, CountingModeKeepsDoorOneOnlyAndSwitchingBackTicksNone)
{
    // Door 3 is stored as used, so that the switch to counting has a tick to remove besides door
    // 1's.
    Cam(0).FixePorteUtilisee(2, 1);
    Ouvre();
    ASSERT_TRUE(page->cbRegion[2]->isChecked());
    EXPECT_TRUE(page->cbUnilateral->isHidden());
    page->rbComptage->setChecked(true);
    EXPECT_FALSE(page->cbUnilateral->isHidden());
    // The mode reaches the preview's settings as soon as the button changes, without a save.
    EXPECT_EQ(Objet().ZozivezoAnalyse.SensInterditActif, 0);
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_FALSE(page->cbRegion[k]->isChecked());
        EXPECT_FALSE(page->cbRegion[k]->isEnabled());
        EXPECT_FALSE(page->ShapeTrace[k]->isEnabled());
    }
    EXPECT_TRUE(page->cbRegion[0]->isChecked());
    // Going back makes doors 2 to 4 available again, but the tick door 3 had before the switch is
    // lost.
    page->rbSens->setChecked(true);
    EXPECT_EQ(Objet().ZozivezoAnalyse.SensInterditActif, 1);
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_FALSE(page->cbRegion[k]->isChecked());
        EXPECT_TRUE(page->cbRegion[k]->isEnabled());
    }
}

TEST_F(PageCirculation, AThresholdBelowTheSliderShowsAsStoredAndMarksThePage)
{
    Cam(0).FixeSeuilComptage(0);
    Ouvre();
    // The slider cannot go below 1 while the edit keeps the stored 0. The two differ from the
    // start, and the page counts as modified although the user has touched nothing.
    EXPECT_EQ(page->PotarSeuil->Position(), 1);
    EXPECT_EQ(page->EditSeuil->text(), "0");
    EXPECT_TRUE(page->DonneesModifiees);
    EXPECT_FALSE(page->ButtonOk->isHidden());
}

TEST_F(PageCirculation, APointMovedAlongOneAxisIsAChange)
{
    Ouvre();
    EXPECT_FALSE(page->DonneesModifiees);
    // Only y changes, from 60 to 70, and x stays at 50: a comparison that needed both coordinates
    // to differ would miss it.
    page->PointsRegions[0][2].y = 70;
    page->VerifieModifications();
    EXPECT_TRUE(page->DonneesModifiees);
    Ok();
    EXPECT_EQ(Cam(0).PointPorteX(0, 2), 50);
    EXPECT_EQ(Cam(0).PointPorteY(0, 2), 70);
}

TEST_F(PageCirculation, ThePushCopiesTickedDoorsAndOnlyCompleteLines)
{
    struct Cas {
        const char* nom;
        bool coche;
        int points;
        uint8_t active;
        int32_t type;
        bool ligne; // the line copied
    };
    // An unticked door only has its active flag cleared, even with three points. A ticked one gets
    // its number of points as type, and its line is copied only when that number is 3.
    const Cas cas[] = {
        {"unticked", false, 3, 0, -7, false},
        {"ticked, no point", true, 0, 1, 0, false},
        {"ticked, one point", true, 1, 1, 1, false},
        {"ticked, two points", true, 2, 1, 2, false},
        {"ticked, three points", true, 3, 1, 3, true},
    };
    Ouvre();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ReglagesAnalyse& a = Objet().ZozivezoAnalyse;
        // Values that no push would write, so that a field left alone can be told from one set to
        // 0.
        a.LigneActive[1] = 7;
        a.TypeLigne[1] = -7;
        a.LignesPortes[1] = LignePorte{-7, -7, -7, -7, -7, -7};
        page->cbRegion[1]->setChecked(c.coche);
        page->NbPointsRegions[1] = c.points;
        // All three points are filled whatever the count says, so a push that ignored the count
        // would show up as 5 and 10 in the line.
        page->PointsRegions[1][0] = {5, 6};
        page->PointsRegions[1][1] = {7, 8};
        page->PointsRegions[1][2] = {9, 10};
        page->PotarSensibilite->SetPosition(30);
        page->PousseParametresApercu();
        EXPECT_EQ(Objet().AnalyseCirculation.load(), 1);
        EXPECT_EQ(Objet().DetectionObjets.load(), 0);
        EXPECT_EQ(Objet().DetectionMouvement.load(), 0);
        // The sensitivity is pushed reversed: 100 - 30 = 70. The person size on the next line is
        // the stored threshold, unchanged.
        EXPECT_EQ(a.Sensibilite3, 70);
        EXPECT_EQ(a.TaillePersonne, 100);
        EXPECT_EQ(a.LigneActive[1], c.active);
        EXPECT_EQ(a.TypeLigne[1], c.type);
        EXPECT_EQ(a.LignesPortes[1].x1, c.ligne ? 5 : -7);
        EXPECT_EQ(a.LignesPortes[1].yr, c.ligne ? 10 : -7);
    }
}

TEST_F(PageCirculation, TheSaveSendsItsDoorsToTheAnalysisAndTheOneSidedOptionIsNeverPushed)
{
    Ouvre();
    page->rbComptage->setChecked(true);
    // The copy is taken after the switch to counting, because the switch itself changes the
    // settings; from here on, only the one-sided box could make the bytes differ.
    const ReglagesAnalyse avant = Objet().ZozivezoAnalyse;
    page->cbUnilateral->setChecked(true);
    EXPECT_EQ(std::memcmp(&avant, &Objet().ZozivezoAnalyse, sizeof avant), 0);

    page->PointsRegions[0][0] = {20, 30};
    page->VerifieModifications();
    // Emptied so that the values found after Ok must come from the save. The untouched third point
    // is checked as well (x 50), since the whole line is sent again.
    Objet().ZozivezoAnalyse.LignesPortes[0] = {};
    Ok();
    EXPECT_EQ(Cam(0).ComptageUnilateral(), 1);
    EXPECT_EQ(Cam(0).ModeSensInterdit(), 0);
    EXPECT_EQ(Objet().ZozivezoAnalyse.LignesPortes[0].x1, 20);
    EXPECT_EQ(Objet().ZozivezoAnalyse.LignesPortes[0].y1, 30);
    EXPECT_EQ(Objet().ZozivezoAnalyse.LignesPortes[0].xr, 50);
    EXPECT_EQ(Analyse().RechargeLignes.load(), 1);
}

// The preview analyses the camera the page shows: loading another camera's doors asks the
// analysis to work their lines out again, with no save in between.
TEST_F(PageCirculation, LoadingAnotherCameraAsksForItsDoorLines)
{
    ParametresCamera& autre = Cam(1);
    autre.FixePortesActives(1);
    autre.FixeModeSensInterdit(0);
    PorteUne(autre, {50, 10}, {50, 90}, {80, 50});
    Ouvre();
    // Opening the page may already have asked for a reload, so the flag is cleared to leave only
    // the request made by changing camera.
    Analyse().RechargeLignes = 0;
    page->IdDonnees = IdPtz;
    page->AfficheDonnees();
    EXPECT_EQ(Analyse().RechargeLignes.load(), 1);
    EXPECT_EQ(Objet().ZozivezoAnalyse.SensInterditActif, 0);
    EXPECT_EQ(Objet().ZozivezoAnalyse.LignesPortes[0].x1, 50);
    EXPECT_EQ(Objet().ZozivezoAnalyse.LignesPortes[0].y2, 90);
}

TEST_F(PageCirculation, WitnessesTakeTheThresholdSizeSideBySideOnceTheAnalysedSizeIsKnown)
{
    Ouvre();
    const QSize initiale = page->TemoinSeuil[0]->size();
    // Index 2 stands for three witnesses, so the fourth, TemoinSeuil[3], stays hidden.
    page->ComboNbTemoins->setCurrentIndex(2);
    page->cbTemoin->setChecked(true);
    EXPECT_EQ(page->TemoinSeuil[0]->size(), initiale) << "no analysed size yet";
    EXPECT_TRUE(page->TemoinSeuil[3]->isHidden());

    Analyse().LargeurDetecteur = 320;
    Analyse().HauteurDetecteur = 240;
    // The size has just become known, but nothing tells the page; the handler is called again to
    // work the witnesses out.
    page->cbTemoinClick();
    // The integer divisions are part of the expected result: 3170 / 320 gives 9 and 2410 / 240
    // gives 10, so a threshold of 100 makes a witness of 45 by 50. Exact division would give a
    // width of about 49.
    const QSize attendue(100 * (317 * 10 / 320) / 20, 100 * (241 * 10 / 240) / 20);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(page->TemoinSeuil[std::size_t(k)]->isHidden());
        EXPECT_EQ(page->TemoinSeuil[std::size_t(k)]->size(), attendue);
    }
    for (int k = 1; k < 3; ++k) {
        // QRect::right() is the last column inside the rectangle, so one more is the first column
        // after it: the witnesses touch without overlapping.
        EXPECT_EQ(page->TemoinSeuil[std::size_t(k)]->x(), page->TemoinSeuil[std::size_t(k - 1)]->geometry().right() + 1);
        EXPECT_EQ(page->TemoinSeuil[std::size_t(k)]->y(), page->TemoinSeuil[0]->y());
    }
    ASSERT_TRUE(montre(*page));
    survole(Image(), {150, 120});
    appuie(Image(), {150, 120}, Qt::RightButton);
    relache(Image(), {150, 120}, Qt::RightButton);
    // A right press puts the first witness at the pointer and the others follow beside it. The
    // position is converted because a widget's pos() is relative to its parent, not to the
    // picture.
    EXPECT_EQ(page->TemoinSeuil[0]->pos(), Image().mapTo(page->PanelImage, QPoint(150, 120)));
    EXPECT_EQ(page->TemoinSeuil[1]->x(), page->TemoinSeuil[0]->geometry().right() + 1);
    EXPECT_EQ(page->NbPointsRegions[0], 3) << "a right press traces nothing";
}

TEST_F(PageCirculation, ALabelDoubleClickInCountingModeResetsTheCount)
{
    Cam(0).FixeModeSensInterdit(0);
    Ouvre();
    Etat().TotalPassagesApercu = 12;
    // The text and the counter are both set by hand, so the test sees that the double click resets
    // the two of them and not just the text on display.
    page->LabelDetection->setText("12 passages");
    page->LabelDetection->show();
    ASSERT_TRUE(montre(*page));
    doubleClique(*page->LabelDetection, {5, 5});
    EXPECT_EQ(page->LabelDetection->text(), "0 passages");
    EXPECT_EQ(Etat().TotalPassagesApercu, 0);
}

} // namespace
