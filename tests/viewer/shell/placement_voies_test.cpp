// Pane placement on the main window on Qt's offscreen platform: the armed tree item placed by a
// release, the pane emptied by a release left of it, the plan controls, the idle-pane clean-up,
// the clock's plan and fault work, the drops and the real-size box. Waits run on a clock that
// does not sleep; timers' handlers are called directly.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <chrono>
#include <thread>
#include <cstdio>
#include <cstring>
#include <new>

#include "fenetre_voies_test.h"
#include "support/fake_clock.h"
#include "support/souris.h"
#include "viewer/live/commande_sortie.h"
#include "viewer/panes/etat_live.h"
#include "viewer/shell/voies/horloge_voies.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/shell/voies/placement_voies.h"
#include "viewer/panes/plan_voie.h"
#include "viewer/panes/selection.h"
#include "viewer/shell/voies/souris_voies.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_plans.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/live/voies_alarmes.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/voies/vue_voies.h"
#include "viewer/shell/alarmes/alarmes_peripheriques.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace {

using namespace zr8::test;

// Runs pane placement on a real window with nine panes and nine cameras, driven by a fake clock.
// The tests arm a tree item by writing the global selection indexes, then call the mouse,
// placement or clock object directly and read the result back from the pane table, the plan
// controls and the widgets. Those tables and indexes are global, so the constructor resets the
// selections before it builds the window. Timer handlers are called by hand, which is why many
// checks look at whether a timer is active and then run its work themselves.
class Placement_ : public FenetreVoiesTest {
protected:
    Placement_()
    {
        zr8::setClock(&horloge);
        VoiesEtCameras(9);
        NombrePlans = 0;
        // Minus one means nothing armed or shown; 0 would be the first entry of a table, so it
        // cannot stand for "none".
        PlanAffiche = CameraSelectionnee = PlanSelectionne = IconeSelectionnee = -1;
        EntreesSortiesVisu() = {};
        f = &FenetreNeufVoies();
        f->Vue->Options.Horloge = &horloge;
        // A pointer position inside the pane, so that releases place the armed item; a negative
        // SourisX is what the emptying test uses.
        f->EtatSouris.SourisX = 10;
    }
    ~Placement_() override
    {
        // The output hook may still hold a lambda that captured a test's locals by reference.
        // Those locals are gone once the test body has returned, so the hook is cleared before the
        // window is taken down.
        CommandeSortieFenetre() = nullptr;
        fenetre.reset(); // its threads hold the clock
        zr8::setClock(nullptr);
    }

    // Control names count panes from 1 while the tables count from 0: "Image1" belongs to
    // TableVoies[0]. ImageVoie dereferences the result, so the control must exist.
    QWidget* Controle(const char* nom, int s) { return f->ZoneVoies->findChild<QWidget*>(QString("%1%2").arg(nom).arg(s)); }
    TImageVoie& ImageVoie(int s) { return *static_cast<TImageVoie*>(Controle("Image", s)); }

    // Plan 0 "Hall" with its picture, `icones` camera icons (CAM7 first), `boutons` buttons with
    // a picture, 2 outputs and 2 indicators.
    FichePlan& PlanHall(int icones, int boutons)
    {
        const std::filesystem::path donnees = racine / "DONNEES";
        Image(donnees / "PLANS" / "hall.png", {200, 100}, Qt::green);
        Image(donnees / "BOUTONS" / "b.png", {8, 8}, Qt::blue);
        NombrePlans = 1;
        FichePlan& p = TablePlans[0];
        p = FichePlan{};
        std::strcpy(p.NomPlan, "Hall");
        std::snprintf(p.ImagePlan, sizeof p.ImagePlan, "%s", (donnees / "PLANS" / "hall.png").c_str());
        p.NombreIcones = icones;
        // All the slots are filled, whatever the count asked for, and with the same camera and
        // position. NombreIcones alone tells how many are in use, and any icon index leads to
        // CAM7.
        for (int k = 0; k < MaxIconesPlan; ++k) {
            p.Icones[k] = TableCameras[6];
            p.IconeX[k] = 10;
            p.IconeY[k] = 50;
        }
        p.NombreBoutons = boutons;
        for (int k = 0; k < MaxBoutonsPlan; ++k)
            std::strcpy(p.Boutons[k].TexteBouton, "b.png");
        p.NombreCommandes = p.NombreIndicateurs = 2;
        // Indicator 1 answers to device 5, input 2; indicator 0 keeps its zero values. The clock
        // test queues an event with exactly this pair.
        p.Indicateurs[1].IdPeripherique = 5;
        p.Indicateurs[1].NumeroEntree = 2;
        CommandePlan& sortie = p.Commandes[0];
        std::strcpy(sortie.NomReseau, "NET1");
        sortie.TypePeripherique = 4;
        sortie.CleCameraPeripherique = 103;
        sortie.NumeroSortie = 3;
        sortie.DureeImpulsion = 5;
        return p;
    }

