// The joystick and talk-back on the main window (Qt's offscreen platform): the joystick thread's
// cycles, fed by a FIFO standing for "js0", mark the PTZ pane's label, queue the command words the
// transport sends, toggle recording through the title-bar command and start the zoom timer; the
// "Parler" item looks its camera up.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "fenetre_voies_test.h"
#include "support/fake_clock.h"
#include "viewer/live/commandes_enregistreur.h"
#include "viewer/shell/voies/commandes_joystick.h"
#include "viewer/shell/voies/commandes_titres.h"
#include "viewer/panes/etat_live.h"
#include "viewer/shell/voies/souris_voies.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/live/son/th_parler.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/recordings/position_magneto.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/historique.h"

namespace fs = std::filesystem;

namespace {

// Runs the joystick's work on the test's own thread. The constructor builds a nine-pane window,
// opens both ends of a FIFO and gives TH_Joystick the test clock, the FIFO's folder and actions
// bound to that window. A test then pushes events through Evenement or Bouton, which write one
// record and run one Cycle, and reads the outcome from the pane table, the queued words and the
// labels. Pane indexes start at 0 while label and camera names start at 1, so index 4 is P5 and
// CAM5.
class JoystickFenetre : public FenetreVoiesTest {
protected:
    JoystickFenetre()
    {
        VoiesEtCameras(9);
        f = &FenetreNeufVoies(false);
        for (int voie = 0; voie < 9; ++voie)
            TableVoies[static_cast<std::size_t>(voie)].CleCamera = 101 + voie;
        // The one pane given PTZ here, which is why P5 is the label expected to be marked.
        TableVoies[4].PtzAutorise = 1;
        fs::create_directories(racine / "input");
        ::mkfifo((racine / "input" / "js0").c_str(), 0600);
        // The read end has to be opened first: a non-blocking open for writing fails with ENXIO
        // while a FIFO has no reader. Keeping it open also spares a later write from SIGPIPE.
        lecteur_ = ::open((racine / "input" / "js0").c_str(), O_RDONLY | O_NONBLOCK);
        ecrivain_ = ::open((racine / "input" / "js0").c_str(), O_WRONLY | O_NONBLOCK);
        OptionsJoystick o;
        o.Horloge = &horloge;
        o.Dossier = racine / "input";
        o.Actions = ActionsFenetreJoystick(*f);
        joystick = std::make_unique<TH_Joystick>(true, std::move(o));
    }
    ~JoystickFenetre() override
    {
        // The joystick goes first, since its actions refer to the window and its options point to
        // the test clock.
        joystick.reset();
        ::close(ecrivain_);
        ::close(lecteur_);
        ChoisitDossierHistorique({});
    }
    void Evenement(uint8_t type, uint8_t numero, int16_t valeur)
    {
        // Laid out as Linux's js_event: a four-byte time left at zero, the 16-bit value in host
        // order, the type, then the axis or button number.
        uint8_t e[8] = {};
        std::memcpy(e + 4, &valeur, 2);
        e[6] = type;
        e[7] = numero;
        // A failed ASSERT leaves this helper only, so the cycle is skipped but the calling test
        // goes on.
        ASSERT_EQ(::write(ecrivain_, e, 8), 8);
        horloge.advance(60);
        joystick->Cycle();
    }
    void Bouton(int b)
    {
        Evenement(0x01, uint8_t(b), 1);
        Evenement(0x01, uint8_t(b), 0);
    }
    // Taking the words also empties the queue, so the read after the stop expects STP alone,
    // without the earlier MVT.
    static std::vector<std::string> Mots(int voie) { return PrendMotsCamera(TableVoies[static_cast<std::size_t>(voie)]); }
    QLabel* Label(int n) { return f->findChild<QLabel*>(QString("P%1").arg(n)); }

    zr8::test::FakeClock horloge;
    TLecteurPrincipale* f = nullptr;
    std::unique_ptr<TH_Joystick> joystick;

private:
    int lecteur_ = -1, ecrivain_ = -1;
};

} // namespace

