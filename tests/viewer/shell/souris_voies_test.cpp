// The pane mouse of the main window on Qt's offscreen platform: the double-click that shows a
// pane alone and gives the mosaic back, full screen, the click on a pane (rights message,
// click-to-centre), the wheel zoom, the zone frame, the zoom drag and the playback marks. Waits
// run on a clock that does not sleep; the timers' handlers are called once their timer runs.
#include <gtest/gtest.h>

#include <QMenu>
#include <QWheelEvent>
#include <cstdio>
#include <new>

#include "fenetre_voies_test.h"
#include "platform/fichier_octets.h"
#include "platform/qt/texte_qt.h"
#include "support/fake_clock.h"
#include "support/scripted_messages.h"
#include "support/souris.h"
#include "viewer/panes/copie_camera.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/shell/voies/popup_voies.h"
#include "viewer/shell/voies/souris_voies.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/voies/vue_voies.h"
#include "viewer/search/dialogues_magneto.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/base/langues.h"
#include "viewer/shell/annexes/repere.h"
#include "libs/store/historique.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace {

using namespace zr8::test;

// Fixture with nine panes and a time that moves when a test moves it. The fake clock is installed
// before the window is built, since the window's threads hold it. Control names count from 1 and
// the tables from 0: Image(3) belongs to TableVoies[2].
class SourisVoies_ : public FenetreVoiesTest {
protected:
    SourisVoies_()
    {
        zr8::setClock(&horloge);
        VoiesEtCameras(9);
        Live().VueAgrandie = 0;
        EtatMosaique& m = Mosaique();
        m.VueAgrandie = m.PleinEcran = m.VueUniqueParEcran = 0;
        f = &FenetreNeufVoies();
        f->TimerNettoie->stop(); // the idle-pane clean-up, 750 ms on, would empty these panes mid-test
        f->Vue->Options.Horloge = &horloge;
    }
    // The window belongs to the base class, which is destroyed after this class's members. Without
    // the reset here, horloge would be gone while the window and its threads still existed.
    ~SourisVoies_() override
    {
        fenetre.reset(); // its threads hold the clock
        zr8::setClock(nullptr);
    }

    QWidget& Controle(const char* racine, int s)
    {
        return *f->ZoneVoies->findChild<QWidget*>(QString("%1%2").arg(racine).arg(s));
    }
    QWidget& Image(int s) { return Controle("Image", s); }
    // delta goes in as the vertical angle, where 120 is one notch of a usual wheel and the sign
    // gives the direction. sendEvent hands the event to the widget straight away, without the
    // event queue.
    void Molette(QWidget& cible, int delta)
    {
        QWheelEvent e(QPointF(5, 5), cible.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, delta), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&cible, &e);
    }
    static std::string Texte(int numero)
    {
        std::string t;
        TexteLangue(numero, t);
        return t;
    }

    FakeClock horloge;
    TLecteurPrincipale* f = nullptr;
};

TEST_F(SourisVoies_, DoubleClicksASecondApartShowThePaneAloneAndGiveTheMosaicBack)
{
    doubleClique(Image(3), {20, 20});
    EXPECT_EQ(Live().VueAgrandie, 1);
    EXPECT_EQ(Live().VoieAgrandie, 2);
    EXPECT_EQ(Controle("Panel", 3).geometry(), f->ZoneVoies->rect());
    EXPECT_TRUE(Controle("Panel", 1).isHidden());

    // Within a second of the first: nothing.
    doubleClique(Image(3), {20, 20});
    EXPECT_EQ(Live().VueAgrandie, 1);

    // The clock stands still between the calls, so the second double-click came 0 ms after the
    // first and was dropped. A full 1000 ms is enough for the third to count.
    horloge.advance(1000);
    doubleClique(Image(3), {20, 20});
    EXPECT_EQ(Live().VueAgrandie, 0);
    EXPECT_FALSE(Controle("Panel", 1).isHidden());
    EXPECT_LT(Controle("Panel", 3).width(), f->ZoneVoies->width() / 2);
}