    FakeClock horloge;
    TLecteurPrincipale* f = nullptr;
};

TEST_F(Placement_, NothingArmedChangesOnlyTheDisplaySlotAndAnIndexPastItsTableStaysArmed)
{
    // A wrong slot is stored first, so the 1 read back can only come from the release, which
    // writes the pane's own index.
    SousVerrouVoie(1, [](FicheVoie& v) { v.EmplacementAffichage = 5; });
    f->Souris->RelachementSourisVoie(1, 10, 10);
    EXPECT_EQ(TableVoies[1].EmplacementAffichage, 1);
    EXPECT_STREQ(TableVoies[1].NomCamera, "CAM2");

    CameraSelectionnee = 9; // past the 9 cameras
    f->Souris->RelachementSourisVoie(1, 10, 10);
    EXPECT_STREQ(TableVoies[1].NomCamera, "CAM2");
    EXPECT_EQ(CameraSelectionnee, 9);
}

TEST_F(Placement_, ACameraArmedInTheTreeGoesToThePaneAndDisarms)
{
    CameraSelectionnee = 4;
    // Ticked beforehand, so the check below shows that placing a camera unticks it.
    f->CaseTailleReelle->setChecked(true);
    f->Souris->RelachementSourisVoie(1, 10, 10);
    EXPECT_STREQ(TableVoies[1].NomCamera, "CAM5");
    EXPECT_EQ(TableVoies[1].CleCamera, 105);
    EXPECT_EQ(TableVoies[1].VoieActive, 1);
    EXPECT_EQ(CameraSelectionnee, -1);
    EXPECT_FALSE(f->CaseTailleReelle->isChecked());
    EXPECT_TRUE(f->TimerInitTaille->isActive());
}

TEST_F(Placement_, APaneUnderDigitalZoomIsNotPlaced)
{
    TableVoies[1].ZoomActif = 1;
    CameraSelectionnee = 4;
    f->Souris->RelachementSourisVoie(1, 10, 10);
    EXPECT_STREQ(TableVoies[1].NomCamera, "CAM2");
    // The refused camera remains armed, so the selection is not lost by a release on a zoomed
    // pane.
    EXPECT_EQ(CameraSelectionnee, 4);
}

