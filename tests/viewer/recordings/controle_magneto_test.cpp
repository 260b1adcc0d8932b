// The playback controls without widgets: a view that keeps the cursors and the date as plain
// values (a cursor that moves calls its change handler back, as the slider does), timers fired
// by hand, the real pane and camera tables and the real locks.
#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "services/recorder/fixtures_minutes.h"
#include "tests/support/recorder/media_test.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/affichage_lecture.h"
#include "viewer/recordings/arret_lecture.h"
#include "viewer/recordings/controle_magneto.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace {

using namespace std::chrono;
using C = CurseurLecture;

class MinuteurTest final : public MinuteurMagneto {
public:
    MinuteurTest(bool unCoup, std::function<void()> tick) : unCoup_(unCoup), tick_(std::move(tick)) {}
    void Demarre() override { actif_ = true; }
    void Arrete() override { actif_ = false; }
    bool Actif() const override { return actif_; }
    // The interval has passed.
    void Tire()
    {
        if (!actif_)
            return;
        if (unCoup_)
            actif_ = false;
        tick_();
    }

private:
    bool unCoup_;
    std::function<void()> tick_;
    bool actif_ = false;
};

class VueTest final : public VueMagneto {
public:
    void Montre(const EtatCommandesMagneto&) override { ++montres; }
    int Curseur(C c) const override { return curseurs[static_cast<int>(c)]; }
    void FixeCurseur(C c, int position) override
    {
        const int max = c == C::Minute ? MaxCurseurMinute : MaxCurseurSeconde;
        position = std::clamp(position, 0, max);
        int& actuel = curseurs[static_cast<int>(c)];
        if (position == actuel)
            return;
        actuel = position;
        if (controle)
            controle->ChangementCurseur(c);
    }
    int LargeurCurseur(C c) const override { return c == C::Minute ? 606 : 126; }
    int GaucheCurseurMinute() const override { return 100; }
    year_month_day DateMagneto() const override { return date; }
    void FixeDateMagneto(year_month_day d) override { date = d; }

    ControleMagneto* controle = nullptr;
    int curseurs[2] = {0, 0};
    year_month_day date{year{2026}, month{12}, day{14}};
    int montres = 0;
};

