// The settings window's life: the save question and the quit sequence, "Envoyer" with the
// reload datagram on a real UDP socket of 127.0.0.1, the start timers, the focus message and
// the end of the zone tracing.
#include <QLabel>
#include <QMouseEvent>
#include <QTreeWidget>

#include "fenetre_test.h"
#include "platform/cp1252.h"
#include "platform/process.h"
#include "platform/udp_socket.h"
#include "tests/support/scripted_messages.h"
#include "zozivezo/pages/frame/fiche_reglage.h"
#include "zozivezo/pages/moteur_plaques.h"
#include "libs/store/langue.h"
#include "libs/store/questions.h"
#include "libs/store/sauvegarde_images.h"
#include "zozivezo/window/d_recherche_cameras.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/pages/frame/trace_zones.h"

namespace fs = std::filesystem;

// Puts one recorder and one camera in the tables and gives the recorder's configuration port to a
// real UDP socket, so a test reads what the window sends. ScriptedMessages answers the questions
// from a list and keeps what was shown. Closing the window or using its send menu then leaves
// three traces to compare: boxes, journal and datagram.
class CycleVie : public FormReglageTest {
protected:
    zr8::test::ScriptedMessages boites;
    zr8::UdpSocket recepteur;
    uint16_t port = 0;

    void SetUp() override
    {
        FormReglageTest::SetUp();
        fs::create_directories(Etat().Dossiers.RepDonnees);
        ASSERT_TRUE(recepteur.open());
        // Port 0 lets the system choose a free port. It has to be read back after the bind and
        // before the recorder's row is filled.
        ASSERT_TRUE(recepteur.bind("127.0.0.1", 0));
        port = recepteur.localPort();
        TablesParametres& t = Tables();
        t.ParametresEnregistreurs[0].FixeId(1);
        t.ParametresEnregistreurs[0].FixeAdresseServeur("10.1.2.3");
        t.ParametresEnregistreurs[0].FixePortAlarmeConfiguration(port);
        t.NbEnregistreurs = 1;
        t.ParametresCameras[0].FixeId(1);
        t.ParametresCameras[0].FixeLibelle("CAM1");
        t.NbCameras = 1;
        // The discovery dialog probes as it opens: keep its probes on loopback.
        TDRechercheCameras::Parametres().broadcast = "127.255.255.255";
        TDRechercheCameras::Parametres().interfaceMulticast = "127.0.0.1";
    }
    void TearDown() override
    {
        // The child process and the static flag outlive the window, so they are reset here or the
        // next test would inherit them.
        Plaques().ProcessusPlaques.reset();
        TDRechercheCameras::RechercheEnCours = 0;
        FormReglageTest::TearDown();
    }
    // The next datagram of the recorder's configuration port; empty when none comes.
    std::string datagramme(int attenteMs = 2000)
    {
        char octets[64];
        const long n = recepteur.receive(octets, sizeof octets, attenteMs);
        // A result of 0 or less becomes an empty string, which lets datagramme(0) check that
        // nothing was sent.
        return n > 0 ? std::string(octets, size_t(n)) : std::string();
    }
    std::string ligneReload() { return "ip 10.1.2.3, port " + std::to_string(port) + ", msg Reload"; }
};

