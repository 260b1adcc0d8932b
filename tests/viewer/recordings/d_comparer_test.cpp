// The comparison dialog on the offscreen platform: its lists, its first opening, the player
// controls it writes into the pane records and the players' state, a film's header, its close,
// and both players playing fixture MJPEG cameras under its display timer.
#include "comparaison_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <memory>

#include "controls/qjv_bouton.h"
#include "libs/codec/entete_bmp.h"
#include "platform/qt/fil_principal_qt.h"
#include "services/recorder/fixtures_minutes.h"
#include "tests/support/recorder/media_test.h"
#include "support/attente_qt.h"
#include "support/gui_app.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/recordings/comparaison/d_comparer.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/recordings/comparaison/th_comparer.h"

using namespace comparaison_test;

namespace {

// Fixture for the dialog's tests: a three-row camera table, both players in their default state,
// and ownership of the dialog and of the player threads. The tests call the dialog's handlers
// directly, then read the result back from the pane records (Voie) and the players' state
// (CopieJoueurComparaison). Only the last test starts Th_Comparer threads; elsewhere the tests set
// by hand the pane fields a playing thread would report.
class DComparerTest : public ComparaisonTest {
protected:
    // The Qt application must exist before any widget is built, so guiApp() comes first. The table
    // count goes back to zero before the Camera calls because each call appends at that count.
    DComparerTest()
    {
        zr8::test::guiApp();
        zr8::installeExecutionFilPrincipalQt();
        NombreCameras = 0;
        Camera("CAM1", 1, true);
        // A row whose codec keeps it out of the lists, placed between the two that are listed.
        // List index and table index therefore differ: CAM2 is entry 1 of a list but row 2 of the
        // table.
        Camera("H264", 2, false);
        Camera("CAM2", 1, false);
        FixePositionMagneto({.DateMagneto = Date, .Heure = Heure, .Minute = 0, .Seconde = 0});
        // The choice persists between openings: start each test from the first opening.
        for (int j = 0; j < 2; ++j)
            ModifieJoueurComparaison(j, [](JoueurComparaison& p) { p = JoueurComparaison{}; });
    }
    // Destroys the dialog before the player threads; left to themselves, the members would go in
    // the opposite order, since joueurs is declared last. Both are gone before the camera table is
    // emptied and before the base fixture is torn down.
    ~DComparerTest() override
    {
        dialogue.reset();
        joueurs.clear();
        NombreCameras = 0;
    }
    // Appends one row to the camera table. The row is cleared first, so nothing stays from an
    // earlier test, and the recording root is built from the name: CAM1 gives c:\rec\CAM1, the
    // value Racine is compared with.
    static void Camera(const char* nom, int32_t codec, bool son)
    {
        FicheCamera& c = TableCameras[static_cast<std::size_t>(NombreCameras++)];
        c = FicheCamera{};
        std::snprintf(c.NomCamera, sizeof c.NomCamera, "%s", nom);
        std::snprintf(c.RacineEnregistrement, sizeof c.RacineEnregistrement, "c:\\rec\\%s", nom);
        c.CodecEnregistre = codec;
        c.SonAutorise = son;
    }
    // Opens the dialog at a known size and returns a reference that is valid until dialogue is
    // reset. make_unique builds the new dialog before the assignment destroys the old one, so a
    // test that reopens must reset dialogue first.
    TDComparer& Ouvre()
    {
        dialogue = std::make_unique<TDComparer>();
        dialogue->resize(1280, 800);
        dialogue->show();
        return *dialogue;
    }
    // The root is copied to a std::string inside the callback, so the caller holds no pointer into
    // the pane record once Voie has returned.
    static std::string Racine(int voie) { return Voie(voie, [](FicheVoie& f) { return std::string(f.ImagePlan); }); }
    static bool Active(int voie) { return Voie(voie, [](FicheVoie& f) { return f.LectureActive != 0; }); }