TEST_F(SourisVoies_, OnAZoomedPaneADoubleClickOnlyGivesTheFullViewBackAndTheNextToggles)
{
    TableVoies[2].ZoomActif = 1;
    Controle("Zoom", 3).show();
    doubleClique(Image(3), {20, 20});
    EXPECT_EQ(TableVoies[2].ZoomActif, 0);
    EXPECT_EQ(TableVoies[2].ZoomRaz, 1);
    EXPECT_TRUE(Controle("Zoom", 3).isHidden());
    EXPECT_EQ(Live().VueAgrandie, 0);
    // Called without moving the clock: the double-click that reset the zoom does not start the
    // one-second wait, so this toggle is accepted at once.
    f->Vue->BasculeVueUnique(2);
    EXPECT_EQ(Live().VueAgrandie, 1);
}

TEST_F(SourisVoies_, NoToggleWhileCyclingOnAPlanOrForTheScreenVariantWithOnePaneOrInPlayback)
{
    struct Cas {
        const char* nom;
        bool cycle, plan, parEcran, unePane, live;
    } cas[] = {
        {"Permuter tt ticked", true, false, false, false, true},
        {"plan pane", false, true, false, false, true},
        {"screen variant, one-pane mosaic", false, false, true, true, true},
        {"screen variant in playback", false, false, true, false, false},
    };
    for (const Cas& c : cas) {
        // 5 is the one-pane mosaic, where the toggle is tried on pane 0; the other cases use
        // mosaic 1 and pane 2.
        ChoisitMosaique(c.unePane ? 5 : 1, 0, 0);
        f->FlagCycle->setChecked(c.cycle);
        TableVoies[2].AffichePlan = c.plan;
        Lecteur().Enregistreur.FixeBasculeQualiteDoubleClic(c.parEcran);
        Lecteur().ModeLive = c.live;
        // Well past the one-second wait between toggles, so a refusal comes from the condition
        // under test and not from the delay.
        horloge.advance(5000);
        f->Vue->BasculeVueUnique(c.unePane ? 0 : 2);
        EXPECT_EQ(Live().VueAgrandie, 0) << c.nom;
        EXPECT_EQ(Mosaique().VueUniqueParEcran, 0) << c.nom;
        EXPECT_EQ(Live().MosaiqueCourante, c.unePane ? 5 : 1) << c.nom;
        f->FlagCycle->setChecked(false);
        TableVoies[2].AffichePlan = 0;
        Lecteur().ModeLive = 1;
    }
}

TEST_F(SourisVoies_, TheScreenVariantShowsTheCameraInTheOnePaneMosaicAndRestoresTheSavedScreen)
{
    Lecteur().Enregistreur.FixeBasculeQualiteDoubleClic(1);
    f->Vue->BasculeVueUnique(2);
    EXPECT_EQ(Mosaique().VueUniqueParEcran, 1);
    EXPECT_EQ(Live().MosaiqueCourante, 5);
    // The camera of pane index 2 is now shown in pane 0, the one pane of mosaic 5. Going back
    // therefore toggles pane 0, not 2, and mosaic 1 returns.
    EXPECT_STREQ(TableVoies[0].NomCamera, "CAM3");
    EXPECT_EQ(TableVoies[0].CleCamera, 103);
    EXPECT_TRUE(f->FlagAutoRemplissage->isChecked());
    EXPECT_EQ(f->EtatSouris.IgnorePtzSuivant, 1);

    horloge.advance(1000);
    f->Vue->BasculeVueUnique(0);
    EXPECT_EQ(Mosaique().VueUniqueParEcran, 0);
    EXPECT_EQ(Live().MosaiqueCourante, 1);
    EXPECT_TRUE(f->TimerNettoie->isActive());
}

