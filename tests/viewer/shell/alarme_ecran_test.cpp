// The screen alarm on the real window, on Qt's offscreen platform: the dispatcher's notification
// goes through the window's message handler, from the mosaic, an enlarged pane, a plan layout or
// full screen, whatever the double-click's variant (in place, or through the one-pane mosaic),
// and each alarm ends with its camera enlarged in its pane, the other panes as they were; the
// turn of alarms close together; playback. Waits run on a clock that does not sleep.
#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fenetre_voies_test.h"
#include "support/fake_clock.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/source_voie.h"
#include "viewer/panes/table_plans.h"
#include "viewer/panes/voies_mosaique.h"
#include "services/recorder/configuration_demo.h"
#include "support/ports_de_test.h"
#include "viewer/shell/alarmes/crochet_messages.h"
#include "viewer/shell/arbre/qualite_optimale.h"
#include "viewer/shell/ecran_utilisateur.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/shell/voies/placement_voies.h"
#include "viewer/shell/voies/plans_voies.h"

namespace {

enum class Depart { Mosaique, VoieAgrandie, Plan, PleinEcran, Cycle };

class AlarmeEcran_ : public FenetreVoiesTest {
protected:
    AlarmeEcran_()
    {
        zr8::setClock(&horloge);
        Mosaique().VueUniqueParEcran = 0; // no pane alone from a test before
        VoiesEtCameras(12);
        Plan();
        OptionsLecteur options;
        options.Crochet.Alarmes.Secondes = [this] { return secondes; };
        options.Crochet.Alarmes.HorlogeMs = [this] { return horloge.nowMs(); };
        f = &FenetreNeufVoies(true, options);
        f->TimerNettoie->stop(); // the idle-pane clean-up would empty the plan pane mid-test
        f->TimerHorloge->stop();
        // No pane thread: nothing asks a recorder, the test watches the panes' records.
        f->Jeux().ThreadsLiveActifs = f->Jeux().ThreadsMagnetoActifs = 1;
    }
    ~AlarmeEcran_() override
    {
        fenetre.reset(); // its threads hold the clock
        zr8::setClock(nullptr);
    }