TEST_F(Placement_, APlanArmedWithACameraAndAnIconPlacesThePlanWithItsCappedControls)
{
    // Both counts exceed what a pane shows: 20 icons come out as 16 and 60 buttons as 50. The last
    // permitted slots, 15 and 49, must therefore hold a control.
    PlanHall(20, 60);
    PlanSelectionne = 0;
    // With all three selections armed at once the plan wins: the pane takes the name "Hall" and
    // key -1 instead of CAM5, and the camera and icon are disarmed along with the plan.
    CameraSelectionnee = 4;
    IconeSelectionnee = 0;
    f->Souris->RelachementSourisVoie(0, 10, 10);
    EXPECT_EQ(TableVoies[0].AffichePlan, 1);
    EXPECT_STREQ(TableVoies[0].NomCamera, "Hall");
    EXPECT_EQ(TableVoies[0].CleCamera, -1);
    // Still set although the picture is already displayed; the clean-up timer started by the
    // placement is what clears it.
    EXPECT_EQ(TableVoies[0].PlanACharger, 1);
    EXPECT_EQ(PlanAffiche, 0);
    EXPECT_EQ(ImageVoie(1).Picture().size(), QSize(200, 100));
    EXPECT_TRUE(Controle("Titre", 1)->isHidden());
    ControlesPlan& c = f->Placement->Controles();
    EXPECT_EQ(PlanVoie().NombreIconesAffichees, 16);
    EXPECT_EQ(PlanVoie().NombreBoutonsAffiches, 50);
    EXPECT_NE(c.ImagesIcones[15], nullptr);
    EXPECT_NE(c.ImagesBoutons[49], nullptr);
    EXPECT_EQ(c.ImagesBoutons[3]->property("Tag").toInt(), 3);
    EXPECT_NE(c.ImagesCommandes[1], nullptr) << "open access shows the outputs";
    EXPECT_EQ(CameraSelectionnee, -1);
    EXPECT_EQ(PlanSelectionne, -1);
    EXPECT_EQ(IconeSelectionnee, -1);
    EXPECT_TRUE(f->TimerNettoie->isActive());

    // Positions over the picture, labels beside their controls: next to them, never over them.
    const TImageVoie& image = ImageVoie(1);
    QLabel* icone = c.ImagesIcones[0];
    // Plan coordinates are percentages of the picture control, shifted by its origin. With a
    // control of 300 by 200 at (4, 20), the icon at 10, 50 lands on (34, 120).
    EXPECT_EQ(icone->pos(), QPoint(10 * image.width() / 100 + image.x(), 50 * image.height() / 100 + image.y()));
    QLabel* sortie = c.ImagesCommandes[0];
    QLabel* libelle = c.LibellesCommandes[0];
    const QRect l = libelle->geometry();
    EXPECT_FALSE(l.intersects(sortie->geometry()));
    // The output's rectangle is grown by the label's size plus 3 pixels on each side. Together
    // with the check for no overlap, this holds the label within 3 pixels of its output on
    // whichever side it was put.
    EXPECT_TRUE(sortie->geometry().adjusted(-3 - l.width(), -3 - l.height(), 3 + l.width(), 3 + l.height()).contains(l));

    // A camera of the plan then placed on pane 3 through its icon.
    IconeSelectionnee = 0;
    // The icon index is looked up in the plan on display, so this works although the plan itself
    // was disarmed by the first release.
    f->Souris->RelachementSourisVoie(2, 10, 10);
    EXPECT_STREQ(TableVoies[2].NomCamera, "CAM7");
    EXPECT_EQ(TableVoies[2].AffichePlan, 0);
}

TEST_F(Placement_, HiddenCommandsHideOnlyTheOutputsAndButtonPicturesStayInsideBoutons)
{
    FichePlan& p = PlanHall(3, 2);
    std::strcpy(p.Boutons[1].TexteBouton, "..");
    Image(racine / "b.png", {8, 8}, Qt::red);
    std::strcpy(p.Boutons[0].TexteBouton, "../b.png");
    // Open access would show the outputs whatever the user record says, so it is turned off and a
    // user is identified before the hiding right is set.
    Droits().AccesLibre = 0;
    Droits().UtilisateurIdentifie = 1;
    Droits().FicheUtilisateur.FixeMasquerCommandes(1);
    ASSERT_TRUE(f->Placement->AfficherPlan(0, 0));
    ControlesPlan& c = f->Placement->Controles();
    EXPECT_EQ(PlanVoie().NombreCommandesAffichees, 0);
    EXPECT_EQ(c.ImagesCommandes[0], nullptr);
    EXPECT_NE(c.ImagesIndicateurs[1], nullptr);
    EXPECT_NE(c.ImagesIcones[2], nullptr);
    EXPECT_EQ(c.ImagesBoutons[0], nullptr);
    EXPECT_EQ(c.ImagesBoutons[1], nullptr);
}

TEST_F(Placement_, AReleaseAfterThePointerLeftThePaneToTheLeftEmptiesIt)
{
    for (bool cadre : {false, true}) {
        // The mosaic is chosen again on each pass because the previous pass leaves pane 3 emptied.
        ChoisitMosaique(1, 0, 0);
        f->EtatSouris.CadreZoneEnCours = cadre;
        f->EtatSouris.SourisX = -3;
        // The rights are raised and the list flag lowered first, so the values checked below must
        // come from the emptying itself.
        TableVoies[3].PtzAutorise = TableVoies[3].SonAutorise = 1;
        Mosaique().ListeVoiesPtzChangee = 0;
        f->Souris->RelachementSourisVoie(3, -3, 10);
        const FicheVoie& v = TableVoies[3];
        EXPECT_STREQ(v.NomCamera, "") << cadre;
        EXPECT_EQ(v.CleCamera, -1) << cadre;
        EXPECT_EQ(v.PtzAutorise, 0) << cadre;
        EXPECT_EQ(v.SonAutorise, 0) << cadre;
        EXPECT_EQ(v.VoieActive, 0) << cadre;
        EXPECT_EQ(v.ArretLecture, 1) << cadre;
        EXPECT_EQ(v.EmplacementAffichage, -1) << cadre;
        EXPECT_EQ(v.NumeroCamera, -1) << cadre;
        EXPECT_EQ(Mosaique().ListeVoiesPtzChangee, 1) << cadre;
        EXPECT_TRUE(f->TimerNettoie->isActive()) << cadre;
        EXPECT_FALSE(ImageVoie(4).isHidden()) << cadre;
    }
    // In playback the joystick list is left alone.
    Lecteur().ModeLive = 0;
    Mosaique().ListeVoiesPtzChangee = 0;
    f->Placement->VideVoie(2);
    EXPECT_EQ(Mosaique().ListeVoiesPtzChangee, 0);
}

