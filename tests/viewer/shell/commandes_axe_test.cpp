// The keypad and jog-dial commands on the main window, on Qt's offscreen platform, with the
// playback controller of the window and an injected clock; the last test posts the commands
// with the keypad stand-in zr8_axe on the real bus, where the window's hook takes them.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <cstring>

#include "donnees/records_omc.h"
#include "ecrans_utilisateur.h"
#include "fenetre_lecteur_test.h"
#include "platform/bus/qt/bus_qt.h"
#include "platform/process.h"
#include "support/attente_qt.h"
#include "support/fake_clock.h"
#include "support/scripted_messages.h"
#include "viewer/panes/analyse_magneto.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/liens_arbre.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/selection.h"
#include "viewer/panes/table_ecrans.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/controle_magneto.h"
#include "libs/recordings/enregistrement_omc.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/shell/commandes_axe.h"
#include "viewer/shell/lecture/commandes_magneto.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/shell/modes_lecteur.h"
#include "libs/store/historique.h"

namespace fs = std::filesystem;
using namespace std::chrono;
using zr8::test::attend;

namespace {

// Drives the window's CommandesAxe by Execute(command, argument) and reads the result in the
// shared tables. As the tests use them: 0 changes mode, 1 and 3 step the hour back and on, 2 plays
// or pauses, 4 and 5 step the camera back and on, 6 to 8 set the speed, 9 and 10 step the minute
// on and back, 12 takes a photo, 13 hides the title bars, 14 opens the pane's playback, 16 to 20
// choose a mosaic, 21 shows the next screen, 22 a camera alone.
class Clavier : public FenetreLecteurTest {
protected:
    Clavier()
    {
        // The fake clock goes in before the window is built; the waits of the commands then
        // advance it, and tests measure them without real delay.
        zr8::setClock(&horloge);
        ChoisitDossierHistorique(racine / "DONNEES");
        ecrans_test::VideTables();
        // The key is the digit at the end of the name: CAM2 gets 2.
        for (const char* nom : {"CAM1", "CAM2", "CAM3"})
            ecrans_test::AjouteCamera("", nom, static_cast<int32_t>(nom[3] - '0'));
        NombreEcransMonitoring = 0;
        // Free access lets the commands through the rights check; the test of refusals turns it
        // off.
        Droits().AccesLibre = 1;
        OptionsLecteur options;
        options.Bus = bus.get();
        // These two hooks only record their calls, so a test sees that a command reached them.
        // They hold this fixture, which must outlive the window.
        options.Clavier.AccesMagnetoVoie = [this] { ++accesMagneto; };
        options.Clavier.PhotoVoieClavier = [this](int voie) { photos.push_back(voie); };
        fenetre = std::make_unique<TLecteurPrincipale>(options);
        // Owned by the window, so it is not valid after the window is reset.
        clavier = fenetre->Clavier;
    }
    ~Clavier() override
    {
        // The window goes first, while the clock it was built with is still installed.
        fenetre.reset();
        zr8::setClock(nullptr);
        NombreEcransMonitoring = 0;
        // One test links this to a local variable of its own, which is gone by now.
        Liens().PhotoEnCours = nullptr;
        Mosaique().PleinEcran = 0;
    }

    // Playback mode as the controls see it, stopped, at `heure` of `date`.
    void Magneto(int heure = 10, year_month_day date = year{2026} / 3 / 1)
    {
        Lecteur().ModeLive = 0;
        // The playback date is held twice, in the date picker and as text in the position, and
        // both are set here. The text is the default date's, 1 March 2026.
        fenetre->Commandes->FixeDateMagneto(date);
        FixePositionMagneto({.DateMagneto = "01-03-2026", .Heure = heure});
    }
    ControleMagneto& Controle() { return fenetre->Commandes->Controle(); }
    int Jauge() const { return fenetre->Commandes->JaugeVitesse->value(); }
    std::string Journal() const { return zr8::test::readFile(racine / "DONNEES" / "historique.txt"); }
    // Looks for the action as a whole tab-separated field followed by a V field, so a longer
    // action containing the same words does not match.
    bool AuJournal(const std::string& action) const { return Journal().find("\t" + action + "\tV\t") != std::string::npos; }
    std::string CameraVoieZero() const { return TableVoies[0].NomCamera; }
    // The message numbers of the boxes shown, in order; repeated ones are kept.
    std::vector<int> Boites() const
    {
        std::vector<int> n;
        for (const auto& b : boites.shown)
            n.push_back(b.numeroMessage);
        return n;
    }

