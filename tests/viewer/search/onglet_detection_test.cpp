// The motion re-analysis tab on the offscreen platform over the real pane tables, playback
// controls and mosaic choice: choosing the camera, a run started and stopped (by the button, by
// the end time, after the mosaic changed), the hand-over of pane 0 turned into one line per
// playback second with its red marks, the zone drawn with the mouse in any direction, the
// sensitivity followed during a run, the picture coming from another thread, and a double click
// that stops the run and opens its line.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <thread>

#include "controls/qjv_bouton.h"
#include "environnement_recherche.h"
#include "platform/cp1252.h"
#include "support/fake_clock.h"
#include "support/souris.h"
#include "viewer/panes/analyse_magneto.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/d_recherche_magneto.h"
#include "viewer/search/onglets/image_analyse.h"
#include "viewer/search/onglets/onglet_evenements.h"
#include "viewer/search/onglets/onglet_detection.h"
#include "viewer/shell/arbre/choix_mosaique.h"

using namespace recherche_test;
using namespace std::chrono;

namespace {

// The date texts expected below, such as 14-12-2026, are this day as the dialog writes it, so
// changing it means changing those texts too.
const QDate JourDetection(2026, 12, 14);

class OngletDetectionTest : public EnvironnementRecherche {
protected:
    // The fake clock goes in before the dialog is built, so that no time the dialog takes from it
    // during construction is real time. The start and end fields give a run from 10:05 to 11:00 on
    // one day; a test that needs another range overwrites a field before starting.
    OngletDetectionTest()
    {
        zr8::setClock(&horloge);
        dialogue = std::make_unique<TDRechercheMagneto>();
        dialogue->Onglet->setCurrentWidget(dialogue->PageDetection);
        d().DateDebD->setDate(JourDetection);
        d().DateFinD->setDate(JourDetection);
        d().HeureDebD->setText("10");
        d().MinuteDebD->setText("05");
        d().HeureFinD->setText("11");
        d().MinuteFinD->setText("00");
    }
    // The dialog goes first, while the clock it may still ask is alive. The analysis state is
    // shared and outlives the fixture, so its mode, permission, overlay and zone flags are put
    // back to 0, or the next test would begin with them set. The clock is taken out last because
    // the member behind it is destroyed right after this body.
    ~OngletDetectionTest() override
    {
        dialogue.reset();
        EtatAnalyseMagneto& e = EtatAnalyse();
        e.ModeAnalyseMagneto = 0;
        e.PermissionEchantillon = 0;
        e.MarquesMouvement = 0;
        e.ZoneAnalyseDefinie = 0;
        zr8::setClock(nullptr);
    }
    OngletDetection& d() { return *dialogue->PageDetection; }
    // Chooses the first camera, then calls the same toggle that ends a run: calling this during a
    // run would stop it. When index 0 is already current, Qt signals no change, so a second call
    // does not choose the camera again.
    void Lance()
    {
        d().ListeCameraD->setCurrentIndex(0); // CAM1
        d().LanceArreteAnalyse();
    }
    // Pane 0's channel hands over a sample: blob centres in a picture of 160 x 96.
    static void Remet(std::vector<std::pair<int, int>> blobs)
    {
        // The guard covers the whole hand-over, so count, centres, picture size and flag are seen
        // together as one sample. The loop below has no bound of its own: the list must fit the
        // blob arrays, and the tests pass two centres at most.
        GardeSectionUnitaire garde(0);
        FicheVoie& f = TableVoies[0];
        f.NombreBlobsPublie = static_cast<int32_t>(blobs.size());
        f.NombreBlobsAnalyse = f.NombreBlobsPublie;
        for (std::size_t i = 0; i < blobs.size(); ++i) {
            f.BlobAnalyseX[i] = blobs[i].first;
            f.BlobAnalyseY[i] = blobs[i].second;
        }
        // The centres are positions in a picture of this size. The drawing test shows a picture of
        // the same 160 x 96, so centre (40, 50) must land on pixel (40, 50) without scaling.
        f.LargeurAnalyse = 160;
        f.HauteurAnalyse = 96;
        f.NouvelleDetectionAnalyse = 1;
    }
    // Replaces the second alone and leaves the day, hour and minute set by the camera choice.
    // After Lance(), Seconde(7) therefore stands for 14-12-2026 10:05:07.
    static void Seconde(int seconde)
    {
        ModifiePositionMagneto([seconde](PositionLecture& p) { p.Seconde = seconde; });
    }
    // One tick of the tab's timer, the clock moved on first.
    void Tic(int64_t ms = 50)
    {
        // The default step equals the timer's interval of 50 ms. The handler is called directly,
        // so the number of ticks does not depend on an event loop or on the speed of the machine.
        horloge.advance(ms);
        d().TimerDTimer();
    }
    // The texts come back in the Windows code page, so expected lines with accents have to pass
    // through zr8::ansi before they are compared.
    std::vector<std::string> Lignes()
    {
        std::vector<std::string> l;
        for (int i = 0; i < d().ListeResD->count(); ++i)
            l.push_back(Cp1252(d().ListeResD->item(i)->text()));
        return l;
    }
    // The run is off everywhere: tab, shared values, playback.
    void AttendArret()
    {
        EXPECT_FALSE(d().AnalyseMouvementsEnCours());
        EXPECT_EQ(EtatAnalyse().ModeAnalyseMagneto.load(), 0);
        EXPECT_EQ(EtatAnalyse().PermissionEchantillon.load(), 0);
        EXPECT_EQ(d().BoutonOKD->Caption(), "Lancer la recherche");
        EXPECT_TRUE(d().ListeCameraD->isEnabled());
        EXPECT_FALSE(controle->EnLecture());
    }