TEST_F(Placement_, TheCleanUpEmptiesLiveCameraPanesWhenNobodyIsLoggedOnAndKeepsPlanPanes)
{
    PlanHall(1, 0);
    ASSERT_TRUE(f->Placement->AfficherPlan(0, 1));
    // AfficherPlan was called without a mouse release, so the test fills in the pane's record
    // itself, including the pending flag that makes the clean-up load the picture.
    SousVerrouVoie(1, [](FicheVoie& v) {
        v.AffichePlan = 1;
        std::strcpy(v.NomCamera, "Hall");
        std::snprintf(v.ImagePlan, sizeof v.ImagePlan, "%s", TablePlans[0].ImagePlan);
        v.PlanACharger = 1;
    });
    // A null picture here means the 200 by 100 size found later can only come from the reload.
    ImageVoie(2).SetPicture(QImage());
    Droits().AccesLibre = 0;
    TableVoies[0].PtzAutorise = TableVoies[0].AlarmeMaintenue = 1;
    // Started by hand so that finding it inactive shows the handler stops its own timer.
    f->TimerNettoie->start();
    f->Placement->TimerNettoieTimer();
    EXPECT_FALSE(f->TimerNettoie->isActive());
    EXPECT_STREQ(TableVoies[0].NomCamera, "");
    EXPECT_EQ(TableVoies[0].PtzAutorise, 0);
    EXPECT_STREQ(TableVoies[1].NomCamera, "Hall");
    EXPECT_EQ(TableVoies[1].AffichePlan, 1);
    EXPECT_EQ(TableVoies[1].PlanACharger, 0);
    EXPECT_EQ(ImageVoie(2).Picture().size(), QSize(200, 100)) << "the pending plan picture is reloaded";

    // Playback: names kept, the PTZ right and held alarm cleared.
    Lecteur().ModeLive = 0;
    // The live clean-up above emptied the camera panes, so this one is named again before the
    // playback pass.
    SousVerrouVoie(4, [](FicheVoie& v) {
        std::strcpy(v.NomCamera, "CAM5");
        v.PtzAutorise = v.AlarmeMaintenue = 1;
    });
    f->Placement->TimerNettoieTimer();
    EXPECT_STREQ(TableVoies[4].NomCamera, "CAM5");
    EXPECT_EQ(TableVoies[4].PtzAutorise, 0);
    EXPECT_EQ(TableVoies[4].AlarmeMaintenue, 0);
}