    zr8::test::FakeClock horloge;
    zr8::test::ScriptedMessages boites;
    CommandesAxe* clavier = nullptr;
    int accesMagneto = 0;
    std::vector<int> photos;
};

TEST_F(Clavier, HourCommandsCrossMidnightWithTheDateText)
{
    Magneto(0);
    // One hour back from 0:00 on 1 March gives 23:00 on 28 February, as 2026 is not a leap year.
    clavier->Execute(1, 0);
    PositionLecture p = PositionMagneto();
    EXPECT_EQ(p.Heure, 23);
    EXPECT_EQ(p.Minute, 0);
    EXPECT_EQ(p.DateMagneto, "28-02-2026");
    EXPECT_EQ(fenetre->Commandes->DateMagneto(), year{2026} / 2 / 28) << "the date picker too";

    clavier->Execute(3, 0);
    p = PositionMagneto();
    EXPECT_EQ(p.Heure, 0);
    EXPECT_EQ(p.DateMagneto, "01-03-2026");

    // From 7:33 the next hour is 8:00 and not 8:33: the command sets the minute to 0.
    ModifiePositionMagneto([](PositionLecture& q) {
        q.Heure = 7;
        q.Minute = 33;
    });
    Controle().DemarreLecture();
    clavier->Execute(3, 0);
    p = PositionMagneto();
    EXPECT_EQ(p.Heure, 8);
    EXPECT_EQ(p.Minute, 0);
    EXPECT_EQ(p.DateMagneto, "01-03-2026");
    EXPECT_FALSE(Controle().EnLecture()) << "playback stopped";
}

TEST_F(Clavier, MinuteCommandsMoveTheCursorAndTheMinute)
{
    Magneto();
    struct Cas {
        int commande, depart, curseur, minute;
    };
    // The cursor counts seconds in the hour and moves by 60. 120 goes to 180, minute 3; 3550 would
    // pass the end and is held at 3539, which is 58 x 60 + 59, so minute 58; 30 would fall below
    // zero and is held at 0; 3599 goes back to 3539.
    const Cas cas[] = {{9, 3550, 3539, 58}, {9, 120, 180, 3}, {10, 30, 0, 0}, {10, 3599, 3539, 58}};
    for (const Cas& c : cas) {
        // Names the failing case by one number: command 9 from 3550 reads 93550.
        SCOPED_TRACE(c.commande * 10000 + c.depart);
        fenetre->CurseurMagneto->setValue(c.depart);
        // Started again for each case, because each command must stop it.
        Controle().DemarreLecture();
        clavier->Execute(c.commande, 0);
        EXPECT_EQ(fenetre->CurseurMagneto->value(), c.curseur);
        EXPECT_EQ(PositionMagneto().Minute, c.minute);
        EXPECT_FALSE(Controle().EnLecture());
    }
}

TEST_F(Clavier, MinuteCommandsEmptyTheOMCWindowsWhenRegistersExist)
{
    FenetresDonnees donnees;
    // Register windows are numbered from 1, so register 3 is at index 2.
    for (int n = 1; n <= 32; ++n)
        donnees.FenetresCaissesOMC.push_back(std::make_unique<TDCaissesOMC>(n));
    FenetrePaire::Appaire(donnees.FenetresCaissesOMC);
    // The window only borrows this local object, so the pointer is cleared before the test ends.
    fenetre->Formes.Donnees = &donnees;
    TDCaissesOMC& caisse = *donnees.FenetresCaissesOMC[2];
    int numero = 0;
    // Writes a new ticket file and shows it in register 3's window. The number grows at each call,
    // so a ticket shown again never comes from an earlier file.
    const auto ticket = [&] {
        omc_test::Record r;
        r.genre = BlocPied;
        r.texte = "TOTAL";
        ++numero;
        zr8::test::writeFile(racine / "DONNEES" / ("omc_mag_3_" + std::to_string(numero) + ".tmp"), r.Octets());
        caisse.AfficheTicketOMC(true, numero, 3);
        return caisse.Pied1G->text();
    };
    Magneto();
    ASSERT_EQ(ticket(), "TOTAL");
    clavier->Execute(9, 0);
    EXPECT_EQ(caisse.Pied1G->text(), "TOTAL") << "no OMC register: the windows keep their ticket";
    donnees.Familles.CaissesOMCPresentes = true;
    clavier->Execute(10, 0);
    EXPECT_EQ(caisse.Pied1G->text(), "");
    // The window is filled again so that command 9 has something to empty; without it the check
    // would pass on the text already cleared by command 10.
    ASSERT_EQ(ticket(), "TOTAL");
    clavier->Execute(9, 0);
    EXPECT_EQ(caisse.Pied1G->text(), "");
    fenetre->Formes.Donnees = nullptr;
}

TEST_F(Clavier, SpeedCommandsSetTheGaugeAndThePause)
{
    Magneto();
    Controle().DemarreLecture();
    // Argument, then gauge position. The positions do not follow the order of the arguments, and 4
    // and 9 both give position 10.
    const std::pair<int, int> rapides[] = {{1, 8}, {2, 6}, {3, 7}, {4, 10}, {5, 9}, {9, 10}};
    for (const auto& [argument, position] : rapides) {
        clavier->Execute(7, argument);
        EXPECT_EQ(Jauge(), position) << argument;
    }
    // Leaves a speed of 5 that the pause below must not change.
    clavier->Execute(7, 5);
    EXPECT_EQ(fenetre->Commandes->LabelVitesse->text(), "x 5");
    EXPECT_DOUBLE_EQ(PositionMagneto().VitesseLecture, 5.0);

    clavier->Execute(8, 5);
    EXPECT_EQ(Jauge(), 1);
    EXPECT_TRUE(Controle().EnPause());
    EXPECT_DOUBLE_EQ(PositionMagneto().VitesseLecture, 5.0) << "slow step 5 applies no speed";
    const std::pair<int, int> lents[] = {{1, 4}, {2, 1}, {3, 3}, {4, 2}};
    for (const auto& [argument, position] : lents) {
        // Pauses again before each step, so each argument must lift the pause by itself. Position
        // 1 alone does not mean a pause: argument 2 gives it too, with playback running.
        clavier->Execute(8, 5);
        clavier->Execute(8, argument);
        EXPECT_EQ(Jauge(), position) << argument;
        EXPECT_FALSE(Controle().EnPause()) << argument;
    }
    // The speed of the last pair, argument 4 at gauge position 2.
    EXPECT_DOUBLE_EQ(PositionMagneto().VitesseLecture, 0.5);

    clavier->Execute(8, 5);
    // Back to normal from a paused state: gauge 5, speed 1, and the pause lifted.
    clavier->Execute(6, 0);
    EXPECT_EQ(Jauge(), 5);
    EXPECT_DOUBLE_EQ(PositionMagneto().VitesseLecture, 1.0);
    EXPECT_FALSE(Controle().EnPause());
}

TEST_F(Clavier, PlayStartsWithThePasswordBoxThenTogglesThePause)
{
    Magneto();
    fenetre->MotDePasse->setText("secret");
    clavier->Execute(2, 0);
    EXPECT_TRUE(Controle().EnLecture());
    EXPECT_FALSE(Controle().EnPause());
    EXPECT_EQ(MotDePasseLecture(), "secret");
    // Changed while playing: the next two commands only toggle the pause and must not read the box
    // again.
    fenetre->MotDePasse->setText("autre");
    clavier->Execute(2, 0);
    EXPECT_TRUE(Controle().EnPause());
    clavier->Execute(2, 0);
    EXPECT_FALSE(Controle().EnPause());
    EXPECT_EQ(MotDePasseLecture(), "secret") << "the password is taken at the start only";
}

TEST_F(Clavier, CommandsOutOfTheirModeDoNothing)
{
    Lecteur().ModeLive = 1;
    fenetre->CurseurMagneto->setValue(3550);
    FixePositionMagneto({.DateMagneto = "01-03-2026", .Heure = 0});
    std::strcpy(TableVoies[0].NomCamera, "X");
    for (int commande : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 23, -1}) {
        // Argument 5 would move the gauge from 5 to 9 with command 7 and to 1 with command 8, so
        // an unchanged gauge shows that both were refused in live mode.
        clavier->Execute(commande, 5);
        EXPECT_EQ(PositionMagneto().Heure, 0) << commande;
        EXPECT_EQ(PositionMagneto().Minute, 0) << commande;
        EXPECT_EQ(fenetre->CurseurMagneto->value(), 3550) << commande;
        EXPECT_EQ(Jauge(), 5) << commande;
        EXPECT_FALSE(Controle().EnLecture()) << commande;
        EXPECT_EQ(CameraVoieZero(), "X") << commande;
    }
    // Two screens exist, so the screen cycle stays still because of playback mode and not for lack
    // of a screen.
    NombreEcransMonitoring = 2;
    Magneto();
    for (int commande : {14, 21, 23, -1})
        clavier->Execute(commande, 0);
    EXPECT_EQ(accesMagneto, 0);
    EXPECT_EQ(Arbre().EcranCycle, 0);
    EXPECT_EQ(CameraVoieZero(), "X");
    EXPECT_EQ(Lecteur().ModeLive, 0);