    // Plan "Hall" with CAM1 on it, as the plan alarm shows it: six panes, the plan in the first.
    void Plan()
    {
        const std::filesystem::path image = racine / "DONNEES" / "PLANS" / "hall.png";
        ::Image(image, {200, 100}, Qt::green);
        NombrePlans = 1;
        FichePlan& p = TablePlans[0];
        p = FichePlan{};
        p.IdPlan = 1;
        std::strcpy(p.NomPlan, "Hall");
        std::snprintf(p.ImagePlan, sizeof p.ImagePlan, "%s", image.c_str());
        p.NombreIcones = 1;
        p.Icones[0] = TableCameras[0];
    }
    void Prepare(Depart d)
    {
        switch (d) {
        case Depart::Mosaique:
            return;
        case Depart::VoieAgrandie:
            f->Vue->BasculeVueUnique(4);
            ASSERT_EQ(Enlarged(), "CAM5");
            return;
        case Depart::Plan:
            f->Plans->TimerPCPlanTimer("Hall");
            ASSERT_EQ(TableVoies[0].AffichePlan, 1);
            ASSERT_EQ(NombreVoiesMosaique.load(), 6);
            return;
        case Depart::PleinEcran:
            f->Vue->OuvrePleinEcran();
            ASSERT_EQ(Mosaique().PleinEcran, 1);
            return;
        case Depart::Cycle:
            f->FlagCycle->setChecked(true); // "Permuter tt": a double-click does nothing then
            return;
        }
    }
    // The dispatcher's screen alarm for the camera of key `cle`, as its notification reaches the
    // window.
    void AlarmeCle(int32_t cle)
    {
        secondes += 6;
        horloge.advance(6000);
        f->ApplicationEvents1->ApplicationEvents1Message(Visu().Messages[MessageZr8::DISPATCH_AL], 11,
                                                         static_cast<uint32_t>(cle));
    }
    void Alarme(int k) { AlarmeCle(Cle(k)); }
    // The key of CAM<k> in the camera table (the fixture's, or the demo's once reloaded).
    static int32_t Cle(int k)
    {
        const std::string nom = "CAM" + std::to_string(k);
        for (int i = 0; i < NombreCameras; ++i)
            if (nom == TableCameras[static_cast<std::size_t>(i)].NomCamera)
                return TableCameras[static_cast<std::size_t>(i)].CleCamera;
        return -1;
    }
    // The demo's configuration written and read as the live start reads it: a screen given back
    // through the one-pane mosaic reloads the tables from these files.
    void TablesDeLaDemo()
    {
        ASSERT_TRUE(zr8::test::EcritDemoDeTest(racine.path()));
        InitModeLive(*f, 1, true);
        f->FlagAutoRemplissage->setChecked(true);
        f->DebutAutoRemplissage->setText("1");
        Mosaique().VueUniqueParEcran = 0;
        ChoisitMosaique(1, 0, 0);
    }
    // The screen alarm for CAM<k>, `ms` after the one before, without waiting for any turn.
    void AlarmeApres(int k, int64_t ms)
    {
        horloge.advance(ms);
        secondes += ms / 1000;
        f->ApplicationEvents1->ApplicationEvents1Message(Visu().Messages[MessageZr8::DISPATCH_AL], 11,
                                                         static_cast<uint32_t>(Cle(k)));
    }
    // The look for a waiting alarm's turn, `ms` later.
    void TourApres(int64_t ms)
    {
        horloge.advance(ms);
        secondes += ms / 1000;
        f->ApplicationEvents1->Alarmes->TimerAlarmeEcranTimer();
    }
    // The 9-pane mosaic of cameras CAM1 to CAM9, the turns of the cases before over.
    void NeufVoiesSansTour()
    {
        VoiesEtCameras(12);
        Mosaique().VueUniqueParEcran = 0;
        ChoisitMosaique(1, 0, 0);
        TourApres(60000);
    }
    // Back to the mosaic, as a double-click on the enlarged pane gives it.
    void DoubleClicRetour()
    {
        horloge.advance(1000);
        f->Vue->BasculeVueUnique(VoieEnlarged());
        horloge.advance(1000);
    }
    // The camera names of the panes of the layout.
    static std::vector<std::string> Voies()
    {
        std::vector<std::string> noms;
        for (int i = 0; i < NombreVoiesMosaique.load(); ++i)
            noms.emplace_back(TableVoies[static_cast<std::size_t>(i)].NomCamera);
        return noms;
    }
    // The pane shown enlarged: in place over the mosaic area, or alone in the one-pane mosaic.
    int VoieEnlarged() const
    {
        if (Mosaique().VueUniqueParEcran)
            return NombreVoiesMosaique.load() == 1 ? 0 : -2;
        return Live().VueAgrandie ? Live().VoieAgrandie : -1;
    }
    std::string Enlarged() const
    {
        const int voie = VoieEnlarged();
        return voie < 0 ? "" : TableVoies[static_cast<std::size_t>(voie)].NomCamera;
    }
    QWidget* Boite(int voie) const { return f->ZoneVoies->findChild<QWidget*>(QString("Panel%1").arg(voie + 1)); }
    TImageVoie* Image(int voie) const { return f->ZoneVoies->findChild<TImageVoie*>(QString("Image%1").arg(voie + 1)); }
    QString Titre(int voie) const
    {
        auto* titre = f->ZoneVoies->findChild<QLabel*>(QString("Titre%1").arg(voie + 1));
        return titre ? titre->text() : QString();
    }