TEST_F(Placement_, APendingPlanPictureReloadedOnTheRecordersMonitorBroadcastsOneRequest)
{
    zr8::bus::Options options;
    options.folder = racine / "run" / "bus";
    zr8::bus::Bus ecoute({}, options);
    const zr8::bus::MessageId demande = ecoute.registerName("QuelvoZr8WM_DEMANDE_CG");
    ASSERT_TRUE(ecoute.openEndpoint());
    PlanHall(1, 0);
    // Sets the pending flag again before a clean-up, since a clean-up that reloads the picture
    // clears it.
    const auto enAttente = [] {
        SousVerrouVoie(1, [](FicheVoie& v) {
            v.AffichePlan = 1;
            v.VoieActive = 0;
            std::snprintf(v.ImagePlan, sizeof v.ImagePlan, "%s", TablePlans[0].ImagePlan);
            v.PlanACharger = 1;
        });
    };
    // Sleeps in real time, unlike the other waits: 50 rounds of 2 ms last at least 100 ms, 250 at
    // least half a second. It runs through all its rounds instead of stopping at the first match,
    // so a second broadcast would be counted too.
    const auto recues = [&](int attentes) {
        int n = 0;
        for (int i = 0; i < attentes; ++i) {
            while (auto m = ecoute.take())
                n += m->id == demande && m->wParam == 0 && m->lParam == 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return n;
    };
    enAttente();
    f->Placement->TimerNettoieTimer();
    EXPECT_EQ(recues(50), 0) << "not the recorder's own monitor";

    Visu().Mots.MonitoringLocal = 1;
    enAttente();
    f->Placement->TimerNettoieTimer();
    f->Placement->TimerNettoieTimer(); // nothing pending any more
    EXPECT_EQ(recues(250), 1);
    EXPECT_EQ(TableVoies[1].PlanACharger, 0);
}

TEST_F(Placement_, TheClockDrawsIndicatorsFromMatchingEventsAndEndsPulses)
{
    FichePlan& p = PlanHall(1, 0);
    // The size of 6 by 6 serves as a mark: an indicator whose pixmap has that size has taken the
    // "on" model.
    f->ModeleEtorON->setPixmap(QPixmap::fromImage(QImage(6, 6, QImage::Format_RGB32)));
    ASSERT_TRUE(f->Placement->AfficherPlan(0, 0));
    auto& file = EntreesSortiesVisu().EtatsEntreesSorties;
    // Events are device, input, state. The second matches indicator 1 and is consumed; the first
    // matches no indicator and remains.
    file = {{9, 2, 1}, {5, 2, 1}};
    // The pulse started at second 1000 and lasts 5. It ends when the elapsed time exceeds the
    // duration: 3 at 1003 and 5 at 1005 leave it on, 6 at 1006 sends state 0 to output 3.
    p.Commandes[0].ImpulsionEnCours = 1;
    p.Commandes[0].DebutImpulsion = 1000;
    std::vector<std::array<int, 3>> commandes;
    CommandeSortieFenetre() = [&](const char* nom, int numero, int etat, int, int cle) {
        EXPECT_STREQ(nom, "NET1");
        commandes.push_back({numero, etat, cle});
    };
    f->Horloge->Options.Maintenant = [] { return int64_t{1003}; };
    f->Horloge->TimerHorlogeTimer();
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(file[0].Peripherique, 9) << "an event for a device not on the plan stays queued";
    EXPECT_EQ(f->Placement->Controles().ImagesIndicateurs[1]->pixmap().size(), QSize(6, 6));
    EXPECT_TRUE(commandes.empty()) << "three seconds of a five-second pulse";
    f->Horloge->Options.Maintenant = [] { return int64_t{1005}; };
    f->Horloge->TimerHorlogeTimer();
    EXPECT_TRUE(commandes.empty()) << "exactly the duration: not yet over";
    EXPECT_TRUE(f->TimerHorloge->isActive());

    f->Horloge->Options.Maintenant = [] { return int64_t{1006}; };
    f->Horloge->TimerHorlogeTimer();
    ASSERT_EQ(commandes.size(), 1u);
    EXPECT_EQ(commandes[0], (std::array<int, 3>{3, 0, 103}));
    EXPECT_EQ(p.Commandes[0].ImpulsionEnCours, 0);
}

TEST_F(Placement_, FaultyPanesShowTheirFaultPictureOrTheDrawnText)
{
    // The two panes differ in NumeroCamera alone: 1 gets a fault picture, while -1 means no camera
    // and leaves the picture untouched.
    SousVerrouVoie(0, [](FicheVoie& v) { v.VoieActive = 1; v.CameraEnDefaut = 1; v.NumeroCamera = 1; });
    SousVerrouVoie(1, [](FicheVoie& v) { v.VoieActive = 1; v.CameraEnDefaut = 1; v.NumeroCamera = -1; });
    QImage avant(30, 30, QImage::Format_RGB32);
    avant.fill(Qt::cyan);
    ImageVoie(2).SetPicture(avant);
    f->Horloge->TimerHorlogeTimer();
    EXPECT_EQ(ImageVoie(2).Picture(), avant) << "no camera: the picture stays";
    // Without Skins/defaut.jpg the text is drawn in red over white.
    const QImage texte = ImageVoie(1).Picture();
    ASSERT_FALSE(texte.isNull());
    // One pure red pixel within the area is enough, so the check does not depend on the font or on
    // the exact shape of the letters.
    bool rouge = false;
    for (int y = 10; y < 30 && !rouge; ++y)
        for (int x = 10; x < 80 && !rouge; ++x)
            rouge = texte.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_TRUE(rouge);

    // The file appears between two ticks and is used at the next one, so the earlier lack of it is
    // not remembered.
    Image(racine / "Skins" / "defaut.jpg", {40, 20}, Qt::white);
    f->Horloge->TimerHorlogeTimer();
    EXPECT_EQ(ImageVoie(1).Picture().size(), QSize(40, 20));
}

TEST_F(Placement_, ATickDuringTheComparisonSkipsItsWorkAndLeavesTheTimerOn)
{
    // The same state that draws a fault picture in the test above; the picture remaining null is
    // thus due to the open comparison.
    SousVerrouVoie(0, [](FicheVoie& v) { v.VoieActive = 1; v.CameraEnDefaut = 1; v.NumeroCamera = 1; });
    ImageVoie(1).SetPicture(QImage());
    f->Horloge->Options.ComparaisonOuverte = [] { return true; };
    f->Horloge->TimerHorlogeTimer();
    EXPECT_TRUE(ImageVoie(1).Picture().isNull());
    EXPECT_TRUE(f->TimerHorloge->isActive());
}

TEST_F(Placement_, DropsOfPlanIconsAndOfTheThumbnail)
{
    PlanHall(2, 0);
    ASSERT_TRUE(f->Placement->AfficherPlan(0, 0));
    SousVerrouVoie(0, [](FicheVoie& v) { v.AffichePlan = 1; });
    IconeSelectionnee = 1;
    // DeposeCamera starts a timer and the handler does the placing, so both steps are needed
    // before the pane changes. A drop on the plan's own pane changes nothing and keeps the icon
    // armed.
    f->Placement->DeposeCamera(0); // on the plan's own pane
    EXPECT_TRUE(f->Placement->TimerDeposeCamera->isActive());
    f->Placement->TimerDeposeCameraTimer();
    EXPECT_EQ(TableVoies[0].AffichePlan, 1);
    EXPECT_EQ(IconeSelectionnee, 1);
    f->Placement->DeposeCamera(3);
    f->Placement->TimerDeposeCameraTimer();
    EXPECT_STREQ(TableVoies[3].NomCamera, "CAM7");
    EXPECT_EQ(IconeSelectionnee, -1);

    // The thumbnail: outside every panel nothing; over pane 6 it fills pane 6.
    CameraSelectionnee = 8;
    DeposeSurVoie(1, 1);
    EXPECT_EQ(CameraSelectionnee, 8);
    QWidget* panneau = Controle("Panel", 6);
    const QPoint centre = panneau->mapToGlobal(panneau->rect().center());
    // With an offset of zero, mixing up window and picture-area coordinates would go unnoticed; a
    // positive one makes the drop below a real check of the conversion.
    ASSERT_GT(panneau->mapTo(f, QPoint(0, 0)).y(), 0) << "the picture area starts below the window's top";
    DeposeSurVoie(static_cast<uint32_t>(centre.x()), static_cast<uint32_t>(centre.y()));
    EXPECT_STREQ(TableVoies[5].NomCamera, "CAM9");
    EXPECT_EQ(CameraSelectionnee, -1);
}

TEST_F(Placement_, RealSizeHidesAndUnticksAjusterWithoutItsHandlerActing)
{
    f->CaseAjuster->setChecked(true);
    // Stopped after Ajuster is ticked, so a timer found running later would show that unticking
    // the box from code had set off its handler.
    f->TimerNettoie->stop();
    f->CaseTailleReelle->setChecked(true);
    EXPECT_FALSE(f->CaseAjuster->isChecked());
    EXPECT_TRUE(f->CaseAjuster->isHidden());
    EXPECT_FALSE(f->TimerNettoie->isActive());
    EXPECT_EQ(Live().TailleReelle, 1);
    f->CaseTailleReelle->setChecked(false);
    EXPECT_FALSE(f->CaseAjuster->isHidden());

    int h = 0, w = 0;
    // The height comes before the width in the arguments. The result is 0 for a pane that exists
    // and -1 for index 9, past the nine panes.
    EXPECT_EQ(f->Placement->TailleImageVoie(2, h, w), 0);
    EXPECT_EQ(QSize(w, h), ImageVoie(3).size());
    EXPECT_EQ(f->Placement->TailleImageVoie(9, h, w), -1);
}

} // namespace