    std::unique_ptr<TDComparer> dialogue;
    std::vector<std::unique_ptr<Th_Comparer>> joueurs;
};

TEST_F(DComparerTest, FirstOpeningListsTheMjpegCamerasAndShowsTheMainPosition)
{
    // Set before the dialog is built, since a first opening takes its position from here. The
    // three values all differ, so a swapped hour, minute or second would show.
    FixePositionMagneto({.DateMagneto = Date, .Heure = 9, .Minute = 7, .Seconde = 5});
    TDComparer& d = Ouvre();
    for (int k = 1; k <= 2; ++k) {
        QComboBox* liste = d.J(k).ComboChoix;
        ASSERT_EQ(liste->count(), 3);
        EXPECT_EQ(liste->itemText(0), "CAM1");
        EXPECT_EQ(liste->itemText(1), "CAM2");
        EXPECT_EQ(liste->itemText(2), "Parcourir ...");
        EXPECT_EQ(liste->currentIndex(), 0);
        EXPECT_EQ(Racine(k - 1), "c:\\rec\\CAM1");
        EXPECT_FALSE(d.J(k).BoutonSonOn->isHidden()); // CAM1 records sound
        const JoueurComparaison j = CopieJoueurComparaison(k - 1);
        EXPECT_EQ((std::array{j.Heure, j.Minute, j.Seconde}), (std::array{9, 7, 5}));
        EXPECT_EQ(j.DateTexte, Date);
        EXPECT_EQ(d.J(k).Time->time(), QTime(9, 7, 5));
        EXPECT_EQ(d.J(k).CurseurMinutes->maximum(), TDComparer::DernierCurseurCamera);
        // The camera cursor counts seconds within the hour: 9:07:05 gives 7 * 60 + 5 = 425.
        EXPECT_EQ(d.J(k).CurseurMinutes->value(), 7 * 60 + 5);
        // Both flags are summed to check them in one read of the record: 1 + 1 = 2 means the pane
        // is in comparison mode and has a still picture requested.
        EXPECT_EQ(Voie(k - 1, [](FicheVoie& f) { return f.VoieComparaison + f.DemandeImagePosition; }), 2);
    }
    EXPECT_EQ(d.J(1).NomDeLaSequence->text(), QString::fromUtf8("Le 14-12-2026 à 09:07:05"));
    EXPECT_EQ(ImageComparaisonPubliee(0), d.J(1).Image);
    // Changing the index runs the dialog's handler before the call returns, so the new root and
    // the sound button can be checked at once. CAM2 was declared without sound, hence the hidden
    // button.
    d.J(2).ComboChoix->setCurrentIndex(1);
    EXPECT_EQ(Racine(1), "c:\\rec\\CAM2");
    EXPECT_TRUE(d.J(2).BoutonSonOn->isHidden());
}

TEST_F(DComparerTest, SuperpositionSlowMotionAndTheStepOfTheRequests)
{
    TDComparer& d = Ouvre();
    // Superposition belongs to one player at a time: the click for player 2 takes it away from
    // player 1.
    d.BoutonSuperposerClick(1);
    d.BoutonSuperposerClick(2);
    EXPECT_FALSE(CopieJoueurComparaison(0).Superposition);
    EXPECT_TRUE(CopieJoueurComparaison(1).Superposition);

    d.RalentiClick(1);
    EXPECT_EQ(CopieJoueurComparaison(0).Vitesse, VitesseRalentie);
    d.RalentiCClick(); // mixed, the common state normal: both slow
    EXPECT_EQ(CopieJoueurComparaison(0).Vitesse, VitesseRalentie);
    EXPECT_EQ(CopieJoueurComparaison(1).Vitesse, VitesseRalentie);
    EXPECT_EQ(d.RalentiC->Caption(), "Normal");
    d.RalentiCClick();
    EXPECT_EQ(CopieJoueurComparaison(0).Vitesse, VitesseNormale);
    EXPECT_EQ(CopieJoueurComparaison(1).Vitesse, VitesseNormale);
    EXPECT_EQ(d.J(2).Ralenti->Caption(), "Ralenti");

    d.BoutonPlayCClick();
    EXPECT_TRUE(Active(0) && Active(1));
    // Different picture intervals, written after Play, so that the step of a request shows which
    // pane's interval was used.
    Voie(0, [](FicheVoie& f) { return f.IntervalleImages = 40; });
    Voie(1, [](FicheVoie& f) { return f.IntervalleImages = 25; });
    d.BoutonSuivantClick(1);
    // Flag and step packed in one number: 1025 is a request of 1 with a step of 25. With both
    // players active, pane 0 steps by the other pane's shorter interval, not by its own 40.
    EXPECT_EQ(Voie(0, [](FicheVoie& f) { return f.DemandePas * 1000 + f.PasLecture; }), 1025);
    d.BoutonDebutClick(2); // stops player 2 and takes it back to the start of its hour
    EXPECT_FALSE(Active(1));
    EXPECT_EQ(CopieJoueurComparaison(1).Minute, 0);
    d.BoutonPrecedentClick(1);
    // Player 2 is now stopped, so pane 0 steps by its own interval again: request 1, step 40.
    EXPECT_EQ(Voie(0, [](FicheVoie& f) { return f.DemandeImagePrecedente * 1000 + f.PasLecture; }), 1040);
}
TEST_F(DComparerTest, AFilmWithoutDurationCannotPlayAndACancelledPickerKeepsTheChoice)
{
    const fs::path sans = dossier.path() / "sans.mjp", film = dossier.path() / "film.mjp";
    // The last argument is the duration in milliseconds: 0 here, and 125000 below, which the
    // dialog reads as 125 seconds.
    EcritMjp(sans, 10, 0);
    EcritMjp(film, 20, 125000);
    zr8::test::writeFile(dossier.path() / "film.pcm", "son");
    TDComparer& d = Ouvre();
    QString reponse;
    // Replaces the file picker, so no modal window blocks the test. reponse is captured by
    // reference: each later assignment sets the next answer, and as long as it is empty the dialog
    // sees a cancelled choice.
    d.ChoixFichier = [&](QWidget*, const QString& filtre) {
        EXPECT_EQ(filtre, "MJPEG (*.mjp)");
        return reponse;
    };
    d.J(1).ComboChoix->setCurrentIndex(2); // cancelled
    EXPECT_FALSE(CopieJoueurComparaison(0).ModeFilm);
    EXPECT_EQ(d.J(1).ComboChoix->currentIndex(), 0);
    EXPECT_EQ(CopieJoueurComparaison(0).Choix, 0);
    EXPECT_EQ(Racine(0), "c:\\rec\\CAM1");

    reponse = QString::fromStdString(sans.string());
    d.J(1).ComboChoix->setCurrentIndex(1);
    d.J(1).ComboChoix->setCurrentIndex(2);
    // The film is still taken as the player's choice; the missing duration only disables Play.
    EXPECT_TRUE(CopieJoueurComparaison(0).ModeFilm);
    EXPECT_FALSE(d.J(1).BoutonPlay->Enabled());
    EXPECT_TRUE(d.BoutonSynchro1->isHidden());
    EXPECT_TRUE(d.J(1).Date->isHidden());

    reponse = QString::fromStdString(film.string());
    d.J(2).ComboChoix->setCurrentIndex(2);
    const JoueurComparaison j = CopieJoueurComparaison(1);
    EXPECT_EQ(j.DureeFilm, 125);
    EXPECT_EQ(Racine(1), film.string());
    EXPECT_TRUE(d.J(2).BoutonPlay->Enabled());
    // For a film the cursor runs over the film's own length in seconds instead of the seconds of
    // an hour.
    EXPECT_EQ(d.J(2).CurseurMinutes->maximum(), 125);
    EXPECT_EQ(d.J(2).CurseurMinutes->tickInterval(), 1);
    EXPECT_FALSE(d.J(2).BoutonSonOn->isHidden()); // film.pcm beside it
    EXPECT_EQ(d.J(2).NomDeLaSequence->text().toStdString(), film.string());

    // Playing, the display timer follows the progress into the position the sound thread reads.
    d.BoutonPlayClick(2);
    // The progress is a percentage of the film: 40 % of 125 s puts the position and the cursor at
    // 50.
    Voie(1, [](FicheVoie& f) { return f.AvancementMinute = 40.0; });
    d.TimerAffichageTimer();
    const JoueurComparaison lu = CopieJoueurComparaison(1);
    EXPECT_TRUE(lu.ModeFilm);
    EXPECT_EQ(lu.PositionFilm, 50);
    EXPECT_EQ(d.J(2).CurseurMinutes->value(), 50);
    Voie(1, [](FicheVoie& f) { return f.MinuteTerminee = 1; });
    d.TimerAffichageTimer(); // the end of the film stops the player
    EXPECT_FALSE(Active(1));

    // The film and the list choice survive to the next opening.
    dialogue.reset();
    // Emptying the path proves that the reopening writes it again. The picker replacement went
    // with the first dialog, so the film has to come from the kept player state.
    Voie(1, [](FicheVoie& f) { return f.ImagePlan[0] = '\0'; }); // the pane showed something else meanwhile
    TDComparer& encore = Ouvre();
    EXPECT_EQ(encore.J(2).ComboChoix->currentIndex(), 2);
    EXPECT_EQ(Racine(1), film.string());
    EXPECT_TRUE(encore.J(2).Date->isHidden());
}

TEST_F(DComparerTest, TheTimerMovesCameraPlayersOnAndClosingLeavesTheMainPositionThere)
{
    TDComparer& d = Ouvre();
    // One end of minute: the position it happens at, whether playback goes on, and the position
    // expected afterwards.
    struct Cas {
        int heure, minute;
        bool suite;
        int heureApres, minuteApres;
    };
    // An ordinary minute, the carry into the next hour, and the day's last minute, where playback
    // stops and the position stays at 23:59 instead of passing to another day.
    for (const Cas c : {Cas{10, 15, true, 10, 16}, Cas{10, 59, true, 11, 0}, Cas{23, 59, false, 23, 59}}) {
        SCOPED_TRACE(c.heure * 100 + c.minute);
        ModifieJoueurComparaison(0, [&](JoueurComparaison& j) {
            j.Heure = c.heure;
            j.Minute = c.minute;
            j.Seconde = 40;
        });
        d.BoutonPlayCClick();
        // Only pane 0 reports the end of its minute, yet both players are checked: at 23:59 player
        // 1's end of day stops player 2 as well, and the common Play button comes back.
        Voie(0, [](FicheVoie& f) { return f.MinuteTerminee = 1; });
        d.TimerAffichageTimer();
        const JoueurComparaison j = CopieJoueurComparaison(0);
        EXPECT_EQ((std::array{j.Heure, j.Minute}), (std::array{c.heureApres, c.minuteApres}));
        EXPECT_EQ(Active(0), c.suite);
        EXPECT_EQ(Active(1), c.suite);
        EXPECT_EQ(d.BoutonPlayC->isHidden(), c.suite);
        // The timer must clear the flag it has handled, otherwise its next tick would move the
        // player on by another minute.
        EXPECT_EQ(Voie(0, [](FicheVoie& f) { return f.MinuteTerminee; }), 0);
        // Stops both players and rewinds them, so that the next case starts with its own Play.
        d.BoutonStopCClick();
        d.BoutonDebutCClick();
    }
    // Player 1 played to 10:15:30.
    ModifieJoueurComparaison(0, [](JoueurComparaison& j) {
        // A date other than the fixture's, so that the check after close() proves the main
        // position took player 1's date as well as its time.
        j.DateTexte = "13-12-2026";
        j.Heure = 10;
        j.Minute = 15;
        j.Seconde = 30;
    });
    d.BoutonPlayClick(1);
    // Closing does three things checked below: it hands player 1's position to the main playback,
    // releases the pane from comparison mode, and withdraws the published picture so that nothing
    // can still reach the dialog's widget.
    d.close();
    const PositionLecture p = PositionMagneto();
    EXPECT_EQ(p.DateMagneto, "13-12-2026");
    EXPECT_EQ((std::array{p.Heure, p.Minute, p.Seconde}), (std::array{10, 15, 30}));
    EXPECT_FALSE(Active(0));
    EXPECT_EQ(Voie(0, [](FicheVoie& f) { return f.VoieComparaison; }), 0);
    EXPECT_EQ(ImageComparaisonPubliee(0), nullptr);
}

TEST_F(DComparerTest, LayoutViewChangesAndTheZoomPanel)
{
    TDComparer& d = Ouvre();
    d.resize(1600, 800);
    // Kept to check at the end that leaving the enlarged view restores exactly this geometry.
    const QRect cote1 = d.J(1).PanelImage->geometry();
    EXPECT_EQ(d.J(2).PanelImage->width(), cote1.width());
    // From the view of two, this enlarges player 2. Player 1 shrinks to a quarter of its width and
    // loses its controls, and the common controls are hidden too.
    d.BasculeVue(2);
    EXPECT_EQ(d.Vue(), 1);
    EXPECT_TRUE(d.J(1).BlocLecture->isHidden());
    EXPECT_TRUE(d.BlocLectureC->isHidden());
    EXPECT_EQ(d.J(1).PanelImage->width() * 4, d.J(2).PanelImage->width());
    d.BasculeVue(1); // the small one becomes the enlarged one
    EXPECT_EQ(d.Agrandi(), 1);
    EXPECT_TRUE(d.J(2).BlocLecture->isHidden());
    // Toggling the player that is already enlarged returns to the view of two.
    d.BasculeVue(1);
    EXPECT_EQ(d.Vue(), 2);
    EXPECT_EQ(d.J(1).PanelImage->geometry(), cote1);

    // The zoom: a 160 x 96 picture, the pointer at the picture's centre.
    std::vector<uint8_t> bmp(54 + 160 * 96 * 3, 77);
    EcritEnteteBmp(bmp.data(), 96, 160);
    d.J(1).Image->ChargeBmp(bmp);
    d.BoutonLoupeCClick();
    EXPECT_FALSE(d.J(1).PanelZoom->isHidden());
    EXPECT_FALSE(d.J(2).PanelZoom->isHidden());
    // At the centre, an 80 x 60 extract of the 160 x 96 picture has room on every side, so the
    // size checked does not depend on what happens at an edge.
    d.J(1).PointZoom = QPoint(d.J(1).Image->width() / 2, d.J(1).Image->height() / 2);
    d.TimerAfficheZoomTimer();
    EXPECT_EQ(LitDimensionsBmp(d.J(1).ImageZoom->Bmp()).largeur, 80);
    EXPECT_EQ(LitDimensionsBmp(d.J(1).ImageZoom->Bmp()).hauteur, 60);
    EXPECT_TRUE(d.J(2).ImageZoom->Bmp().empty()); // no picture: nothing shown
    // Hides player 2's panel alone, leaving a mixed state. The last common state was visible, so
    // the common button hides both, the same rule as for the common slow motion.
    d.BoutonLoupeClick(2);
    d.BoutonLoupeCClick(); // one visible: both take the inverse of the last common state
    EXPECT_TRUE(d.J(1).PanelZoom->isHidden());
    EXPECT_TRUE(d.J(2).PanelZoom->isHidden());
}

// The full-screen dialog opens maximised (the window manager fits it, title bar included, to the
// screen); restored, it has its 1280 x 800.
TEST_F(DComparerTest, OpensMaximisedAndRestoresTo1280x800)
{
    // Built here rather than through Ouvre, whose resize before show would interfere with the size
    // being tested.
    TDComparer d;
    d.show();
    EXPECT_TRUE(d.isMaximized());
    d.showNormal();
    EXPECT_EQ(d.size(), QSize(1280, 800));
}

// The transport buttons show pictures centred on their laid-out size, their texts as hints.
TEST_F(DComparerTest, TransportButtonsShowCentredPicturesWithTheirHints)
{
    TDComparer& d = Ouvre();
    d.resize(1280, 720);
    // Buttons of either player and of the common bar, as all of them must follow the same layout
    // rule.
    const std::pair<TQJBouton*, const char*> attendus[] = {
        {d.J(1).BoutonDebut, "Retour au Début"}, {d.J(1).BoutonPrecedent, "Image précédente"},
        {d.J(1).BoutonPlay, "Play"}, {d.J(2).BoutonSuivant, "Image suivante"},
        {d.BoutonDebutC, "Retour au Début"}, {d.BoutonPlayC, "Play"}, {d.BoutonSuivantC, "Image suivante"}};
    for (const auto& [b, bulle] : attendus) {
        SCOPED_TRACE(bulle);
        EXPECT_TRUE(b->Caption().isEmpty());
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(bulle));
        ASSERT_FALSE(b->Image().isNull());
        // Integer division, as in the layout: a 41-pixel button with a 24-pixel picture has it at
        // 8, the odd pixel going to the right.
        EXPECT_EQ(b->ImageLeft(), (b->width() - b->Image().width()) / 2);
        EXPECT_EQ(b->ImageTop(), (b->height() - b->Image().height()) / 2);
    }
}