    zr8::test::FakeClock horloge;
    int64_t secondes = 1700000000;
    TLecteurPrincipale* f = nullptr;
};

// The camera of every alarm ends enlarged in its pane, titled as itself, in place whatever the
// double-click's variant; a pane keeps its camera unless the alarm's camera was on no pane, which
// then takes the first pane without a plan. The double-click gives back the mosaic as it was.
TEST_F(AlarmeEcran_, EveryScreenAlarmEndsWithItsCameraEnlargedWhateverWasOnScreen)
{
    struct Cas {
        const char* nom;
        Depart depart;
        std::vector<int> alarmes;
    } cas[] = {
        {"the same camera twice", Depart::Mosaique, {3, 3}},
        {"two cameras", Depart::Mosaique, {3, 7}},
        {"three in a row, the last on no pane", Depart::Mosaique, {3, 7, 9}},
        {"the enlarged camera, then another", Depart::VoieAgrandie, {5, 2}},
        {"another pane enlarged", Depart::VoieAgrandie, {8}},
        {"from a plan", Depart::Plan, {2, 7}},
        {"from a plan, a camera on no pane", Depart::Plan, {9, 9}},
        {"full screen", Depart::PleinEcran, {4, 6}},
        {"the screens cycling", Depart::Cycle, {6}},
    };
    for (const bool parEcran : {false, true})
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + (parEcran ? ", double-click through the one-pane mosaic" : ", in place"));
            VoiesEtCameras(12);
            TablesDeLaDemo(); // a screen given back reloads the tables: cameras and plan again
            Plan();
            f->FlagAutoRemplissage->setChecked(true);
            f->DebutAutoRemplissage->setText("1");
            Mosaique().VueUniqueParEcran = 0;
            ChoisitMosaique(1, 0, 0);
            Lecteur().Enregistreur.FixeBasculeQualiteDoubleClic(parEcran);
            horloge.advance(1000);
            const std::vector<std::string> avant = Voies();
            Prepare(c.depart);
            if (HasFatalFailure())
                return;
            // A pane shown alone in the one-pane mosaic: the alarm's camera takes it, and the
            // double-click gives back the mosaic from before.
            const bool seule = Mosaique().VueUniqueParEcran != 0;
            std::vector<std::string> attendues = Voies();
            for (const int k : c.alarmes) {
                const std::string nom = "CAM" + std::to_string(k);
                SCOPED_TRACE(nom);
                Alarme(k);
                ASSERT_EQ(Enlarged(), nom);
                const int voie = VoieEnlarged();
                EXPECT_EQ(TableVoies[static_cast<std::size_t>(voie)].CleCamera, Cle(k));
                EXPECT_EQ(TableVoies[static_cast<std::size_t>(voie)].AffichePlan, 0);
                EXPECT_EQ(Titre(voie).toStdString(), nom);
                EXPECT_TRUE(f->FlagAutoRemplissage->isChecked()) << "restored";
                EXPECT_FALSE(f->FlagCycle->isChecked()) << "the cycle would hide the camera";
                if (seule) {
                    EXPECT_EQ(Voies(), std::vector<std::string>{nom}) << "the one-pane mosaic";
                    continue;
                }
                EXPECT_EQ(Mosaique().VueUniqueParEcran, 0) << "in place";
                auto place = std::find(attendues.begin(), attendues.end(), nom);
                if (place == attendues.end()) {
                    place = attendues.begin() + (c.depart == Depart::Plan ? 1 : 0);
                    *place = nom;
                }
                EXPECT_EQ(voie, place - attendues.begin());
                EXPECT_EQ(Voies(), attendues);
                EXPECT_EQ(Boite(voie)->geometry(), f->ZoneVoies->rect());
                EXPECT_TRUE(Boite(voie)->isVisible());
                for (int i = 0; i < NombreVoiesMosaique.load(); ++i)
                    if (i != voie) {
                        EXPECT_FALSE(Boite(i)->isVisible()) << "pane " << i;
                    }
            }
            if (c.depart == Depart::Plan) {
                EXPECT_EQ(TableVoies[0].AffichePlan, 1) << "the plan stays in its pane";
            }
            // Back to the mosaic, as it was, for the next case.
            DoubleClicRetour();
            if (Mosaique().PleinEcran)
                f->Vue->QuittePleinEcran();
            EXPECT_EQ(VoieEnlarged(), -1);
            EXPECT_EQ(Voies(), seule ? avant : attendues) << "the mosaic given back";
        }
}