TEST_F(JoystickFenetre, DrivesThePtzPaneOfTheMosaic)
{
    // No event is needed for this: the first cycle makes the joystick ready and marks the label.
    joystick->Cycle();
    ASSERT_TRUE(joystick->JoystickPret);
    ASSERT_TRUE(Label(5));
    EXPECT_TRUE(Label(5)->font().bold());
    EXPECT_EQ(Label(5)->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(Label(4)->font().bold());
    // Unmarked, a label reads as its title bar's caption does (white here), not black on the
    // navy bar; the marked one keeps red on white.
    auto* titre = qobject_cast<QWidget*>(Label(4)->parent());
    ASSERT_TRUE(titre);
    QPalette blanc = titre->palette();
    blanc.setColor(QPalette::WindowText, Qt::white);
    titre->setPalette(blanc);
    // Marking index 3 turns P4 red; marking index 4 moves the mark on, and P4 must take back the
    // white of its parent's palette.
    for (int marque : {3, 4}) {
        MarqueLabelsJoystick(*f, marque);
        EXPECT_EQ(Label(4)->palette().color(QPalette::WindowText), marque == 3 ? QColor(Qt::red) : QColor(Qt::white));
        EXPECT_EQ(Label(4)->autoFillBackground(), marque == 3);
    }

    // Type 2 is an axis event and number 0 its axis; the return to zero below is what queues the
    // stop.
    Evenement(0x02, 0, 18350); // right, fast
    EXPECT_EQ(Mots(4), std::vector<std::string>{"MVT;CAM5;X=40;Y=0;H=81;W=1;"});
    Evenement(0x02, 0, 0);
    EXPECT_EQ(Mots(4), std::vector<std::string>{"STP;CAM5;"});

    Bouton(9);
    EXPECT_EQ(TableVoies[4].DemandeEnregistrementOui, 1) << "recording on demand asked";
    EXPECT_FALSE(Mots(4).empty());

    Evenement(0x02, 2, 30000);
    // Lets Qt deliver what the cycle queued before the timer's state is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->Souris->TimerZoom->isActive()) << "started on the main thread";
    EXPECT_EQ(f->EtatSouris.ZoomJoystickSens.load(), 1);
    EXPECT_EQ(PositionMagneto().VoieSelectionnee, 4);
}

TEST_F(JoystickFenetre, ParlerLooksItsCameraUp)
{
    BrancheParler(*f);
    FixeVoieSelectionnee(4);
    // Qt checks a checkable item before its handler runs, so a failed lookup has to uncheck it
    // again.
    f->MenuParler->trigger();
    EXPECT_FALSE(f->MenuParler->isChecked()) << "no camera file";
    ParametresCamera c;
    c.FixeLibelle("CAM5");
    c.FixeIndexModele(0);
    c.FixeAdresse("127.0.0.1");
    c.FixePortHttp(9);
    zr8::test::writeFile(racine / "DONNEES" / "cameras_v1.dat",
                         std::string(reinterpret_cast<const char*>(c.octets()), ParametresCamera::Taille));
    fs::create_directories(racine / "DEVICES");
    // Model index 0 of the camera record selects the first line here, which names axe.txt; the
    // path that file gives after #CGI_PARLER: must end up in CheminParler.
    zr8::test::writeFile(racine / "DEVICES" / "modeles.lst", "Axe;axe.txt\r\n");
    zr8::test::writeFile(racine / "DEVICES" / "axe.txt", "#CGI_PARLER:/audio/parler.cgi\r\n");
    f->MenuParler->trigger();
    EXPECT_TRUE(f->MenuParler->isChecked());
    EXPECT_EQ(f->MenuParler->text(), QString::fromUtf8("Parler à CAM5"));
    // DemandeParler is read inside its critical section. The checks within are EXPECT, not ASSERT,
    // so a failure can't return with the section still held.
    EntreSectionCritiqueParler();
    EXPECT_EQ(DemandeParler.ParlerActif, 1);
    EXPECT_EQ(DemandeParler.CheminParler, "/audio/parler.cgi");
    QuitteSectionCritiqueParler();
    f->MenuParler->trigger();
    EXPECT_FALSE(f->MenuParler->isChecked());
    EntreSectionCritiqueParler();
    EXPECT_EQ(DemandeParler.ParlerActif, 0);
    QuitteSectionCritiqueParler();
}