TEST_F(CycleVie, CancelThenKeepStaysOpenWithTheChanges)
{
    Tables().ConfigModifiee = 1;
    // Answers are used in order: the first chooses to quit without saving, the second backs out of
    // the confirmation. The close is then refused and the changes, the stop byte and the recorder
    // are left alone.
    boites.answers = {ChoixAnnulerTout, ChoixAnnuler};
    TFormReglage form(nullptr, {});
    form.show();
    EXPECT_FALSE(form.close());
    ASSERT_EQ(boites.shown.size(), 2u);
    EXPECT_EQ(TypeBoite(boites.shown[0].style), BoiteQuestionOuiNonAnnuler);
    // Each button reads as what it does: answer 1 saves and quits, 2 stays, 3 quits unsaved.
    EXPECT_EQ(boites.shown[0].texte, zr8::ansi("Quitter le programme de réglage ?"));
    EXPECT_EQ(boites.shown[0].legendes,
              (std::vector<std::string>{"Enregistrer et quitter", "Annuler", "Quitter sans enregistrer"}));
    EXPECT_EQ(boites.shown[1].texte,
              zr8::ansi("Les modifications non envoyées seront perdues. Quitter sans enregistrer ?"));
    EXPECT_EQ(boites.shown[1].legendes, (std::vector<std::string>{"Ok", "Annuler"}));
    EXPECT_EQ(Tables().ConfigModifiee.load(), 1);
    EXPECT_EQ(Etat().FlagFinApplication.load(), 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(datagramme(0), "");
}

TEST_F(CycleVie, QuitWithoutSavingRestoresPicturesStopsTheEngineAndSendsReload)
{
    const fs::path vignette = Etat().Dossiers.RepDonnees / "CAM1.bmp";
    zr8::test::writeFile(vignette, "avant");
    // The copy has to be taken between the two writes: it is where "avant" comes back from when
    // the changes are dropped.
    ASSERT_TRUE(SauveImagesCameras());
    zr8::test::writeFile(vignette, "apres");
    // A harmless child stands for the plate engine. It would sleep for 30 s, far longer than the
    // test, so finding it stopped shows that the quit ended it.
    Plaques().ProcessusPlaques = std::make_unique<zr8::ChildProgram>("/bin/sleep", std::vector<std::string>{"30"});
    ASSERT_TRUE(Plaques().ProcessusPlaques->started());
    Tables().ConfigModifiee = 1;
    boites.answers = {ChoixAnnulerTout, ChoixOk};
    TFormReglage form(nullptr, {});
    form.show();
    const int64_t debut = horloge.nowMs();
    EXPECT_TRUE(form.close());
    EXPECT_EQ(Tables().ConfigModifiee.load(), 0);
    EXPECT_EQ(readFile(vignette), "avant");
    EXPECT_FALSE(Plaques().ProcessusPlaques->running());
    EXPECT_EQ(Etat().FlagFinApplication.load(), 1);
    // The exact figure holds because the wait runs on the test's clock and not on real time.
    EXPECT_EQ(horloge.nowMs() - debut, 1000) << "the threads get 1 s to see the stop byte";
    EXPECT_EQ(datagramme(), "Reload");
    const std::string j = journal();
    EXPECT_NE(j.find(ligneReload()), std::string::npos);
    // The end of the application is journalled before the datagram is reported. If "Fin
    // application" were missing, find would give npos, the greatest value, and the comparison
    // would fail too.
    EXPECT_LT(j.find("Fin application"), j.find("Reload: OK"));
}

// With nothing modified there is one question with two buttons and no confirmation. No answer is
// scripted, and the close must still go through and send the Reload.
TEST_F(CycleVie, QuitWithNothingToSaveSendsDisplayAndReload)
{
    TFormReglage form(nullptr, {});
    form.show();
    EXPECT_TRUE(form.close());
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(TypeBoite(boites.shown[0].style), BoiteQuestionOuiNon);
    EXPECT_EQ(boites.shown[0].texte, zr8::ansi("Quitter le programme de réglage ?"));
    EXPECT_EQ(boites.shown[0].legendes, (std::vector<std::string>{"Quitter", "Annuler"}));
    EXPECT_EQ(datagramme(), "Reload");
    EXPECT_NE(journal().find("Envoi Display: OK"), std::string::npos);
}

TEST_F(CycleVie, AFailedSaveKeepsTheWindow)
{
    zr8::test::writeFile(racine / "fichier", "");
    // A plain file stands where a folder is needed, so nothing can be created below it, whatever
    // rights the account has. The save asked for by ChoixOk fails, and the close is refused with
    // the changes still marked as unsaved.
    Etat().Dossiers.RepDonnees = racine / "fichier" / "DONNEES";
    Tables().ConfigModifiee = 1;
    boites.answers = {ChoixOk};
    TFormReglage form(nullptr, {});
    form.show();
    EXPECT_FALSE(form.close());
    EXPECT_EQ(Tables().ConfigModifiee.load(), 1);
    EXPECT_EQ(Etat().FlagFinApplication.load(), 0);
    EXPECT_EQ(datagramme(0), "");
}

TEST_F(CycleVie, EnvoyerSavesThenSendsReloadASecondLater)
{
    TFormReglage form(nullptr, {});
    form.show();
    form.MenuFichierEnvoi->trigger();
    EXPECT_TRUE(boites.shown.empty()) << "nothing modified: nothing asked";
    EXPECT_EQ(datagramme(0), "");

    Tables().ConfigModifiee = 1;
    // The status picture follows ConfigModifiee with a delay, so it is awaited here, and again at
    // the end when the flag has fallen.
    ASSERT_TRUE(attend([&] { return form.ImageDataStatus->isVisible(); }));
    boites.answers = {zr8::ReponseOui};
    const int64_t debut = horloge.nowMs();
    form.MenuFichierEnvoi->trigger();
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, "Enregistrer les modifications ?");
    EXPECT_EQ(horloge.nowMs() - debut, 1000);
    // The tables must be on disk before the Reload leaves, otherwise a reader told to reload would
    // find the old ones.
    EXPECT_TRUE(fs::exists(Etat().Dossiers.RepDonnees / "cameras_v1.dat"));
    EXPECT_EQ(datagramme(), "Reload") << "exactly the 6 bytes";
    EXPECT_EQ(Tables().ConfigModifiee.load(), 0);
    EXPECT_TRUE(attend([&] { return !form.ImageDataStatus->isVisible(); }));
}