// Alarms close together: a repeat of the camera on screen within its 6 s is dropped (the
// broadcast reaches the viewer once per top-level window); another camera is shown when the 6 s
// end, and several waiting are shown in the order they came.
TEST_F(AlarmeEcran_, AlarmsCloseTogetherEachCameraHasItsTurn)
{
    struct Etape {
        int64_t apresMs; // after the step before
        int camera;      // 0: the look for the turn
        const char* montree;
    };
    struct Cas {
        const char* nom;
        std::vector<Etape> etapes;
    } cas[] = {
        {"the same camera twice within 6 s", {{0, 3, "CAM3"}, {1000, 3, "CAM3"}, {5000, 0, "CAM3"}}},
        {"the same camera's copies in one go", {{0, 4, "CAM4"}, {0, 4, "CAM4"}, {0, 4, "CAM4"}, {6000, 0, "CAM4"}}},
        {"two cameras 1 s apart", {{0, 3, "CAM3"}, {1000, 7, "CAM3"}, {4999, 0, "CAM3"}, {1, 0, "CAM7"}}},
        {"two cameras 5 s apart", {{0, 3, "CAM3"}, {5000, 7, "CAM3"}, {1000, 0, "CAM7"}}},
        {"three in 2 s: each in its turn", {{0, 3, "CAM3"}, {1000, 7, "CAM3"}, {1000, 11, "CAM3"}, {4000, 0, "CAM7"},
                                             {5999, 0, "CAM7"}, {1, 0, "CAM11"}, {6000, 0, "CAM11"}}},
        {"the one on screen again while another waits",
         {{0, 5, "CAM5"}, {1000, 2, "CAM5"}, {1000, 5, "CAM5"}, {4000, 0, "CAM2"}, {1000, 2, "CAM2"}}},
        {"6 s after: at once", {{0, 3, "CAM3"}, {6000, 7, "CAM7"}, {6000, 3, "CAM3"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        NeufVoiesSansTour();
        for (const Etape& e : c.etapes) {
            SCOPED_TRACE(std::to_string(e.apresMs) + " ms, CAM" + std::to_string(e.camera));
            if (e.camera)
                AlarmeApres(e.camera, e.apresMs);
            else
                TourApres(e.apresMs);
            EXPECT_EQ(Enlarged(), e.montree);
        }
        DoubleClicRetour();
    }
}

// Bursts of screen alarms through the window's message hook, the turn looked at as its 200 ms
// timer does: every camera is shown, in the order its alarm came, each for its 6 s from the end
// of the one before (or from its alarm when the screen was free); a camera on screen or already
// waiting is not queued again.
TEST_F(AlarmeEcran_, EveryCameraOfABurstIsShownInItsTurnInTheOrderItCame)
{
    struct Arrivee {
        int64_t ms; // from the first alarm
        int camera;
    };
    struct Cas {
        const char* nom;
        std::vector<Arrivee> arrivees;
        std::vector<std::string> attendues; // each camera enlarged, and from when
    } cas[] = {
        {"1 s apart", {{0, 3}, {1000, 7}, {2000, 11}}, {"CAM3 at 0", "CAM7 at 6000", "CAM11 at 12000"}},
        {"3 s apart", {{0, 8}, {3000, 2}, {6000, 5}}, {"CAM8 at 0", "CAM2 at 6000", "CAM5 at 12000"}},
        {"5 s apart", {{0, 7}, {5000, 4}, {10000, 9}}, {"CAM7 at 0", "CAM4 at 6000", "CAM9 at 12000"}},
        {"7 s apart: each at once", {{0, 1}, {7000, 6}, {14000, 10}}, {"CAM1 at 0", "CAM6 at 7000", "CAM10 at 14000"}},
        {"copies of the waiting and of the shown",
         {{0, 3}, {0, 3}, {1000, 7}, {1000, 7}, {2000, 11}, {3000, 7}, {4000, 3}, {7000, 11}},
         {"CAM3 at 0", "CAM7 at 6000", "CAM11 at 12000"}},
        {"the one shown before comes again", {{0, 3}, {1000, 7}, {6500, 3}}, {"CAM3 at 0", "CAM7 at 6000", "CAM3 at 12000"}},
    };
    constexpr int64_t PasMs = 100, FinMs = 30000;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        NeufVoiesSansTour();
        std::vector<std::string> vues;
        std::string enlarged;
        std::size_t suivante = 0;
        for (int64_t ms = 0; ms <= FinMs; ms += PasMs) {
            for (; suivante < c.arrivees.size() && c.arrivees[suivante].ms <= ms; ++suivante)
                AlarmeApres(c.arrivees[suivante].camera, 0);
            if (ms % 200 == 0)
                TourApres(0);
            if (const std::string nom = Enlarged(); !nom.empty() && nom != enlarged) {
                enlarged = nom;
                vues.push_back(nom + " at " + std::to_string(ms));
            }
            horloge.advance(PasMs);
        }
        EXPECT_EQ(vues, c.attendues);
        DoubleClicRetour();
    }
}

// A camera live in a pane is enlarged as it plays: no pane is restarted, every picture stays on
// screen; a camera on no pane starts in pane 0 alone.
TEST_F(AlarmeEcran_, ACameraLiveInAPaneIsEnlargedWithoutRestartingAnyPane)
{
    for (const bool parEcran : {false, true}) {
        SCOPED_TRACE(parEcran ? "double-click through the one-pane mosaic" : "in place");
        VoiesEtCameras(12);
        Mosaique().VueUniqueParEcran = 0;
        ChoisitMosaique(1, 0, 0);
        Lecteur().Enregistreur.FixeBasculeQualiteDoubleClic(parEcran);
        const int nombre = NombreVoiesMosaique.load();
        ASSERT_EQ(nombre, 9);
        // Each pane live, a picture of its camera on screen.
        std::vector<uint64_t> sources(static_cast<std::size_t>(nombre));
        const auto enDirect = [&] {
            QImage image(QSize(64, 36), QImage::Format_RGB32);
            image.fill(Qt::green);
            for (int i = 0; i < nombre; ++i) {
                FicheVoie& v = TableVoies[static_cast<std::size_t>(i)];
                v.VoieActive = 1;
                OrigineImage origine;
                origine.Source = sources[static_cast<std::size_t>(i)] = SourceVoie(v);
                Image(i)->SetPicture(image, image.size(), origine);
            }
        };
        const auto imageGardee = [&](int i) { return Image(i)->SourcePicture() == sources[static_cast<std::size_t>(i)]; };
        enDirect();
        Alarme(5);
        ASSERT_EQ(Enlarged(), "CAM5");
        EXPECT_EQ(VoieEnlarged(), 4);
        for (int i = 0; i < nombre; ++i) {
            SCOPED_TRACE("pane " + std::to_string(i));
            EXPECT_EQ(TableVoies[static_cast<std::size_t>(i)].VoieActive, 1);
            EXPECT_TRUE(imageGardee(i)) << "restarted";
        }
        DoubleClicRetour();
        enDirect();
        Alarme(11);
        ASSERT_EQ(Enlarged(), "CAM11");
        EXPECT_EQ(VoieEnlarged(), 0);
        EXPECT_EQ(TableVoies[0].VoieActive, 1) << "started";
        EXPECT_FALSE(imageGardee(0)) << "CAM1's picture under CAM11's title";
        for (int i = 1; i < nombre; ++i) {
            SCOPED_TRACE("pane " + std::to_string(i));
            EXPECT_TRUE(imageGardee(i)) << "restarted";
        }
        DoubleClicRetour();
    }
}

// An alarm on a maximised viewer the user minimised: the window comes back maximised, not at its
// normal size, and the alarm's camera stays enlarged once the resize timer has run.
TEST_F(AlarmeEcran_, AnAlarmOnAMinimisedMaximisedViewerRestoresItMaximisedWithTheCameraEnlarged)
{
    f->setWindowState(Qt::WindowMaximized);
    PrendNouvelleTaille();
    const QSize maximisee = f->size();
    f->setWindowState(f->windowState() | Qt::WindowMinimized);
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->isMinimized());
    Alarme(5);
    QCoreApplication::processEvents();
    if (f->Vue->TimerResize->isActive())
        f->Vue->TimerResizeTimer(); // what its 250 ms would do
    EXPECT_FALSE(f->isMinimized());
    EXPECT_TRUE(f->isMaximized());
    EXPECT_EQ(f->size(), maximisee);
    EXPECT_EQ(Enlarged(), "CAM5");
}

// Full screen after an alarm enlarged its camera in place, with the double-click's one-pane
// variant: the pane is enlarged again in place over the full-screen area, its stream going on.
TEST_F(AlarmeEcran_, FullScreenAfterAnAlarmKeepsItsPaneEnlargedInPlaceWithoutARestart)
{
    Lecteur().Enregistreur.FixeBasculeQualiteDoubleClic(true);
    const std::vector<std::string> avant = Voies();
    Alarme(5);
    ASSERT_EQ(VoieEnlarged(), 4);
    ASSERT_EQ(Mosaique().VueUniqueParEcran, 0);
    TableVoies[4].VoieActive = 1;
    QImage image(QSize(64, 36), QImage::Format_RGB32);
    image.fill(Qt::green);
    OrigineImage origine;
    origine.Source = SourceVoie(TableVoies[4]);
    Image(4)->SetPicture(image, image.size(), origine);
    horloge.advance(1000);
    f->Vue->OuvrePleinEcran();
    EXPECT_EQ(Mosaique().PleinEcran, 1);
    EXPECT_EQ(Mosaique().VueUniqueParEcran, 0) << "through the one-pane mosaic";
    EXPECT_EQ(VoieEnlarged(), 4);
    EXPECT_EQ(Voies(), avant);
    EXPECT_EQ(TableVoies[4].VoieActive, 1) << "restarted";
    EXPECT_EQ(Image(4)->SourcePicture(), origine.Source) << "restarted";
    EXPECT_EQ(Boite(4)->geometry(), f->ZoneVoies->rect());
    f->Vue->QuittePleinEcran();
}

// With a plan in every pane the camera is shown alone over the plan layout; no plan record takes
// the camera, and the double-click gives the plans back as they were.
TEST_F(AlarmeEcran_, WithEveryPaneAPlanTheCameraIsShownAloneAndThePlansComeBack)
{
    TablesDeLaDemo();
    ASSERT_GT(NombrePlans, 0);
    const std::string plan = TablePlans[0].NomPlan;
    ChoisitMosaique(5, 0, 0); // the one-pane mosaic, its pane showing the plan
    ASSERT_TRUE(f->Placement->MontrePlanVoie(0, 0));
    ASSERT_EQ(NombreVoiesMosaique.load(), 1);
    ASSERT_EQ(TableVoies[0].AffichePlan, 1);
    ASSERT_EQ(TableVoies[0].NomCamera, plan);
    Alarme(3);
    EXPECT_EQ(Enlarged(), "CAM3");
    EXPECT_EQ(TableVoies[0].AffichePlan, 0);
    EXPECT_EQ(Titre(0).toStdString(), "CAM3");
    EXPECT_EQ(TablePlans[0].NomPlan, plan);
    DoubleClicRetour();
    EXPECT_EQ(NombreVoiesMosaique.load(), 1);
    EXPECT_EQ(TableVoies[0].AffichePlan, 1);
    EXPECT_EQ(TableVoies[0].NomCamera, plan);
}

// A plan alarm while the one-pane mosaic shows a pane alone ends that view: the next screen
// alarm is enlarged.
TEST_F(AlarmeEcran_, APlanAlarmInTheOnePaneMosaicLeavesTheNextScreenAlarmEnlarged)
{
    Lecteur().Enregistreur.FixeBasculeQualiteDoubleClic(true);
    horloge.advance(1000);
    f->Vue->BasculeVueUnique(2);
    ASSERT_EQ(Mosaique().VueUniqueParEcran, 1);
    f->Plans->TimerPCPlanTimer("Hall");
    EXPECT_EQ(Mosaique().VueUniqueParEcran, 0);
    Alarme(2);
    EXPECT_EQ(Enlarged(), "CAM2");
    EXPECT_TRUE(Live().VueAgrandie);
}

// A restart on a pane shown alone in the one-pane mosaic (an alarm over plans, a double-click):
// the double-click gives back the screen from before, as it does without a restart; given back,
// that screen is forgotten, and a one-pane mosaic chosen afterwards has nothing to give back.
TEST_F(AlarmeEcran_, AfterARestartOnAPaneAloneTheDoubleClickGivesTheMosaicBack)
{
    TablesDeLaDemo();
    Lecteur().Enregistreur.FixeBasculeQualiteDoubleClic(true);
    const std::vector<std::string> avant = Voies();
    horloge.advance(1000);
    f->Vue->BasculeVueUnique(4);
    ASSERT_EQ(Voies(), std::vector<std::string>{"CAM5"});
    const auto redemarre = [this] {
        // The screen saved as the window closes, loaded as the next start does.
        SauveEcranUtilisateur(f, "", true);
        Mosaique().VueUniqueParEcran = 0;
        ChargeEcranUtilisateur(f, "", true);
        InitModeLive(*f, 1, true);
    };
    redemarre();
    ASSERT_EQ(Voies(), std::vector<std::string>{"CAM5"});
    DoubleClicRetour();
    EXPECT_EQ(Voies(), avant);
    EXPECT_EQ(Mosaique().VueUniqueParEcran, 0);

    BoutonMosaiqueClick(5);
    redemarre();
    ASSERT_EQ(NombreVoiesMosaique.load(), 1);
    EXPECT_EQ(Mosaique().VueUniqueParEcran, 0) << "nothing to give back";
}

// From playback the alarm comes back to live, as the "Live" button does, and shows its camera
// enlarged; a viewer started for playback alone stays in playback, and so does any for a camera
// the user does not have.
TEST_F(AlarmeEcran_, FromPlaybackTheAlarmComesBackToLiveWithItsCameraEnlarged)
{
    // The camera table the live start reads, its recorder on a port of the test's own.
    ASSERT_TRUE(zr8::test::EcritDemoDeTest(racine.path()));
    InitModeLive(*f, 1, true);
    int32_t cle = -1;
    for (int i = 0; i < NombreCameras; ++i)
        if (std::string(TableCameras[static_cast<std::size_t>(i)].NomCamera) == "CAM7")
            cle = TableCameras[static_cast<std::size_t>(i)].CleCamera;
    ASSERT_GT(cle, 0);
    InitModeMagneto(*f);
    f->Jeux().ThreadsLiveActifs = 1;
    ASSERT_EQ(Lecteur().ModeLive, 0);

    Visu().Mots.DemarrageMagneto = 1;
    AlarmeCle(cle);
    EXPECT_EQ(Lecteur().ModeLive, 0) << "started for playback alone";
    Visu().Mots.DemarrageMagneto = 0;
    AlarmeCle(99999);
    EXPECT_EQ(Lecteur().ModeLive, 0) << "a camera the user does not have: the playback goes on";
    AlarmeCle(cle);
    EXPECT_EQ(Lecteur().ModeLive, 1);
    EXPECT_EQ(Enlarged(), "CAM7");
    EXPECT_EQ(Titre(VoieEnlarged()).toStdString(), "CAM7");
}

} // namespace