    // The same command 14 in live mode reaches its hook, which shows that the mode was what held
    // it back.
    Lecteur().ModeLive = 1;
    clavier->Execute(14, 0);
    clavier->Execute(12, 0);
    EXPECT_EQ(accesMagneto, 1);
    EXPECT_EQ(photos, std::vector<int>{0});
}

TEST_F(Clavier, CameraCommandsStepThroughTheTableInPaneZero)
{
    Magneto();
    // The last of the three cameras: the next one wraps to index 0, and the step back from there
    // wraps to 2.
    clavier->IndexCameraAxe = 2;
    const int64_t avant = horloge.nowMs();
    clavier->Execute(5, 0);
    EXPECT_EQ(clavier->IndexCameraAxe, 0);
    EXPECT_EQ(CameraVoieZero(), "CAM1");
    EXPECT_GE(horloge.nowMs() - avant, 500) << "pane 0 is let go for 500 ms";
    clavier->Execute(4, 0);
    EXPECT_EQ(clavier->IndexCameraAxe, 2);
    EXPECT_EQ(CameraVoieZero(), "CAM3");

    // An index past the table is brought back into it: stepping back gives the last camera,
    // stepping on gives the first.
    clavier->IndexCameraAxe = 10; // left by a table of more cameras
    clavier->Execute(4, 0);
    EXPECT_EQ(CameraVoieZero(), "CAM3");
    clavier->IndexCameraAxe = 10;
    clavier->Execute(5, 0);
    EXPECT_EQ(CameraVoieZero(), "CAM1");

    NombreCameras = 0;
    // Marks the pane as in use, to show that an empty table does not even let it go.
    TableVoies[0].VoieActive = 1;
    const int64_t vide = horloge.nowMs();
    clavier->Execute(5, 0);
    clavier->Execute(4, 0);
    EXPECT_EQ(clavier->IndexCameraAxe, 0);
    EXPECT_EQ(TableVoies[0].VoieActive, 1);
    EXPECT_EQ(horloge.nowMs(), vide) << "an empty table: no wait, nothing changed";
}