class ControleMagnetoTest : public ::testing::Test {
protected:
    ControleMagnetoTest()
    {
        CreeSemaphores();
        Lecteur().ModeLive = 0;
        Visu().Mots.EnregistreurLocal = 1;
        for (FicheVoie& v : TableVoies) {
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
        NombreCameras = 0;
        NombreVoiesMosaique = 4;
        FixePositionMagneto({.DateMagneto = "14-12-2026", .Heure = 10});
        liens.AfficheJournee = [this](bool premiere) {
            ++journees;
            ChoisitHeure(premiereHeure, true, premiere);
            return premiereHeure;
        };
        Cree();
    }
    ~ControleMagnetoTest() override
    {
        controle.reset();
        Visu().Mots = MotsCommande{};
        NombreCameras = 0;
        FermeSemaphores();
    }

    // A new controller; its timers by interval (250: the photo timer, 251: the auto Play).
    void Cree()
    {
        minuteurs.clear();
        FabriqueMinuteurs fabrique = [this](int ms, bool unCoup, std::function<void()> tick) {
            auto m = std::make_unique<MinuteurTest>(unCoup, std::move(tick));
            minuteurs[ms == 250 && minuteurs.count(250) ? 251 : ms] = m.get();
            return m;
        };
        controle.reset();
        controle = std::make_unique<ControleMagneto>(vue, fabrique, horlogeTimer, horloge, liens);
        vue.controle = controle.get();
    }
    // Camera `nom` in the camera table, shown by `voie` (-1: not shown).
    void Camera(const char* nom, int voie, const char* racine = "c:\\rec\\X")
    {
        FicheCamera& c = TableCameras[static_cast<std::size_t>(NombreCameras++)];
        c = FicheCamera{};
        std::snprintf(c.NomCamera, sizeof c.NomCamera, "%s", nom);
        std::snprintf(c.AdresseEnregistreur, sizeof c.AdresseEnregistreur, "127.0.0.1");
        std::snprintf(c.RacineEnregistrement, sizeof c.RacineEnregistrement, "%s", racine);
        c.CodecEnregistre = 2;
        if (voie < 0)
            return;
        std::snprintf(TableVoies[voie].NomCamera, sizeof TableVoies[voie].NomCamera, "%s", nom);
        std::snprintf(TableVoies[voie].AdresseEnregistreur, 41, "127.0.0.1");
    }
    MinuteurTest& Photo() { return *minuteurs.at(250); }
    MinuteurTest& PlayAuto() { return *minuteurs.at(251); }
    MinuteurTest& DebutPlay() { return *minuteurs.at(500); }
    static FicheVoie& V(int voie) { return TableVoies[static_cast<std::size_t>(voie)]; }
    // A tick of the display timer after `voie` showed a picture at `avancement` percent of its
    // minute; the second it leaves in the position.
    int TopApresImage(int voie, double avancement)
    {
        V(voie).ImageAffichee = 1;
        V(voie).AvancementMinute = avancement;
        EtapesLectureAffichage(*controle, true);
        return PositionMagneto().Seconde;
    }

    VueTest vue;
    MinuteurTest horlogeTimer{false, [] {}};
    zr8::test::FakeClock horloge;
    LiensMagneto liens;
    std::map<int, MinuteurTest*> minuteurs;
    std::unique_ptr<ControleMagneto> controle;
    int journees = 0;
    int premiereHeure = 0;
};

TEST(VitesseJauge, TableDesPositions)
{
    const std::pair<int, double> cas[] = {{0, 0.1}, {1, 0.3}, {2, 0.5}, {3, 0.7}, {4, 0.9}, {5, 1},
                                          {6, 2},   {7, 3},   {19, 15}, {20, 16}, {-1, 1}, {21, 1}};
    for (const auto& [position, facteur] : cas)
        EXPECT_DOUBLE_EQ(VitesseDeJauge(position).facteur, facteur) << position;
    EXPECT_EQ(VitesseDeJauge(0).libelle, "x 0.1");
    EXPECT_EQ(VitesseDeJauge(5).libelle, "x 1");
    EXPECT_EQ(VitesseDeJauge(20).libelle, "x 16");
    EXPECT_EQ(VitesseDeJauge(99).libelle, "x 1");
}

TEST_F(ControleMagnetoTest, LaVitesseVaALaPositionEtAuLibelle)
{
    controle->AppliqueVitesse(9);
    EXPECT_DOUBLE_EQ(PositionMagneto().VitesseLecture, 5.0);
    EXPECT_EQ(controle->Etat().LabelVitesse, "x 5");
}

TEST_F(ControleMagnetoTest, PlayPauseStopSurLesVoiesDesCameras)
{
    Camera("CAM1", 1, "c:\\rec\\CAM1");
    Camera("CAM2", -1);
    Camera("CAM1", 3, "c:\\rec\\CAM1"); // a second entry of the same name: pane 1 again
    ModifiePositionMagneto([](PositionLecture& p) { p.Seconde = 30; });
    controle->BoutonPlayClick("secret");
    EXPECT_EQ(MotDePasseLecture(), "secret");
    EXPECT_TRUE(controle->EnLecture());
    EXPECT_EQ(V(1).LectureActive, 1);
    EXPECT_STREQ(V(1).RacineEnregistrement, "c:\\rec\\CAM1");
    EXPECT_DOUBLE_EQ(V(1).AvancementMinute, 50.0);
    EXPECT_EQ(V(3).LectureActive, 0);
    EXPECT_EQ(controle->Etat().LabelEtatPlay, "PLAY");
    EXPECT_FALSE(controle->Etat().PlayVisible);
    EXPECT_FALSE(controle->Etat().SuivantActif);

    controle->BasculePause();
    EXPECT_EQ(V(1).LecturePause, 1);
    EXPECT_EQ(controle->Etat().LabelEtatPlay, "PAUSE");
    EXPECT_TRUE(controle->Etat().SuivantActif);

    ArreteLecture(); // the plain stop of other windows goes through the controls
    EXPECT_FALSE(controle->EnLecture());
    EXPECT_FALSE(controle->EnPause());
    EXPECT_EQ(V(1).LecturePause, 0);
    EXPECT_EQ(V(1).LectureActive, 0);
    EXPECT_EQ(V(1).ArretLecture.load(), 1);
    EXPECT_EQ(controle->Etat().LabelEtatPlay, "STOP");
    EXPECT_FALSE(controle->Etat().PauseActif);
    EXPECT_TRUE(controle->Etat().CalendrierActif);
}

TEST_F(ControleMagnetoTest, SansCameraAfficheeSeulsBoutonsEtLibellesChangent)
{
    Camera("CAM1", -1);
    std::snprintf(V(0).NomCamera, 21, "AUTRE");
    controle->DemarreLecture();
    controle->BasculePause();
    controle->BoutonSuivantClick();
    controle->BoutonPrecedentClick();
    EXPECT_EQ(controle->Etat().LabelEtatPlay, "PAUSE");
    for (int voie = 0; voie < 16; ++voie) {
        EXPECT_EQ(V(voie).LectureActive + V(voie).LecturePause + V(voie).DemandePas + V(voie).DemandeImagePrecedente,
                  0);
        EXPECT_EQ(V(voie).PasLecture, 0);
    }
}

TEST_F(ControleMagnetoTest, LePasEstLePlusPetitIntervallePositif)
{
    EXPECT_EQ(ControleMagneto::PasImages(), 1000);
    Camera("A", 0);
    Camera("B", 1);
    Camera("C", 2);
    V(0).IntervalleImages = 40;
    V(1).IntervalleImages = 0;
    V(2).IntervalleImages = 1500;
    V(5).IntervalleImages = 10; // shows no camera of the table
    EXPECT_EQ(ControleMagneto::PasImages(), 40);
    controle->BoutonSuivantClick();
    EXPECT_EQ(V(1).DemandePas, 1);
    EXPECT_EQ(V(1).PasLecture, 40);
    controle->BoutonPrecedentClick();
    EXPECT_EQ(V(2).DemandeImagePrecedente, 1);
    V(0).IntervalleImages = 0;
    EXPECT_EQ(ControleMagneto::PasImages(), 1000);
}

TEST_F(ControleMagnetoTest, LaMinuteSuivanteEtLHeureSuivanteSansArret)
{
    Camera("CAM1", 0);
    controle->DemarreLecture();
    V(0).MinuteTerminee = 1;
    ModifiePositionMagneto([](PositionLecture& p) { p.Minute = 12, p.Seconde = 40; });
    controle->AvanceMinuteLecture();
    PositionLecture p = PositionMagneto();
    EXPECT_EQ(p.Heure * 10000 + p.Minute * 100 + p.Seconde, 101300);
    EXPECT_EQ(V(0).MinuteTerminee, 0);
    EXPECT_DOUBLE_EQ(V(0).AvancementMinute, 1.0);

    controle->SuitPosition();
    EXPECT_EQ(vue.curseurs[0], 13 * 60);
    ModifiePositionMagneto([](PositionLecture& p) { p.Minute = 59, p.Seconde = 59; });
    controle->SuitPosition();
    controle->AvanceMinuteLecture();
    p = PositionMagneto();
    EXPECT_EQ(p.Heure * 10000 + p.Minute * 100 + p.Seconde, 110000);
    EXPECT_TRUE(controle->EnLecture());
    EXPECT_EQ(V(0).LectureActive, 1);
    EXPECT_EQ(vue.curseurs[0], 0);
    EXPECT_EQ(vue.curseurs[1], 0);
    EXPECT_FALSE(PlayAuto().Actif()); // the cursors' return was not taken for a seek
    EXPECT_EQ(controle->Etat().HeureChoisie, 11);
}

// 23:59 moves the date on and restarts at the first hour of that day with recordings, read from
// a fixture recording tree in place.
TEST_F(ControleMagnetoTest, MinuitPasseAuJourSuivantEtASaPremiereHeure)
{
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv disques("ZR8_DRIVES", (dossier.path() / "drives").string());
    ASSERT_TRUE(recorder_test::FaitMedia(dossier.path(), "H264", ".264"));
    DescriptionFixture d;
    d.racine = "c:\\rec\\CAM1";
    d.flux = dossier.path() / "H264.264";
    d.date = "15-12-2026";
    d.heure = 7;
    d.premiereMinute = 3;
    d.minutes = *LitMinutesFixture("F");
    std::string erreur;
    ASSERT_TRUE(EcritFixture(d, dossier.path() / "drives", erreur)) << erreur;
    liens.AfficheJournee = nullptr; // the real day, from the files
    Cree();
    Camera("CAM1", 0, "c:\\rec\\CAM1");

    for (const char* attendu : {"15-12-2026 7", "16-12-2026 0"}) {
        controle->DemarreLecture();
        ModifiePositionMagneto([](PositionLecture& p) { p.Heure = 23, p.Minute = 59, p.Seconde = 30; });
        controle->AvanceMinuteLecture();
        const PositionLecture p = PositionMagneto();
        EXPECT_EQ(p.DateMagneto + " " + std::to_string(p.Heure), attendu);
        EXPECT_EQ(p.Minute + p.Seconde, 0);
        EXPECT_TRUE(controle->EnLecture());
        EXPECT_EQ(V(0).LectureActive, 1);
    }
}

TEST_F(ControleMagnetoTest, UnClicSansDeplacementSauteSelonLaFormule)
{
    controle->SourisBas(C::Minute);
    controle->SourisHaut(C::Minute, 450); // 450 > 606 / 3: + 2
    EXPECT_EQ(vue.curseurs[0], 450 * 3599 / 600 + 2);
    controle->SourisBas(C::Minute);
    controle->SourisHaut(C::Minute, 150); // - 2
    EXPECT_EQ(vue.curseurs[0], 150 * 3599 / 600 - 2);
    EXPECT_EQ(PositionMagneto().Minute, (150 * 3599 / 600 - 2) / 60);
    controle->SourisBas(C::Seconde);
    controle->SourisHaut(C::Seconde, 60);
    EXPECT_EQ(vue.curseurs[1], 60 * 59 / 120);
    EXPECT_EQ(PositionMagneto().Seconde, 60 * 59 / 120);

    // A drag has set the place itself: no jump at mouse-up.
    controle->SourisBas(C::Minute);
    controle->SourisDeplace(C::Minute);
    vue.FixeCurseur(C::Minute, 1000);
    controle->SourisHaut(C::Minute, 30);
    EXPECT_EQ(vue.curseurs[0], 1000);

    // After a double-click on the minute cursor, the next mouse-up of either cursor does nothing.
    controle->DoubleClic(C::Minute);
    controle->SourisBas(C::Seconde);
    controle->SourisHaut(C::Seconde, 10);
    EXPECT_EQ(vue.curseurs[1], 60 * 59 / 120);
    controle->SourisBas(C::Seconde);
    controle->SourisHaut(C::Seconde, 10);
    EXPECT_EQ(vue.curseurs[1], 10 * 59 / 120);
}

TEST_F(ControleMagnetoTest, DeplacerLeCurseurSelonLEtatDeLecture)
{
    Camera("CAM1", 0, "c:\\rec\\CAM1");
    // Playing: stop, then Play again 250 ms later at the new place.
    controle->DemarreLecture();
    vue.FixeCurseur(C::Minute, 600);
    EXPECT_FALSE(controle->EnLecture());
    EXPECT_EQ(V(0).LectureActive, 0);
    EXPECT_EQ(PositionMagneto().Minute, 10);
    PlayAuto().Tire();
    EXPECT_TRUE(controle->EnLecture());
    EXPECT_EQ(V(0).LectureActive, 1);

    // Paused: stop and stay stopped.
    controle->BasculePause();
    vue.FixeCurseur(C::Minute, 1200);
    EXPECT_FALSE(controle->EnLecture());
    EXPECT_FALSE(PlayAuto().Actif());

    // Stopped: the still picture of the place is asked for 250 ms later.
    vue.FixeCurseur(C::Seconde, 20);
    EXPECT_EQ(V(0).DemandeImagePosition, 0);
    Photo().Tire();
    EXPECT_EQ(V(0).DemandeImagePosition, 1);
    EXPECT_EQ(V(0).DemandeRafraichissement, 1);
    EXPECT_EQ(PositionMagneto().Seconde, 20);
    EXPECT_TRUE(horlogeTimer.Actif());
}

TEST_F(ControleMagnetoTest, LeCurseurSuitLaPositionSansQueCeSoitUnDeplacement)
{
    Camera("CAM1", 0);
    controle->DemarreLecture();
    ModifiePositionMagneto([](PositionLecture& p) { p.Minute = 5, p.Seconde = 17; });
    controle->SuitPosition();
    EXPECT_EQ(vue.curseurs[0], 317);
    EXPECT_EQ(vue.curseurs[1], 17);
    EXPECT_TRUE(controle->EnLecture());
    EXPECT_FALSE(controle->IgnoreChangementCurseur());
    // The next move of the user counts.
    vue.FixeCurseur(C::Minute, 900);
    EXPECT_FALSE(controle->EnLecture());
}

// The display timer: the minute advance waits for every named pane that plays; a pane whose
// minute is missing has reported it done and does not hold the others.
TEST_F(ControleMagnetoTest, LAvanceAttendToutesLesVoiesQuiJouent)
{
    for (int voie = 0; voie < 3; ++voie)
        Camera(("CAM" + std::to_string(voie)).c_str(), voie);
    V(3).LectureActive = 1; // no camera name: never waited for
    controle->DemarreLecture();
    ModifiePositionMagneto([](PositionLecture& p) { p.Minute = 20; });
    V(1).ImageAffichee = 1;
    V(1).AvancementMinute = 100;
    V(2).MinuteTerminee = 1; // its minute file is missing
    EtapesLectureAffichage(*controle, true);
    EXPECT_EQ(PositionMagneto().Seconde, 59);
    EXPECT_EQ(PositionMagneto().Minute, 20);
    EXPECT_TRUE(controle->AttenteFinMinute);
    EXPECT_EQ(V(1).ImageAffichee, 0);

    V(1).MinuteTerminee = 1;
    EtapesLectureAffichage(*controle, true);
    EXPECT_EQ(PositionMagneto().Minute, 20); // pane 0 still plays
    V(0).MinuteTerminee = 1;
    EtapesLectureAffichage(*controle, true);
    EXPECT_EQ(PositionMagneto().Minute, 21);
    EXPECT_EQ(V(2).MinuteTerminee, 0);

    V(3).LectureActive = 0;
    // The start flag, 500 ms after the advance, picks a reference even without new pictures.
    DebutPlay().Tire();
    V(2).AvancementMinute = 50;
    EtapesLectureAffichage(*controle, true);
    EXPECT_EQ(PositionMagneto().Seconde, 30);
}

// Four panes at x 4, one of them MJPEG, which keeps its minute's speed (x 1) and so lags. The
// second shown follows the pane that became the reference and keeps to it; when another pane takes
// over (the forced update after the start, a reference that stops playing), the time shown never
// goes back within the minute; once the fast panes have finished, the minute shows its last
// second until the MJPEG pane ends it too. The next minute starts from 0.
TEST_F(ControleMagnetoTest, LaSecondeAfficheeNeReculeJamaisDansLaMinute)
{
    for (int voie = 0; voie < 4; ++voie)
        Camera(("CAM" + std::to_string(voie)).c_str(), voie);
    constexpr int Mjpeg = 1;
    controle->DemarreLecture();
    // One tick: the panes that showed a picture with their progress (percent), the panes that
    // finished their minute, the forced update and a pane that stops playing; then the second.
    struct Top {
        std::vector<std::pair<int, double>> images;
        std::vector<int> terminees;
        bool force;
        int arretee;
        int seconde;
    };
    const Top tops[] = {
        {{{2, 10}}, {}, false, -1, 6},                           // pane 2 showed first: the reference
        {{{0, 40}, {Mjpeg, 4}, {2, 20}}, {}, false, -1, 12},     // kept, though pane 0 is first now
        {{{0, 44}, {2, 22}}, {}, true, -1, 12},                  // forced: pane 3 (still at 0) is read
        {{{Mjpeg, 6}, {2, 25}}, {}, false, -1, 12},              // the MJPEG pane showed first: 3 s
        {{{Mjpeg, 30}, {2, 50}}, {}, false, -1, 18},
        {{{0, 25}, {2, 70}}, {}, false, Mjpeg, 18},              // it stops: pane 0 (15 s) takes over
        {{{0, 88.4}, {Mjpeg, 40}}, {}, false, -1, 53},
        {{{Mjpeg, 45}}, {0, 2, 3}, false, -1, 59},               // pane 0 ended its minute at 100
        {{{Mjpeg, 60}}, {0, 2, 3}, false, -1, 59},               // only the slow pane shows
    };
    for (const Top& t : tops) {
        for (const auto& [voie, avancement] : t.images) {
            V(voie).ImageAffichee = 1;
            V(voie).AvancementMinute = avancement;
        }
        for (int voie : t.terminees) {
            V(voie).MinuteTerminee = 1;
            V(voie).AvancementMinute = 100;
        }
        if (t.force)
            DebutPlay().Tire();
        if (t.arretee >= 0)
            V(t.arretee).LectureActive = 0;
        EtapesLectureAffichage(*controle, true);
        EXPECT_EQ(PositionMagneto().Minute, 0);
        EXPECT_EQ(PositionMagneto().Seconde, t.seconde);
        if (t.arretee >= 0)
            V(t.arretee).LectureActive = 1;
    }
    V(Mjpeg).MinuteTerminee = 1;
    EtapesLectureAffichage(*controle, true);
    EXPECT_EQ(PositionMagneto().Minute, 1);
    EXPECT_EQ(PositionMagneto().Seconde, 0);
    // Half a second later the forced update, then the first pane to show a picture leads.
    DebutPlay().Tire();
    EtapesLectureAffichage(*controle, true);
    EXPECT_EQ(PositionMagneto().Seconde, 0);
    EXPECT_EQ(TopApresImage(3, 30), 18);
}

// A reference pane that leaves the mosaic (fewer panes) gives way to the first pane with a picture.
TEST_F(ControleMagnetoTest, UneReferenceHorsDeLaMosaiqueEstRemplacee)
{
    for (int voie = 0; voie < 4; ++voie)
        Camera(("CAM" + std::to_string(voie)).c_str(), voie);
    controle->DemarreLecture();
    EXPECT_EQ(TopApresImage(3, 20), 12);
    NombreVoiesMosaique = 2;
    V(3).AvancementMinute = 90;
    EXPECT_EQ(TopApresImage(1, 40), 24);
}

// A seek while playing stops and starts again at the chosen second: the second may then be
// earlier than the one shown before, and the panes' progress from there on moves it again.
TEST_F(ControleMagnetoTest, UnRetourEnArriereDeLUtilisateurEstSuivi)
{
    Camera("CAM1", 0);
    controle->DemarreLecture();
    EXPECT_EQ(TopApresImage(0, 75), 45);
    vue.FixeCurseur(C::Seconde, 10);
    EXPECT_EQ(PositionMagneto().Seconde, 10);
    PlayAuto().Tire();
    ASSERT_TRUE(controle->EnLecture());
    EXPECT_NEAR(V(0).AvancementMinute, 100.0 / 6, 1e-9);
    EXPECT_EQ(TopApresImage(0, 20), 12);
}

TEST_F(ControleMagnetoTest, UneDateChoisieArreteEtVaASaPremiereHeure)
{
    Camera("CAM1", 0);
    premiereHeure = 9;
    controle->DemarreLecture();
    vue.date = year_month_day{year{2027}, month{1}, day{2}};
    controle->DateMagnetoChange();
    EXPECT_FALSE(controle->EnLecture());
    EXPECT_EQ(PositionMagneto().DateMagneto, "02-01-2027");
    EXPECT_EQ(PositionMagneto().Heure, 9);
    EXPECT_EQ(controle->Etat().HeureChoisie, 9);
}

} // namespace

// Paused, a step back across a second moves the second and the time label back with it; while
// playing a pane's lower progress never runs the time back.
TEST_F(ControleMagnetoTest, EnPauseLaSecondeEtLHeureSuiventLesPasEnArriere)
{
    Camera("CAM1", 0);
    controle->DemarreLecture();
    EXPECT_EQ(TopApresImage(0, 50), 30);
    EXPECT_EQ(TopApresImage(0, 49.9), 30) << "playing: never back";
    controle->BasculePause();
    EXPECT_EQ(TopApresImage(0, 49.9), 29);
    controle->SuitPosition();
    EXPECT_EQ(controle->Etat().LabelHeure, "10:00:29");
    EXPECT_EQ(vue.Curseur(C::Seconde), 29);
    EXPECT_EQ(TopApresImage(0, 50), 30);
    controle->SuitPosition();
    EXPECT_EQ(controle->Etat().LabelHeure, "10:00:30");
}