    zr8::test::FakeClock horloge;
    std::unique_ptr<TDRechercheMagneto> dialogue;
};

TEST_F(OngletDetectionTest, ControlsAtTheirStartValues)
{
    EXPECT_EQ(dialogue->Page("PageDetection"), &d());
    EXPECT_EQ(d().ListeCameraD->count(), 10);
    EXPECT_EQ(d().ListeCameraD->currentIndex(), -1);
    EXPECT_EQ(d().SensibDetect->minimum(), 1);
    EXPECT_EQ(d().SensibDetect->maximum(), 100);
    EXPECT_EQ(d().SensibDetect->value(), 50);
    EXPECT_EQ(d().SeuilDetect->maximum(), 250);
    EXPECT_EQ(d().SeuilDetect->value(), 20);
    EXPECT_EQ(d().ImageD->size(), QSize(320, 240));
    EXPECT_FALSE(d().RectangleD->isVisible());
    EXPECT_EQ(d().TimerD->interval(), 50);
    EXPECT_TRUE(d().TimerD->isActive());
    EXPECT_EQ(d().BoutonOKD->Caption(), "Lancer la recherche");
}

// With the index still at -1 the toggle has to give up before it touches the shared mode or writes
// a camera name into pane 0.
TEST_F(OngletDetectionTest, NoCameraChosenNothingStarts)
{
    d().LanceArreteAnalyse();
    EXPECT_FALSE(d().AnalyseMouvementsEnCours());
    EXPECT_EQ(EtatAnalyse().ModeAnalyseMagneto.load(), 0);
    EXPECT_EQ(TableVoies[0].NomCamera[0], '\0');
}

// The choice alone, without a run, already fills pane 0 and places playback at the start fields,
// 10:05:00, where it stays paused.
TEST_F(OngletDetectionTest, ChoosingTheCameraShowsItsStartPictureInPaneZero)
{
    d().ListeCameraD->setCurrentIndex(0);
    EXPECT_TRUE(ResultatAffiche().Affiche);
    EXPECT_EQ(std::string(TableVoies[0].NomCamera), "CAM1");
    EXPECT_EQ(std::string(TableVoies[0].RacineEnregistrement), "c:\\rec\\CAM1");
    EXPECT_EQ(TableVoies[0].DemandeImagePosition, 1);
    EXPECT_EQ(TableVoies[0].ImageSuivanteRecherche.load(), 1);
    EXPECT_EQ(Live().MosaiqueCourante.load(), 5);
    const PositionLecture p = PositionMagneto();
    EXPECT_EQ(p.DateMagneto, "14-12-2026");
    EXPECT_EQ(p.Minute, 5);
    EXPECT_EQ(p.Seconde, 0);
    EXPECT_FALSE(controle->EnLecture());
}

// The mode is switched on once the list is filled, so its first entry is still the plain CAM1. The
// refusal has to cover both steps of Lance(): the camera is not shown, and the toggle that follows
// starts nothing.
TEST_F(OngletDetectionTest, InMultiSiteModeALineWithoutAColonCannotBeChosen)
{
    Visu().Mots.ModeMultiSites = 1;
    Lance();
    EXPECT_FALSE(ResultatAffiche().Affiche);
    EXPECT_FALSE(d().AnalyseMouvementsEnCours());
    EXPECT_EQ(TableVoies[0].NomCamera[0], '\0');
}

TEST_F(OngletDetectionTest, ARunStartsPlaybackAndTheButtonStopsIt)
{
    Lance();
    ASSERT_TRUE(d().AnalyseMouvementsEnCours());
    EXPECT_EQ(EtatAnalyse().ModeAnalyseMagneto.load(), 1);
    EXPECT_EQ(EtatAnalyse().PermissionEchantillon.load(), 1);
    EXPECT_EQ(EtatAnalyse().MarquesMouvement.load(), 1);
    EXPECT_EQ(TableVoies[0].ImagesAnalyseRecherche.load(), 1);
    EXPECT_EQ(TableVoies[0].DemandeVisuMontrer, 1);
    EXPECT_EQ(d().BoutonOKD->Caption(), QString::fromUtf8("Arrêter la recherche"));
    EXPECT_FALSE(d().ListeCameraD->isEnabled());
    EXPECT_TRUE(controle->EnLecture());
    // The second call of the same method ends the run. Pane 0 must get back the two requests it
    // received at the start, the analysis pictures and the forced display.
    d().LanceArreteAnalyse();
    AttendArret();
    EXPECT_EQ(TableVoies[0].ImagesAnalyseRecherche.load(), 0);
    EXPECT_EQ(TableVoies[0].DemandeVisuMontrer, 0);
    EXPECT_EQ(EtatAnalyse().MarquesMouvement.load(), 1); // the overlay mode stays on
}

TEST_F(OngletDetectionTest, AnEndBehindTheStartStopsTheRunWithinASecond)
{
    // With the minutes left at 00 the end is 09:00, before the start at 10:05. The run is still
    // accepted at first; it is a tick that compares the position with the end and stops it.
    d().HeureFinD->setText("09");
    Lance();
    ASSERT_TRUE(d().AnalyseMouvementsEnCours());
    // Twenty ticks of 50 ms make one second of fake time. The limit also keeps the loop finite if
    // the run never ends, and the check after it then fails.
    for (int i = 0; i < 20 && d().AnalyseMouvementsEnCours(); ++i)
        Tic();
    AttendArret();
    EXPECT_EQ(d().LabelDateD->text(), "14-12-2026 10:05:00");
}

TEST_F(OngletDetectionTest, OneLineForEachPlaybackSecondWithMotion)
{
    Lance();
    Seconde(7);
    // Two blobs in one sample still make a single line, because lines are counted by playback
    // second and not by blob.
    Remet({{40, 50}, {100, 20}});
    Tic();
    Remet({{40, 50}}); // the same second
    Tic();
    Seconde(8);
    // The flag announces a new sample but its count is 0, so second 8 gets no line.
    Remet({}); // a sample without blob
    Tic();
    Seconde(9);
    // The flag was cleared by the previous tick, so the move to second 9 alone adds nothing. The
    // sample handed over next belongs to that same second and does give a line.
    Tic(); // no new sample
    Remet({{10, 10}});
    Tic();
    EXPECT_EQ(Lignes(), (std::vector<std::string>{zr8::ansi("Le 14-12-2026 à 10:05:07 : CAM1->Mouvement détecté"),
                                                  zr8::ansi("Le 14-12-2026 à 10:05:09 : CAM1->Mouvement détecté")}));
    EXPECT_EQ(TableVoies[0].NouvelleDetectionAnalyse, 0);
    // A new run starts with its own seconds: the question keeps the old lines.
    d().LanceArreteAnalyse();
    // The answer is queued before the start because the list already holds two lines, and starting
    // over them asks a question.
    messages.answers.push_back(zr8::ReponseNon);
    Lance();
    Seconde(9);
    Remet({{10, 10}});
    Tic();
    // Two kept lines and one new one. Second 9 already had its line in the first run, so a last
    // second carried over from that run would have left the count at 2.
    EXPECT_EQ(d().ListeResD->count(), 3);
}

TEST_F(OngletDetectionTest, TheHandOverIsDrawnAsRedCirclesOnThePicture)
{
    RemetImageRecherche(QImage(160, 96, QImage::Format_RGB32));
    std::thread autre([] {
        QImage grise(160, 96, QImage::Format_RGB32);
        grise.fill(Qt::gray);
        RemetImageRecherche(grise); // from a channel thread, queued to the widget
    });
    autre.join();
    // The picture from the other thread waits in this thread's event queue. The join makes sure it
    // has been posted, and this call delivers it; without it the widget would not hold the grey
    // picture yet.
    QCoreApplication::processEvents();
    ASSERT_EQ(d().ImageD->Image().size(), QSize(160, 96));
    Lance();
    Remet({{40, 50}});
    Tic();
    // A red centre shows that the circle is filled. The point 12 pixels above it lies outside, and
    // (100, 50) shows that the rest of the picture is untouched.
    EXPECT_EQ(d().ImageD->Image().pixelColor(40, 50), QColor(Qt::red));
    EXPECT_EQ(d().ImageD->Image().pixelColor(40, 38), QColor(Qt::gray));
    EXPECT_EQ(d().ImageD->Image().pixelColor(100, 50), QColor(Qt::gray));
}

TEST_F(OngletDetectionTest, TheZoneIsDrawnInAnyDirectionAndClearedOnItsFrame)
{
    // The picture is twice the widget's 320 x 240, so mouse positions are doubled: (10, 20) to
    // (100, 80) becomes the zone 20, 40, 200, 160.
    QImage grande(640, 480, QImage::Format_RGB32);
    grande.fill(Qt::gray);
    d().ImageD->RemetImage(grande);
    ASSERT_TRUE(zr8::test::montre(*d().ImageD));
    // The same two corners are dragged upwards to the left, then downwards to the right. Both must
    // give the same ordered zone, x1 below x2 and y1 below y2.
    for (const auto& [debut, fin] : {std::pair{QPoint(100, 80), QPoint(10, 20)}, std::pair{QPoint(10, 20), QPoint(100, 80)}}) {
        zr8::test::appuie(*d().ImageD, debut);
        QTest::mouseMove(zr8::test::fenetreDe(*d().ImageD), zr8::test::dansFenetre(*d().ImageD, fin));
        zr8::test::relache(*d().ImageD, fin);
        ASSERT_EQ(EtatAnalyse().ZoneAnalyseDefinie.load(), 1);
        const ZoneImage z = EtatAnalyse().ZoneAnalyse();
        EXPECT_EQ(std::vector<int>({z.x1, z.y1, z.x2, z.y2}), std::vector<int>({20, 40, 200, 160}));
        EXPECT_TRUE(d().RectangleD->isVisible());
        // The frame stays in widget coordinates, shifted by the picture's own place: 100 - 10 = 90
        // wide and 80 - 20 = 60 high.
        EXPECT_EQ(d().RectangleD->geometry(), QRect(d().ImageD->x() + 10, d().ImageD->y() + 20, 90, 60));
        // (45, 30) is the middle of the 90 x 60 frame, in the frame's own coordinates. The click
        // removes the zone, so the second direction starts without one.
        zr8::test::clique(*d().RectangleD, {45, 30});
        EXPECT_EQ(EtatAnalyse().ZoneAnalyseDefinie.load(), 0);
        EXPECT_FALSE(d().RectangleD->isVisible());
    }
    // During a run the zone follows a picture of another size.
    zr8::test::appuie(*d().ImageD, {10, 20});
    QTest::mouseMove(zr8::test::fenetreDe(*d().ImageD), zr8::test::dansFenetre(*d().ImageD, {100, 80}));
    zr8::test::relache(*d().ImageD, {100, 80});
    Lance();
    QImage petite(320, 240, QImage::Format_RGB32);
    d().ImageD->RemetImage(petite);
    // The new picture has the widget's size, so the factor drops from 2 to 1. The tick computes
    // the zone again from the frame, and 20, 40, 200, 160 becomes 10, 20, 100, 80.
    Tic();
    const ZoneImage z = EtatAnalyse().ZoneAnalyse();
    EXPECT_EQ(std::vector<int>({z.x1, z.y1, z.x2, z.y2}), std::vector<int>({10, 20, 100, 80}));
}

TEST_F(OngletDetectionTest, TheSlidersAreFollowedDuringARun)
{
    // The run starts before the sliders move, so the values read below cannot be those copied at
    // the start. Both lie within the sliders' limits of 100 and 250, so Qt does not clamp them.
    Lance();
    d().SensibDetect->setValue(90);
    d().SeuilDetect->setValue(120);
    EXPECT_EQ(EtatAnalyse().SensibiliteAnalyse.load(), 90);
    EXPECT_EQ(EtatAnalyse().SeuilAnalyse.load(), 120);
}

TEST_F(OngletDetectionTest, AMosaicChangeStopsTheSamplingAndTheButtonStillEndsTheRun)
{
    Lance();
    ChoisitMosaique(2, 0, 0);
    EXPECT_EQ(EtatAnalyse().PermissionEchantillon.load(), 0);
    EXPECT_TRUE(d().AnalyseMouvementsEnCours());
    // No pane shows the camera any more.
    SousVerrouVoie(0, [](FicheVoie& f) { f.NomCamera[0] = '\0'; });
    // The stop must not depend on finding a pane by its camera name: tab, shared values and
    // playback have to be off even though pane 0 has lost CAM1.
    d().LanceArreteAnalyse();
    AttendArret();
}

TEST_F(OngletDetectionTest, ADoubleClickStopsTheRunThenOpensTheLine)
{
    dialogue->show();
    Lance();
    Seconde(7);
    Remet({{40, 50}});
    Tic();
    ASSERT_EQ(d().ListeResD->count(), 1);
    // Moves playback away from the line's second, so the 7 expected below can only come from the
    // line that is opened.
    Seconde(30);
    d().ListeResD->setCurrentRow(0);
    emit d().ListeResD->itemDoubleClicked(d().ListeResD->item(0));
    EXPECT_FALSE(d().AnalyseMouvementsEnCours());
    EXPECT_EQ(EtatAnalyse().ModeAnalyseMagneto.load(), 0);
    EXPECT_FALSE(dialogue->isVisible());
    const PositionLecture p = PositionMagneto();
    EXPECT_EQ(p.Heure, 10);
    EXPECT_EQ(p.Minute, 5);
    EXPECT_EQ(p.Seconde, 7);
    // Stopping a run switches playback off, so playback being on here shows the order: the run is
    // stopped first, then the line is opened and played.
    EXPECT_TRUE(controle->EnLecture());
    EXPECT_EQ(d().ListeResD->item(0)->checkState(), Qt::Checked);
    // The "+" and "-" buttons step through the tab's lines.
    dialogue->Onglet->setCurrentWidget(&d());
    dialogue->PasResultat(-1);
    EXPECT_EQ(d().IndexResultatD, 0);
}

TEST_F(OngletDetectionTest, ThePictureGoesToTheDialogOnlyWhileItShowsTheTab)
{
    // The tab is already the current one since the constructor, but the dialog is hidden. The flag
    // needs both conditions, and the steps below take them away one at a time.
    EXPECT_EQ(EtatAnalyse().RechercheDetectionVisible.load(), 0);
    dialogue->show();
    EXPECT_EQ(EtatAnalyse().RechercheDetectionVisible.load(), 1);
    dialogue->Onglet->setCurrentWidget(dialogue->PageGlobale);
    EXPECT_EQ(EtatAnalyse().RechercheDetectionVisible.load(), 0);
    dialogue->Onglet->setCurrentWidget(&d());
    EXPECT_EQ(EtatAnalyse().RechercheDetectionVisible.load(), 1);
    dialogue->hide();
    EXPECT_EQ(EtatAnalyse().RechercheDetectionVisible.load(), 0);
}

} // namespace