// Each site numbers its cameras from 1: the one-pane view takes the camera of the pane's site,
// with that site's recorder, not the first camera of the same key.
TEST_F(SourisVoies_, InMultiSiteModeTheScreenVariantTakesTheCameraOfThePanesSite)
{
    Visu().Mots.ModeMultiSites = 1;
    const auto site = [](int index, const char* nom, const char* adresse, int32_t port) {
        FicheCamera& c = TableCameras[static_cast<std::size_t>(index)];
        std::snprintf(c.NomSite, sizeof c.NomSite, "%s", nom);
        std::snprintf(c.AdresseEnregistreur, sizeof c.AdresseEnregistreur, "%s", adresse);
        c.PortEnregistreur = port;
        // Both sites get key 103, so a search by key alone from the start of the table would stop
        // at camera index 2. The site has to count as well for index 8 to be found.
        c.CleCamera = 103;
    };
    site(2, "NORD", "127.0.0.3", 7003);
    site(8, "SUD", "127.0.0.9", 7009);
    SousVerrouVoie(8, [](FicheVoie& v) { CopieCameraVoie(TableCameras[8], v); });
    Lecteur().Enregistreur.FixeBasculeQualiteDoubleClic(1);
    f->Vue->BasculeVueUnique(8);
    ASSERT_EQ(Mosaique().VueUniqueParEcran, 1);
    SousVerrouVoie(0, [](FicheVoie& v) {
        EXPECT_STREQ(v.NomCamera, "CAM9");
        EXPECT_STREQ(v.NomSite, "SUD");
        EXPECT_STREQ(v.AdresseEnregistreur, "127.0.0.9");
        EXPECT_EQ(v.PortEnregistreur, 7009);
    });
}

TEST_F(SourisVoies_, AResizeWhileAPaneIsEnlargedGivesTheMosaicBack)
{
    f->Vue->BasculeVueUnique(4);
    ASSERT_EQ(Live().VueAgrandie, 1);
    f->resize(1400, 950);
    EXPECT_TRUE(f->Vue->TimerResize->isActive());
    // The handler is called by hand instead of waiting for the timer; the mosaic is expected back
    // once it has run.
    f->Vue->TimerResizeTimer();
    EXPECT_EQ(Live().VueAgrandie, 0);
    EXPECT_FALSE(Controle("Panel", 1).isHidden());
}

TEST_F(SourisVoies_, FullScreenByThePopupItemWithItsCheckMarkAndEscapeLeavesIt)
{
    QAction* item = f->Vue->MenuPleinEcran;
    ASSERT_TRUE(f->Souris->PopupMenu2->actions().contains(item));
    item->trigger();
    EXPECT_EQ(Mosaique().PleinEcran, 1);
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(f->GroupeBoutons->isHidden());
    EXPECT_TRUE(f->GroupeAlarmes->isHidden());
    item->trigger();
    EXPECT_EQ(Mosaique().PleinEcran, 0);
    EXPECT_FALSE(item->isChecked());

    // The same state reached another way: the button's handler, called with the button as sender,
    // opens full screen and Escape closes it. Both ways act on the same PleinEcran value.
    f->BoutonMasquer->OnClick(f->BoutonMasquer);
    EXPECT_EQ(Mosaique().PleinEcran, 1);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(Mosaique().PleinEcran, 0);
    EXPECT_FALSE(f->GroupeBoutons->isHidden());
    EXPECT_EQ(f->GroupeAlarmes->height(), 68);
}

TEST_F(SourisVoies_, AnEnlargedPaneIsEnlargedAgainOverTheFullScreenArea)
{
    f->Vue->BasculeVueUnique(6);
    horloge.advance(1000);
    f->Vue->OuvrePleinEcran();
    EXPECT_EQ(Live().VueAgrandie, 1);
    EXPECT_EQ(Live().VoieAgrandie, 6);
    EXPECT_EQ(Controle("Panel", 7).geometry(), f->ZoneVoies->rect());
}

TEST_F(SourisVoies_, TheNineItemsOfThePanePopupInOrder)
{
    QStringList noms;
    for (QAction* a : f->Souris->PopupMenu2->actions())
        noms << a->objectName();
    EXPECT_EQ(noms, QStringList({"MenuChoixCamera", "MenuZoom", "MenuQualitOptimale", "Accsmagnto1", "MenuPleinEcran",
                                 "MenuParler", "MenuCarteSD", "Claviervirtuel1", "Aide1"}));
    // Set before the right click, because the menu item for the card is checked for the pane that
    // this click selects.
    TableVoies[2].CarteSD = 1;
    appuie(Image(3), {10, 10}, Qt::RightButton);
    relache(Image(3), {10, 10}, Qt::RightButton);
    EXPECT_EQ(PositionMagneto().VoieSelectionnee, 2);
    EXPECT_TRUE(f->findChild<QAction*>("MenuCarteSD")->isEnabled());
    EXPECT_EQ(f->findChild<QAction*>("MenuQualitOptimale")->text(), zr8::versQString(Texte(161)));
    f->Souris->PopupMenu2->hide();
}