TEST_F(Clavier, RightsCommandsRefuseOutsideTheScheduleWithText165)
{
    Droits().AccesLibre = 0;
    Droits().UtilisateurIdentifie = 1;
    Droits().FicheUtilisateur.FixeLogin("agent");
    // The user has a schedule but no quarter hour in it, so the hour at which the test runs does
    // not matter.
    Droits().FicheUtilisateur.FixeGestionPlanning(1); // no allowed quarter hour
    Live().MosaiqueCourante = 9;
    const QString debut = fenetre->DebutAutoRemplissage->text();
    // Argument 2 is a valid position for command 22, so it is the rights check that refuses it.
    // Each of the six commands shows its own box.
    for (int commande : {16, 17, 18, 19, 20, 22})
        clavier->Execute(commande, 2);
    EXPECT_EQ(Boites(), std::vector<int>(6, 165));
    EXPECT_EQ(Live().MosaiqueCourante, 9);
    EXPECT_EQ(fenetre->DebutAutoRemplissage->text(), debut);
    EXPECT_EQ(CameraVoieZero(), "");
}

TEST_F(Clavier, MosaicCommandsChooseTheirMosaic)
{
    const std::pair<int, int> cas[] = {{16, 5}, {17, 2}, {18, 1}, {19, 15}, {20, 0}};
    for (const auto& [commande, code] : cas) {
        Live().VueAgrandie = 1;
        // 9 is none of the expected codes, so a command that does nothing is seen; the enlarged
        // view is also set again each time, as each command must leave it.
        Live().MosaiqueCourante = 9;
        clavier->Execute(commande, 0);
        EXPECT_EQ(Live().MosaiqueCourante, code) << commande;
        EXPECT_EQ(Live().VueAgrandie, 0) << commande;
    }
    EXPECT_TRUE(boites.shown.empty());
}