TEST_F(CycleVie, APortThatCannotBeSentToIsJournalled)
{
    TFormReglage form(nullptr, {});
    form.show();
    // Port 0 is no valid destination, so the send fails. It is set after the window is built,
    // which shows that the port is read from the table when sending.
    Tables().ParametresEnregistreurs[0].FixePortAlarmeConfiguration(0);
    Tables().ConfigModifiee = 1;
    boites.answers = {zr8::ReponseOui};
    form.MenuFichierEnvoiClick();
    const std::string j = journal();
    EXPECT_NE(j.find("ECHEC ip 10.1.2.3, port 0, msg Reload"), std::string::npos);
    EXPECT_EQ(j.find("Reload: OK"), std::string::npos);
    EXPECT_EQ(datagramme(0), "");
}

TEST_F(CycleVie, AnEmptyCameraTableOpensTheDiscoveryAfterTheShow)
{
    Tables().NbCameras = 0;
    uint8_t pendant[3] = {};
    // The three bytes are copied while the dialog is open: two of them are back to 0 once it has
    // closed, so reading them afterwards would prove nothing.
    pendantDialogue = [&](QDialog&) {
        pendant[0] = TDRechercheCameras::RechercheEnCours;
        pendant[1] = TDRechercheCameras::RechercheComplete;
        pendant[2] = TDRechercheCameras::ReglageAutomatique;
    };
    TFormReglage form(nullptr, {});
    EXPECT_TRUE(dialogues.empty());
    form.show();
    EXPECT_TRUE(dialogues.empty()) << "the discovery waits for the timers";
    ASSERT_TRUE(attend([&] { return !dialogues.empty(); }));
    EXPECT_EQ(dialogues[0], ClasseFiche::TDRechercheCameras);
    EXPECT_EQ(pendant[0], 1);
    EXPECT_EQ(pendant[1], 1);
    EXPECT_EQ(pendant[2], 1);
    EXPECT_EQ(TDRechercheCameras::RechercheEnCours, 0);
    EXPECT_EQ(TDRechercheCameras::ReglageAutomatique, 0);
    form.MenuAideVersion->trigger();
    EXPECT_EQ(dialogues.back(), ClasseFiche::TFormAProposDe);
}

TEST_F(CycleVie, TheFocusMessageLeavesTheWindowWhileTheDiscoveryIsOpen)
{
    // The window compares the message number with this setting, so the test sets the very value it
    // sends below.
    Etat().MessageZozivezoGetFocus = 0x7f01;
    TFormReglage form(nullptr, {});
    form.show();
    form.showMinimized();
    ASSERT_TRUE(attend([&] { return form.isMinimized(); }));
    // The flag is raised by hand with no dialog open: it alone decides whether the message is
    // ignored.
    TDRechercheCameras::RechercheEnCours = 1;
    form.ApplicationEvents1Message(0x7f01, 0, 0);
    EXPECT_TRUE(form.isMinimized());
    TDRechercheCameras::RechercheEnCours = 0;
    form.ApplicationEvents1Message(0x7f01, 0, 0);
    // Restoring a window may take a few turns of the event loop, so the new state is awaited.
    EXPECT_TRUE(attend([&] { return !form.isMinimized(); }));
}

namespace {

// A page whose tracing can be watched: FinTraceZones lowers the flag that EnTraceZones returns and
// counts the call, so the test can tell a tracing ended once from one ended again.
class PageTraceuse final : public FicheReglage, public TraceZones {
public:
    using FicheReglage::FicheReglage;
    bool AfficheDonnees() override { return true; }
    bool ValideDonnees(bool) override { return true; }
    bool EnTraceZones() const override { return trace; }
    void FinTraceZones() override
    {
        trace = false;
        ++fins;
    }
    bool trace = true;
    int fins = 0;
};

bool appuie(QWidget* cible)
{
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers at once and passes through the event filters as a real press does, so the
    // effect can be checked right after the call.
    return QApplication::sendEvent(cible, &appui) && appui.isAccepted();
}

} // namespace

TEST_F(CycleVie, APressOutsideThePictureEndsTheZoneTracing)
{
    TFormReglage form(nullptr, {});
    auto* page = new PageTraceuse(ClasseFiche::TFormSensor, &form);
    auto* image = new QWidget(page);
    // The label pressed first is a child of the widget with this name, so a press on a descendant
    // must count as inside the picture.
    image->setObjectName("PanelImage");
    auto* dessin = new QLabel(image);
    appuie(dessin);
    EXPECT_EQ(page->fins, 0) << "the picture itself keeps the tracing";
    appuie(form.TreeViewRec->viewport());
    EXPECT_EQ(page->fins, 1);
    EXPECT_FALSE(page->trace);
    // The same press again, now with the flag lowered: the count stays at 1, as the end is
    // signalled only while a tracing is on.
    appuie(form.TreeViewRec->viewport());
    EXPECT_EQ(page->fins, 1) << "no tracing: the press goes on";
    delete page;
}