TEST_F(SourisVoies_, AClickWithoutThePtzRightShowsText167AndSilencesOnlyTheNextRightsTest)
{
    ScriptedMessages messages;
    Droits().AccesLibre = 0; // nobody logged on: no camera-right row matches
    clique(Image(3), {30, 30});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].numeroMessage, 167);
    EXPECT_EQ(PositionMagneto().VoieSelectionnee, 2);
    EXPECT_FALSE(f->Vue->TimerPtz->isActive());
    // The click has already shown its message, and the next rights test stays silent though it
    // still refuses. That silence is used up by one call, so the message count goes 1, 1, 2.
    EXPECT_FALSE(AutoriseAction());
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(AutoriseAction());
    EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(SourisVoies_, AClickOnAPtzPaneAsksOneCentringAndJournalsIt)
{
    TableVoies[4].PtzAutorise = 1;
    Lecteur().Enregistreur.FixeJournalPtz(1);
    survole(Image(5), {40, 30});
    clique(Image(5), {40, 30});
    EXPECT_FALSE(f->EtatSouris.CadreZoneEnCours); // a left press on a PTZ pane draws no frame
    ASSERT_TRUE(f->Vue->TimerPtz->isActive());
    // The request is read after the timer's handler has run, called here by hand. It holds the
    // clicked point together with the size of the image, so 40 and 30 can be placed in relation to
    // the pane.
    f->Souris->TimerPtzTimer();
    const FicheVoie& v = TableVoies[4];
    EXPECT_EQ(v.DemandePtz, 1);
    EXPECT_EQ(v.PtzX, 40);
    EXPECT_EQ(v.PtzY, 30);
    EXPECT_EQ(v.PtzW, Image(5).width());
    EXPECT_EQ(v.PtzH, Image(5).height());
    const std::string journal = zr8::readFileBytes(racine / "DONNEES" / "historique.txt").value_or("");
    EXPECT_NE(journal.find("Commande PTZ"), std::string::npos);
    EXPECT_NE(journal.find("CAM5"), std::string::npos);

    // After a double-click on the video panel the next tick does nothing.
    TableVoies[4].DemandePtz = 0;
    f->Vue->DoubleClicPanneau(4);
    f->Souris->TimerPtzTimer();
    EXPECT_EQ(TableVoies[4].DemandePtz, 0);
    EXPECT_EQ(f->EtatSouris.IgnorePtzSuivant, 0);
}

TEST_F(SourisVoies_, TwoWheelNotchesWithin400MsGiveOneStepTheFirstNotchsWay)
{
    TableVoies[4].PtzAutorise = 1;
    FixeVoieSelectionnee(4);
    // Two opposite notches with no time between them: the first sets the direction, the second
    // falls within the 400 ms and adds nothing, so one zoom-in request remains and no zoom-out.
    Molette(Image(2), 120); // over another pane: acts on the selected one
    Molette(Image(2), -120);
    EXPECT_EQ(TableVoies[4].DemandeZoomPlus, 1);
    EXPECT_EQ(TableVoies[4].DemandeZoomMoins, 0);
    EXPECT_EQ(f->EtatSouris.ZoomJoystickSens.load(), 0);

    // The joystick's step goes through TimerZoom.
    f->Souris->TimerZoomTimer();
    TableVoies[4].DemandeZoomPlus = 0;
    // The joystick gives a direction and a request; the handler turns them into one zoom step on
    // the selected pane and puts the request back to 0.
    f->EtatSouris.ZoomJoystickSens = 1;
    f->EtatSouris.DemandeZoomJoystick = 1;
    f->Souris->TimerZoomTimer();
    EXPECT_EQ(TableVoies[4].DemandeZoomPlus, 1);
    EXPECT_EQ(f->EtatSouris.DemandeZoomJoystick.load(), 0);
}