TEST_F(Clavier, CameraAloneTakesOnlyPositionsOfTheTable)
{
    Lecteur().ModeLive = 1;
    const QString debut = fenetre->DebutAutoRemplissage->text();
    // Positions count from 1, so with three cameras 0, 4 and -1 are all outside the table.
    for (int argument : {0, 4, -1}) {
        clavier->Execute(22, argument);
        EXPECT_EQ(fenetre->DebutAutoRemplissage->text(), debut) << argument;
    }
    EXPECT_EQ(CameraVoieZero(), "");

    // Selection, real size and display place are all given other values first, so that the checks
    // below prove that the command resets them.
    CameraSelectionnee = 1;
    PlanSelectionne = 0;
    fenetre->CaseTailleReelle->setChecked(true);
    Live().TailleReelle = 1;
    TableVoies[0].EmplacementAffichage = 4;
    const int64_t avant = horloge.nowMs();
    clavier->Execute(22, 2);
    EXPECT_EQ(fenetre->DebutAutoRemplissage->text(), "2");
    EXPECT_EQ(CameraVoieZero(), "CAM2");
    EXPECT_EQ(TableVoies[0].EmplacementAffichage, 0);
    EXPECT_EQ(CameraSelectionnee, -1);
    EXPECT_EQ(PlanSelectionne, -1);
    EXPECT_FALSE(fenetre->CaseTailleReelle->isChecked());
    EXPECT_EQ(Live().TailleReelle, 0);
    EXPECT_TRUE(fenetre->TimerInitTaille->isActive());
    EXPECT_GE(horloge.nowMs() - avant, 500);
}

TEST_F(Clavier, NextScreenSkipsMarkedScreensAndNeedsOne)
{
    Lecteur().ModeLive = 1;
    NombreEcransMonitoring = 3;
    // Screen i has mosaic i + 1, so the current mosaic tells which screen was loaded.
    for (int i = 0; i < 3; ++i) {
        TableEcrans[static_cast<std::size_t>(i)] = FicheEcran{};
        TableEcrans[static_cast<std::size_t>(i)].MosaiqueEcran = i + 1;
    }
    // With index 1 marked, the cycle goes from 0 to 2, then wraps to 0.
    TableEcrans[1].HorsCycle = 1;
    Arbre().EcranCycle = 0;
    clavier->Execute(21, 0);
    EXPECT_EQ(Arbre().EcranCycle, 2);
    EXPECT_EQ(Live().MosaiqueCourante, 3) << "screen 2 was loaded";
    clavier->Execute(21, 0);
    EXPECT_EQ(Arbre().EcranCycle, 0);

    bool photo = true;
    Liens().PhotoEnCours = [&photo] { return photo; };
    clavier->Execute(21, 0);
    EXPECT_EQ(Arbre().EcranCycle, 0) << "not while a photo is taken";
    // Cleared so that the cases below are stopped by the marks or the empty table and not by the
    // photo.
    photo = false;

    // With no screen left to show, the search must end and must not let the panes go.
    for (FicheEcran& e : TableEcrans)
        e.HorsCycle = 1;
    TableVoies[0].VoieActive = 1;
    Live().MosaiqueCourante = 9;
    clavier->Execute(21, 0);
    EXPECT_EQ(Arbre().EcranCycle, 0);
    EXPECT_EQ(Live().MosaiqueCourante, 9);
    EXPECT_EQ(TableVoies[0].VoieActive, 1) << "all marked: the panes keep their cameras";

    NombreEcransMonitoring = 0;
    clavier->Execute(21, 0);
    EXPECT_EQ(Live().MosaiqueCourante, 9);
    EXPECT_EQ(TableVoies[0].VoieActive, 1);
}