TEST_F(DComparerTest, TwoFixtureCamerasPlayTogetherAndAMissingMinuteIsPassed)
{
    static zr8::test::TempFolder media;
    ASSERT_TRUE(recorder_test::FaitMedia(media.path(), "MJ", ".mjpeg"));
    for (const char* camera : {"CAM1", "CAM2"}) {
        DescriptionFixture f;
        f.racine = std::string("c:\\rec\\") + camera;
        f.codec = CodecFlux::Mjpeg;
        f.flux = media.path() / "MJ.mjpeg";
        f.date = Date;
        f.heure = Heure;
        // CAM1 has minutes 0 and 2 with a gap at minute 1; CAM2 has minute 0 only. Player 1 must
        // therefore cross the gap to reach minute 2.
        f.minutes = *LitMinutesFixture(camera == std::string("CAM1") ? "P3000,-,P3000" : "P3000");
        std::string erreur;
        ASSERT_TRUE(EcritFixture(f, disques(), erreur)) << erreur;
    }
    TDComparer& d = Ouvre();
    d.J(2).ComboChoix->setCurrentIndex(1);
    for (int j = 0; j < 2; ++j)
        joueurs.push_back(std::make_unique<Th_Comparer>(false, j, horloge));
    // The still pictures of the first opening.
    ASSERT_TRUE(zr8::test::attend([&] { return !d.J(1).Image->Bmp().empty() && !d.J(2).Image->Bmp().empty(); }));
    EXPECT_EQ(LitDimensionsBmp(d.J(1).Image->Bmp()).largeur, recorder_test::Largeur);
    d.BoutonPlayCClick();
    // The display timer is run by hand on each poll, since it is what moves a player to its next
    // minute. Player 2 has nothing recorded after minute 0 and may already be further on when
    // player 1 reaches minute 2, hence >= for it.
    ASSERT_TRUE(zr8::test::attend([&] {
        d.TimerAffichageTimer();
        return CopieJoueurComparaison(0).Minute == 2 && CopieJoueurComparaison(1).Minute >= 2;
    }));
    EXPECT_TRUE(Active(0));
}

} // namespace