TEST_F(SourisVoies_, TheWheelDoesNothingOnAFixedCameraOrWithoutTheRight)
{
    FixeVoieSelectionnee(4);
    Molette(Image(5), 120); // fixed camera
    f->Souris->TimerZoomTimer();
    TableVoies[4].PtzAutorise = 1;
    Droits().AccesLibre = 0;
    ScriptedMessages messages;
    Molette(Image(5), 120);
    EXPECT_EQ(TableVoies[4].DemandeZoomPlus, 0);
    // A refused wheel turn stays silent, unlike a refused click, which shows text 167.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SourisVoies_, AFrameShowsTheZoneDialogOverItClampedAndWithTheSearchWhenScheduled)
{
    TDRectangle& dialogue = f->Souris->Rectangle();
    QWidget& boite = Controle("Panel", 1);
    appuie(Image(1), {10, 10});
    ASSERT_EQ(f->EtatSouris.CadreZoneEnCours, 1);
    // From 10, 10 to 18, 18 the frame is 8 x 8, too small for the dialog; to 80, 60 it is 70 x 50
    // and the dialog covers it exactly. The search button follows PlanningDefini, which is set
    // before the move that opens the dialog.
    survole(Image(1), {18, 18});
    ASSERT_EQ(f->EtatSouris.SourisX, 18);
    EXPECT_TRUE(dialogue.isHidden()); // 8 x 8
    TableVoies[0].PlanningDefini = 1;
    survole(Image(1), {80, 60});
    ASSERT_EQ(f->EtatSouris.SourisX, 80);
    EXPECT_EQ(f->EtatSouris.CadreFin - f->EtatSouris.CadreDebut, QPoint(70, 50));
    EXPECT_FALSE(dialogue.isHidden());
    EXPECT_EQ(dialogue.size(), QSize(70, 50));
    EXPECT_EQ(dialogue.pos(), Image(1).mapToGlobal(QPoint(10, 10)));
    EXPECT_FALSE(dialogue.BoutonRecherche->isHidden());
    EXPECT_EQ(dialogue.Titre->text(), zr8::versQString(Texte(163)));

    TableVoies[0].PlanningDefini = 0;
    f->EtatSouris.AnnuleCadreZone = 0;
    // The release lies 40 to the right of the panel and 30 below it. Both coordinates are brought
    // back to the panel's width and height, and CadreFin adds the panel's position, as it is
    // measured in the surface around the panels.
    const int x = boite.width() + 40, y = boite.height() + 30;
    f->Souris->RelachementSourisVoie(0, x, y);
    EXPECT_EQ(f->EtatSouris.CadreZoneTermine, 1);
    EXPECT_EQ(f->EtatSouris.RelacheX, boite.width());
    EXPECT_EQ(f->EtatSouris.RelacheY, boite.height());
    EXPECT_EQ(f->EtatSouris.CadreFin, boite.pos() + QPoint(boite.width(), boite.height()));
    EXPECT_TRUE(dialogue.BoutonRecherche->isHidden());
    EXPECT_EQ(dialogue.Titre->text(), zr8::versQString(Texte(164)));
    dialogue.hide();
}

TEST_F(SourisVoies_, ADoubleClickDropsTheFrameOfItsFirstPress)
{
    doubleClique(Image(3), {10, 10});
    ASSERT_EQ(Live().VueAgrandie, 1);
    // From 10, 10 this move would span 80 x 80, enough for the zone dialog, so a frame left over
    // from the first press would show itself.
    survole(Image(3), {90, 90});
    EXPECT_EQ(f->EtatSouris.CadreZoneEnCours, 0);
    EXPECT_TRUE(f->Souris->Rectangle().isHidden());
}

TEST_F(SourisVoies_, AZoomDragPansAgainstThePointerAndStopsAtTheRightEdge)
{
    FicheVoie& v = TableVoies[2];
    v.ZoomActif = 1;
    // The view is 50 wide, so its left edge can go no further than 50 if the right one is to stay
    // within 100. Starting from 49, pointer moves of 20 to the left push it right, and it stands
    // at 50 after three steps.
    v.ZoomX = 49;
    v.ZoomLargeur = 50;
    v.ZoomHauteur = 50;
    appuie(Image(3), {100, 50});
    EXPECT_EQ(f->EtatSouris.GlisserZoom, 1);
    for (int pas = 1; pas <= 3; ++pas) {
        survole(Image(3), {100 - 20 * pas, 50});
        ASSERT_TRUE(f->Souris->TimerMoveZoom->isActive());
        f->Souris->TimerMoveZoomTimer();
    }
    EXPECT_EQ(v.ZoomX, 50);
    EXPECT_EQ(v.ZoomApplique, 0);
    relache(Image(3), {40, 50});
    EXPECT_EQ(f->EtatSouris.GlisserZoom, 0);
}

// Fixture for the marks: ten of them, handed to the window through its options as plain pointers
// while the fixture owns them. Playback is the starting mode because marks are refused in live
// mode.
class Reperes_ : public SourisVoies_ {
protected:
    Reperes_()
    {
        for (int n = 1; n <= 10; ++n)
            reperes.push_back(std::make_unique<TDRepere>(n));
        f->Souris->Options.Reperes = [this] {
            std::vector<TDRepere*> r;
            for (auto& p : reperes)
                r.push_back(p.get());
            return r;
        };
        Lecteur().ModeLive = 0;
    }
    int Visibles() const
    {
        int n = 0;
        for (const auto& r : reperes)
            n += r->isVisible();
        return n;
    }
    void Trait(QPoint de, QPoint a)
    {
        // No move is sent between press and release: the mark is laid from the two end points, so
        // 10, 10 to 50, 40 gives a size of 40 x 30.
        appuie(Image(1), de);
        relache(Image(1), a);
    }
    std::vector<std::unique_ptr<TDRepere>> reperes;
};

TEST_F(Reperes_, DragsOnPaneOneLayChainedMarksInPlaybackAtMostTen)
{
    f->FlagDessinerReperageNoir->click();
    Trait({10, 10}, {50, 40});
    ASSERT_EQ(Visibles(), 1);
    EXPECT_EQ(reperes[0]->Couleur, QColor(Qt::black));
    EXPECT_FALSE(reperes[0]->Sens);
    EXPECT_EQ(reperes[0]->geometry(), QRect(Image(1).mapToGlobal(QPoint(10, 10)), QSize(40, 30)));
    EXPECT_EQ(f->EtatSouris.CadreZoneEnCours, 0); // the press went to the mark only
    // A chained mark needs one new point, hence the two coordinates. These nine and the one drawn
    // with the mouse use up the ten marks, so the next call returns false.
    for (int n = 2; n <= 10; ++n)
        EXPECT_TRUE(f->Souris->PoseRepere(10 * n, 5 * n));
    EXPECT_EQ(Visibles(), 10);
    EXPECT_FALSE(f->Souris->PoseRepere(5, 5));
    f->BoutonToutEffacer->OnClick(f->BoutonToutEffacer);
    EXPECT_EQ(Visibles(), 0);
}

TEST_F(Reperes_, NoMarkInLiveModeOrWithoutADrawingBoxAndOneBoxAtATime)
{
    EXPECT_FALSE(f->Souris->PoseRepere(50, 50));
    f->FlagDessinerReperageBlanc->click();
    Lecteur().ModeLive = 1;
    EXPECT_FALSE(f->Souris->PoseRepere(50, 50));
    Lecteur().ModeLive = 0;
    // The same call that was refused in live mode succeeds once playback is back, so the mode
    // alone was the cause.
    EXPECT_TRUE(f->Souris->PoseRepere(50, 50));
    EXPECT_EQ(reperes[0]->Couleur, QColor(Qt::white));
    f->FlagDessinerReperageNoir->click();
    EXPECT_TRUE(f->FlagDessinerReperageNoir->isChecked());
    EXPECT_FALSE(f->FlagDessinerReperageBlanc->isChecked());
}

} // namespace