TEST_F(Clavier, ModeCommandGoesBothWaysWithItsJournalLines)
{
    // Starts in live mode, so the first command enters playback and the second comes back.
    InitModeLive(*fenetre, 1, true);
    clavier->IndexCameraAxe = 2;
    clavier->Execute(0, 0);
    EXPECT_EQ(Lecteur().ModeLive, 0);
    // The accented letter is written as its two UTF-8 bytes, as the journal holds it.
    EXPECT_TRUE(AuJournal("Passage en Magn\xC3\xA9to"));
    EXPECT_EQ(clavier->IndexCameraAxe, 0);

    // Not 0, so that the entry to live mode, which keeps the index, differs from the entry to
    // playback, which sets it to 0.
    clavier->IndexCameraAxe = 1;
    EtatAnalyse().PermissionEchantillon = 1;
    clavier->Execute(0, 0);
    EXPECT_EQ(Lecteur().ModeLive, 1);
    EXPECT_TRUE(AuJournal("Passage en Monitoring"));
    EXPECT_EQ(EtatAnalyse().PermissionEchantillon.load(), 0) << "a motion re-analysis stops";
    EXPECT_EQ(clavier->IndexCameraAxe, 1) << "kept when entering live";
}

TEST_F(Clavier, TitleBarsCommandTwiceGivesThemBack)
{
    QLabel* titre = fenetre->findChild<QLabel*>("Titre1");
    ASSERT_NE(titre, nullptr);
    ASSERT_FALSE(titre->isHidden());
    clavier->Execute(13, 0);
    EXPECT_TRUE(fenetre->FlagMasquerBandeaux->isChecked());
    EXPECT_TRUE(titre->isHidden());
    // The last of the sixteen panes, to show that the command is not limited to the first.
    EXPECT_TRUE(fenetre->findChild<QLabel*>("Titre16")->isHidden());
    clavier->Execute(13, 0);
    EXPECT_FALSE(titre->isHidden());
}

TEST_F(Clavier, TheStandInPostsOnTheBusAndTheHookDropsARepeat)
{
    // Declared in the test over the fixture's bus; the window's hook and the counter below both
    // listen to it.
    zr8::bus::BusQt busQt(*bus);
    fenetre->ApplicationEvents1->Ecoute(busQt);
    int recus = 0;
    QObject::connect(&busQt, &zr8::bus::BusQt::messageRecu, [&recus](quint32, quint32, quint32) { ++recus; });
    QLabel* titre = fenetre->findChild<QLabel*>("Titre1");
    // Runs zr8_axe once and waits until its message has come and the hook's timer has stopped, so
    // the command is carried out or dropped before the checks; then waits for the program to end.
    const auto poste = [&](const char* commande, const char* argument) {
        // The counter listens apart from the hook, so it also rises for a repeat that the hook
        // drops.
        const int avant = recus;
        zr8::ChildProgram axe(fs::path(ZR8_TEST_BIN_DIR) / "zr8_axe", {commande, argument});
        EXPECT_TRUE(axe.started());
        EXPECT_TRUE(attend([&] { return recus > avant && !fenetre->ApplicationEvents1->TimerZr8Axis->isActive(); }));
        EXPECT_TRUE(attend([&] { return !axe.running(); }));
    };
    poste("13", "0");
    EXPECT_TRUE(titre->isHidden());
    // The gap between commands is counted on the fake clock, so the time the program takes to
    // start does not matter.
    horloge.advance(100);
    poste("13", "0");
    EXPECT_TRUE(titre->isHidden()) << "the same command within 250 ms is dropped";
    horloge.advance(100);
    // Only 200 ms after the first command, still within the 250 ms, but the argument differs, so
    // it is not a repeat and the title bars come back.
    poste("13", "1");
    EXPECT_FALSE(titre->isHidden()) << "another one is taken";
}

} // namespace
