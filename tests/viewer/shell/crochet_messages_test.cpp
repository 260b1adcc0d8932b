// The main window's message hook and alarm reactions in this process, on Qt's offscreen
// platform, with injected clocks, a counting beeper and ALSA's "null" device; the last test runs
// the real zr8_dis, fed with loopback UDP datagrams, whose messages reach the hook on the bus.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QUdpSocket>

#include "fenetre_lecteur_test.h"
#include "platform/bus/qt/bus_qt.h"
#include "support/attente_qt.h"
#include "support/fake_clock.h"
#include "tables_alarmes.h"
#include "viewer/panes/etat_live.h"
#include "viewer/live/voies_alarmes.h"
#include "viewer/shell/alarmes/alarmes_peripheriques.h"
#include "viewer/shell/alarmes/couleurs_bandeau.h"
#include "viewer/shell/enregistrements_visu.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/shell/annexes/formes_annexes.h"
#include "viewer/base/programmes_lecteur.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/historique.h"

namespace fs = std::filesystem;
using namespace zr8::test;

namespace {

// Counts the close events a window receives.
class CompteFermetures : public QObject {
public:
    // Counts every close event delivered, including one sent to a window that is already hidden,
    // so a second close request cannot go unnoticed.
    int fermetures = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        fermetures += e->type() == QEvent::Close;
        // Returning false lets the event go on to the window, so counting it does not change how
        // the window closes.
        return false;
    }
};

// Builds a main window whose outside effects are replaced by counters, then calls its message hook
// directly. Time is in two parts that tests move by hand: `secondes` for the alarm reactions'
// whole seconds and `horloge` for milliseconds. The beep and plan timers are real Qt timers, so a
// test must run the event loop with `attend` before it can see them fire.
class Crochet : public FenetreLecteurTest {
protected:
    Crochet()
    {
        // The process-wide clock points at a member of this fixture, which is why the destructor
        // sets it back to null before the member goes away.
        zr8::setClock(&horloge);
        ChoisitDossierHistorique(racine / "DONNEES");
        // These tables and settings are global and outlive a test, so each test starts by putting
        // them back to a known state.
        VideTablesAlarmes(4);
        BandeauxVisu() = CouleursBandeauVoies{};
        EntreesSortiesVisu() = EntreesSorties{};
        Lecteur().ModeLive = 1;
        Droits().AccesLibre = 1;
        OptionsLecteur options;
        options.Bus = bus.get();
        options.AttenteFermetureMs = 0;
        OptionsAlarmes& a = options.Crochet.Alarmes;
        // The lambdas read the members when they are called, so adding to `secondes` in a test is
        // seen by the very next notification.
        a.Secondes = [this] { return secondes; };
        a.HorlogeMs = [this] { return horloge.nowMs(); };
        a.Bip = [this] { ++bips; };
        a.PeripheriqueSon = "null";
        // Five milliseconds keep the real timers fast enough for a test; the first beep test also
        // checks that this value reaches the timer.
        a.IntervalleBipMs = 5;
        a.IntervallePlanMs = 5;
        // The two ways of ending are counted apart, so a test can tell an immediate end from a
        // normal exit of the loop, and the test process itself goes on.
        options.Crochet.FinImmediate = [this] { ++finsImmediates; };
        options.Crochet.QuitteBoucle = [this] { ++quittes; };
        fenetre = std::make_unique<TLecteurPrincipale>(options);
        crochet = fenetre->ApplicationEvents1;
        // The hook only gets the address of the fixture's instruction window, so the fixture must
        // outlive the hook's use of it.
        crochet->Alarmes->Consigne = &consigne;
        // The start time equals the current second, so the age of the viewer is exactly what a
        // test has added to `secondes`.
        Lecteur().HeureDemarrage = secondes;
    }
    ~Crochet() override
    {
        ArreteDispatcheur();
        // `fenetre` belongs to the base class and would be destroyed after the members below,
        // although its callbacks and hook refer to them. Resetting it here ends the window while
        // they still exist.
        fenetre.reset();
        zr8::setClock(nullptr);
    }

    // Looks up the message's number in the table and calls the hook at once, without the bus, so a
    // test can check the direct effects on the next line.
    void Envoie(MessageZr8 message, uint32_t w = 0, uint32_t l = 0)
    {
        crochet->ApplicationEvents1Message(Visu().Messages[message], w, l);
    }
    // `genre` selects the reaction and `l` carries its argument, such as a camera key for 1 and 11
    // or a plan number for 12 and 13.
    void Notifie(uint32_t genre, uint32_t l = 0) { Envoie(MessageZr8::DISPATCH_AL, genre, l); }
    // The plate alarm window and plate window 0 shown, as the plate alarm needs them.
    void MontrePlaques(TDAlarmePlaque& alarmePlaque, FenetresDonnees& donnees)
    {
        // Both objects are locals of the calling test and the window keeps plain pointers to them,
        // so callers set `Formes.Donnees` back to null once they have finished.
        crochet->AlarmePlaque = &alarmePlaque;
        donnees.FenetresPlaques.push_back(std::make_unique<TCmdPlaque>(1));
        donnees.FenetresPlaques[0]->show();
        fenetre->Formes.Donnees = &donnees;
    }
    std::string Journal() const { return readFile(racine / "DONNEES" / "historique.txt"); }
    // Lets the beep timer run until it stops, at most 100 beeps.
    void LaisseBiper()
    {
        // The limit of 100 ends the wait when the beeps are never stopped, so a count check then
        // fails with a number instead of waiting longer.
        attend([&] { return !crochet->Alarmes->TimerBipSonore->isActive() || bips >= 100; });
    }

    FakeClock horloge;
    // Stands still until a test adds to it; two notifications sent without a change therefore fall
    // in the same second.
    int64_t secondes = 1700000000;
    int bips = 0, finsImmediates = 0, quittes = 0;
    TDConsigne consigne;
    // Points into the window and is valid only until `fenetre` is reset.
    CrochetMessages* crochet = nullptr;
};

// Without the acknowledgement setting the beeps end by themselves after the fourth, and the
// acknowledge button stays hidden because there is nothing to stop by hand.
TEST_F(Crochet, ABeepSoundsFourTimesThenStops)
{
    Notifie(10);
    EXPECT_EQ(crochet->Alarmes->TimerBipSonore->interval(), 5);
    LaisseBiper();
    EXPECT_EQ(bips, 4);
    EXPECT_TRUE(fenetre->BoutonAcquitter->isHidden());
}

TEST_F(Crochet, WithAcknowledgementTheBeepsGoOnUntilTheButton)
{
    Lecteur().Transmetteur.FixeAcquitterBips(1);
    Notifie(10);
    EXPECT_FALSE(fenetre->BoutonAcquitter->isHidden());
    // Twelve beeps are three times the usual four, which shows that the limit no longer applies.
    attend([&] { return bips >= 12; });
    EXPECT_TRUE(crochet->Alarmes->TimerBipSonore->isActive());
    fenetre->BoutonAcquitter->OnClick(fenetre->BoutonAcquitter);
    EXPECT_FALSE(crochet->Alarmes->TimerBipSonore->isActive());
    EXPECT_TRUE(fenetre->BoutonAcquitter->isHidden());
    // The acknowledgement must also leave a line in the history: tab-separated fields, the unused
    // ones empty, ended by CR LF.
    EXPECT_NE(Journal().find("\tAcquittement d'alarme\tV\t\t\t\t\t\r\n"), std::string::npos) << Journal();
}

// Each case sends two notifications in one second. The first meets a setting that forbids the
// reaction; the second comes after the settings are restored and must still be silent, because the
// first has already used up that second.
TEST_F(Crochet, NoReactionWhereAlarmsAreNotShownButTheSlotIsConsumed)
{
    struct Cas {
        const char* nom;
        std::function<void()> prepare;
    };
    const std::vector<Cas> cas{
        {"playback", [] { Lecteur().ModeLive = 0; }},
        {"no right",
         [] {
             Droits().AccesLibre = 0;
             Droits().UtilisateurIdentifie = 1;
         }},
        {"outside the schedule",
         [] {
             // This user has the right to see alarms, unlike the one in the case above, so the
             // schedule setting is what remains to refuse the beep.
             Droits().AccesLibre = 0;
             Droits().UtilisateurIdentifie = 1;
             Droits().FicheUtilisateur.FixeMontrerAlarmes(1);
             Droits().FicheUtilisateur.FixeGestionPlanning(1);
         }},
        {"local beep only", [] { Lecteur().Enregistreur.FixeBipLocalSeul(1); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new second for each case; otherwise the slot used by the previous case would explain
        // the silence and the case would prove nothing.
        ++secondes;
        c.prepare();
        Notifie(10);
        EXPECT_FALSE(crochet->Alarmes->TimerBipSonore->isActive());
        Lecteur().ModeLive = 1;
        // Replaces the whole rights object, so no right or schedule setting from this case leaks
        // into the next.
        Droits() = DroitsVisu{};
        Droits().AccesLibre = 1;
        Lecteur().Enregistreur.FixeBipLocalSeul(0);
        Notifie(10);
        EXPECT_FALSE(crochet->Alarmes->TimerBipSonore->isActive()) << "the same second";
    }
    EXPECT_EQ(bips, 0);
    // The same setting that silenced the last case is on again, but with `MonitoringLocal` set it
    // must not stop the beep.
    Visu().Mots.MonitoringLocal = 1;
    Lecteur().Enregistreur.FixeBipLocalSeul(1);
    ++secondes;
    Notifie(10);
    EXPECT_TRUE(crochet->Alarmes->TimerBipSonore->isActive()) << "the recorder's own monitor beeps";
}

TEST_F(Crochet, TheCameraOfAnAlarmNoPaneShowsReplacesPaneZeroEnlarged)
{
    // Panes 0 and 1 hold the cameras with keys 1 and 2. Camera 9 is known to the viewer but is on
    // no pane, so its alarm has to take a pane over.
    MetCamera(0, 1, "Hall");
    MetCamera(1, 2, "Quai");
    AjouteCamera(2, "Quai");
    AjouteCamera(9, "Toit");
    fenetre->FlagAutoRemplissage->setChecked(true);
    Notifie(11, 9);
    EXPECT_STREQ(TableVoies[0].NomCamera, "Toit");
    EXPECT_EQ(TableVoies[0].CleCamera, 9);
    EXPECT_EQ(Live().VueAgrandie, 1) << "the window's enlarged view";
    EXPECT_EQ(Live().VoieAgrandie, 0);
    EXPECT_TRUE(fenetre->FlagAutoRemplissage->isChecked()) << "restored";
    secondes += 6;
    // Camera 2 already has pane 1, so pane 0 keeps "Toit" from the first alarm instead of being
    // replaced again.
    Notifie(11, 2);
    EXPECT_STREQ(TableVoies[0].NomCamera, "Toit") << "the camera's own pane is chosen";
}

// Plan numbers count from 1: with two plans, 2 names "Etage" and 3 names nothing. The reaction has
// two stages: the notification stores the name and stops pane 0, then the timer puts the plan on
// the pane.
TEST_F(Crochet, APlanNotificationNamesThePlanAndTheTimerShowsIt)
{
    AjoutePlan("Rdc", {});
    AjoutePlan("Etage", {});
    // Pane 0 is marked active so that the check below can see the notification stop it.
    TableVoies[0].VoieActive = 1;
    Notifie(12, 3);
    EXPECT_TRUE(crochet->Alarmes->PlanAAfficher.empty()) << "plan 3 does not exist";
    secondes += 6;
    Notifie(13, 2);
    EXPECT_EQ(crochet->Alarmes->PlanAAfficher, "Etage");
    EXPECT_EQ(TableVoies[0].VoieActive, 0);
    // The plan appears only once the event loop has run the plan timer, hence the wait rather than
    // a direct check.
    EXPECT_TRUE(attend([&] { return TableVoies[0].AffichePlan == 1; }));
    EXPECT_STREQ(TableVoies[0].NomCamera, "Etage");
}

// The notification carries no file name; the hook takes it from `al_info.tmp`, which is therefore
// written before each new request.
TEST_F(Crochet, InstructionsAndSoundsComeFromTheirFoldersOnly)
{
    const fs::path consignes = racine / "DONNEES" / "CONSIGNES";
    fs::create_directories(consignes);
    writeFile(consignes / "consigne.txt", "Appeler le gardien");
    // This file really exists where "../secret.txt" leads from CONSIGNES, so the hidden window
    // shows that the name was refused, not that a file was missing.
    writeFile(racine / "DONNEES" / "secret.txt", "secret");
    writeFile(racine / "al_info.tmp", "../secret.txt");
    Notifie(16);
    EXPECT_TRUE(consigne.isHidden()) << "a name leaving CONSIGNES is refused";
    secondes += 4;
    writeFile(racine / "al_info.tmp", "consigne.txt");
    Notifie(16);
    ASSERT_TRUE(consigne.isVisible());
    const QString texte = consigne.Memo->toPlainText();
    EXPECT_TRUE(texte.endsWith(" Appeler le gardien")) << texte.toStdString();
    EXPECT_EQ(texte.indexOf('/'), 2) << "the date first";

    writeFile(racine / "al_info.tmp", "alarme.wav");
    Notifie(15);
    EXPECT_EQ(crochet->Alarmes->Son.started(), 0) << "no such message";
    fs::create_directories(racine / "DONNEES" / "MESSAGES");
    // A text file under a sound file's name: this time the name is found in MESSAGES, and it is
    // the content that must keep a player from being started.
    fs::copy_file(consignes / "consigne.txt", racine / "DONNEES" / "MESSAGES" / "alarme.wav");
    secondes += 4;
    Notifie(15);
    EXPECT_EQ(crochet->Alarmes->Son.started(), 0) << "not a sound file";
}

// The age limit is tried on both sides: at 9 seconds the request is ignored, at 10 it is acted on.
TEST_F(Crochet, StopRequestsFromTenSecondsAfterTheStart)
{
    secondes += 9;
    Envoie(MessageZr8::ARRET_DEMANDE);
    EXPECT_EQ(quittes, 0);
    // A real child that would run for 30 seconds stands in for the dispatcher, so its end during
    // the test comes from the stop request.
    Lecteur().ProcessusDispatcheur = std::make_unique<zr8::ChildProgram>("/bin/sleep", std::vector<std::string>{"30"});
    ASSERT_TRUE(Lecteur().ProcessusDispatcheur->started());
    Visu().Mots.MonitoringLocal = 1;
    secondes += 1;
    Envoie(MessageZr8::ARRET_DEMANDE);
    EXPECT_EQ(quittes, 0) << "the recorder's own monitor keeps running";
    EXPECT_FALSE(Lecteur().ProcessusDispatcheur) << "without its dispatcher";
    Visu().Mots.MonitoringLocal = 0;
    EXPECT_EQ(Lecteur().FermetureSansQuestion, 0);
    Envoie(MessageZr8::ARRET_DEMANDE);
    EXPECT_EQ(quittes, 1);
    EXPECT_EQ(Lecteur().FermetureSansQuestion, 1) << "the windows the loop's end closes ask no question";
    EXPECT_EQ(finsImmediates, 0);
    // The urgent stop goes through the other callback, the immediate end.
    Envoie(MessageZr8::ARRET_URGENT);
    EXPECT_EQ(finsImmediates, 1);
}

TEST_F(Crochet, EndOfViewClosesOnce)
{
    CompteFermetures compte;
    fenetre->installEventFilter(&compte);
    fenetre->show();
    Envoie(MessageZr8::FIN_DE_VISU);
    Envoie(MessageZr8::FIN_DE_VISU);
    EXPECT_EQ(compte.fermetures, 1);
    EXPECT_FALSE(fenetre->isVisible());
}

TEST_F(Crochet, MessagesOnThePanesAndLists)
{
    // INFO_ENREG: the rate with its high word, and the state list rebuilt.
    AjouteCamera(4, "Quai");
    fenetre->ListeAlarmes->hide();
    fenetre->ListeEtats->show();
    // The second word packs two values. 12 has a high word of 0 and adds no line, while 65548 is
    // 65536 + 12, high word 1 and low word 12, and gives the list with 12 fps.
    Envoie(MessageZr8::INFO_ENREG, 4, 12);
    EXPECT_EQ(fenetre->ListeEtats->count(), 0);
    Envoie(MessageZr8::INFO_ENREG, 4, 65548);
    ASSERT_EQ(fenetre->ListeEtats->count(), 3);
    EXPECT_EQ(fenetre->ListeEtats->item(0)->text(), "Quai : rec 12 fps");
    EXPECT_EQ(fenetre->ListeEtats->item(2)->text(), "TOTAL : 12 fps");

    // ALARME_PLAQUE: only with plate window 0 shown, one pane, and pane 0's camera number.
    TDAlarmePlaque alarmePlaque;
    FenetresDonnees donnees;
    MontrePlaques(alarmePlaque, donnees);
    MetCamera(0, 4, "Quai");
    // The key is 4 and the number is 3, kept different on purpose so that the messages below show
    // which of the two is compared.
    TableVoies[0].NumeroCamera = 3;
    TableVoies[0].LecturePlaques = 1;
    Envoie(MessageZr8::ALARME_PLAQUE, 0, 3);
    EXPECT_TRUE(alarmePlaque.isHidden()) << "four panes";
    NombreVoiesMosaique = 1;
    Envoie(MessageZr8::ALARME_PLAQUE, 0, 5);
    EXPECT_TRUE(alarmePlaque.isHidden()) << "another camera";
    Envoie(MessageZr8::ALARME_PLAQUE, 0, 4);
    EXPECT_TRUE(alarmePlaque.isHidden()) << "the camera's key is not its number";
    Envoie(MessageZr8::ALARME_PLAQUE, 0, 3);
    EXPECT_TRUE(alarmePlaque.isVisible());
    EXPECT_TRUE(alarmePlaque.TimerVisible->isActive()) << "it hides again 1.5 s later";
    fenetre->Formes.Donnees = nullptr;
    TableVoies[0].LecturePlaques = 0;

    // A motion notification fills the alarm list; the repeat in the same second is dropped.
    NombreVoiesMosaique = 4;
    ChargeLangues(0, racine.path());
    Notifie(1, 4);
    EXPECT_EQ(TableVoies[0].MarqueMouvement, 1);
    EXPECT_GE(fenetre->ListeAlarmes->count(), 2);
    // Cleared by hand, so the mark would come back if the repeated notification got through.
    TableVoies[0].MarqueMouvement = 0;
    Notifie(1, 4);
    EXPECT_EQ(TableVoies[0].MarqueMouvement, 0);

    // The dispatcher's zoom request, at most once a second, for the live H.264 panes.
    TableVoies[0].VoieActive = 1;
    TableVoies[0].CodecDirect = 2;
    // The first word holds the position, X in the high half and Y in the low half: 30 * 65536 + 40
    // = 1966120. The second word is the key of the camera on pane 0.
    Envoie(MessageZr8::DISPATCH_ZOOM_NUM, 30u << 16 | 40u, 4);
    EXPECT_EQ(TableVoies[0].ZoomActif, 1);
    EXPECT_EQ(TableVoies[0].ZoomX, 30);
    EXPECT_EQ(TableVoies[0].ZoomY, 40);
    TableVoies[0].ZoomActif = 0;
    Envoie(MessageZr8::DISPATCH_ZOOM_NUM, 30u << 16 | 40u, 4);
    EXPECT_EQ(TableVoies[0].ZoomActif, 0) << "the same second";

    // Device faults, reload and inputs: the peripheral list is to be rebuilt.
    Envoie(MessageZr8::DEFAUT_IO_AXIS, 1);
    EXPECT_TRUE(crochet->Filtres.DefautPeripherique);
    Envoie(MessageZr8::RELOAD);
    EXPECT_TRUE(crochet->TimerDisplay->isActive());
}

// The real dispatcher, started as the window starts it, relays loopback datagrams to the hook.
TEST_F(Crochet, TheRealDispatcherDrivesTheReactions)
{
    // Binding to port 0 makes the system pick a free port. The trial socket closes at the end of
    // the block, which frees that number for the dispatcher.
    uint16_t port = 0;
    {
        QUdpSocket essai;
        ASSERT_TRUE(essai.bind(QHostAddress::LocalHost, 0));
        port = essai.localPort();
    }
    ParametresEnregistreur enregistreur{};
    enregistreur.FixeAdresseServeur("127.0.0.2");
    enregistreur.FixePortAlarmeMonitoring(port);
    EcritFichier(racine / "DONNEES" / "enregistreurs_v1.dat", std::vector<ParametresEnregistreur>{enregistreur});
    fs::create_directories(racine / "DONNEES" / "CONSIGNES");
    writeFile(racine / "DONNEES" / "CONSIGNES" / "consigne.txt", "Fermer la porte");
    MetCamera(0, 7, "Quai");
    MetCamera(1, 5, "Hall");
    zr8::bus::BusQt busQt(*bus);
    crochet->Ecoute(busQt);
    LanceDispatcheur(racine.path(), false, false);
    ASSERT_TRUE(Lecteur().ProcessusDispatcheur);
    // Waits for two entries in the bus folder, since datagrams sent before the dispatcher listens
    // would be lost. While the folder does not exist, the iterator made with an error code equals
    // the end one and the count is 0.
    ASSERT_TRUE(attend([&] {
        std::error_code e;
        return std::distance(fs::directory_iterator(racine / "run" / "bus", e), fs::directory_iterator()) >= 2;
    })) << "the dispatcher's endpoint";

    QUdpSocket envoi;
    const auto envoie = [&](const char* datagramme) {
        ++secondes; // each reaction in a second of its own
        envoi.writeDatagram(QByteArray(datagramme), QHostAddress::LocalHost, port);
    };
    envoie("BIP;");
    // Waiting for the timer to stop as well as for four beeps makes the total final, so the last
    // line of the test can check that nothing else beeped.
    EXPECT_TRUE(attend([&] { return bips == 4 && !crochet->Alarmes->TimerBipSonore->isActive(); })) << bips;
    envoie("ALARME;DEF;7;OUI;");
    EXPECT_TRUE(attend([&] { return TableVoies[0].CameraEnDefaut == 1; }));
    envoie("MVT;5;");
    EXPECT_TRUE(attend([&] { return TableVoies[1].MarqueMouvement == 1; }));
    secondes += 4;
    envoie("CNS;consigne.txt;");
    EXPECT_TRUE(attend([&] { return consigne.Memo->toPlainText().endsWith("Fermer la porte"); }));
    // A plate reading of camera number 2, whose key is 7: the dispatcher relays the number, and
    // the plate alarm given that number is pane 0's.
    TableVoies[0].NumeroCamera = 2;
    // Zero means that no plate message has arrived yet, so the wait below ends on the first one
    // with a camera number.
    uint32_t cameraPlaque = 0;
    QObject::connect(&busQt, &zr8::bus::BusQt::messageRecu, [&](quint32 id, quint32, quint32 l) {
        if (id == Visu().Messages[MessageZr8::NEW_PLAQUE])
            cameraPlaque = l;
    });
    envoie("PLAQUE;2;AB123CD;");
    ASSERT_TRUE(attend([&] { return cameraPlaque != 0; }));
    EXPECT_EQ(cameraPlaque, 2u);
    TDAlarmePlaque alarmePlaque;
    FenetresDonnees donnees;
    MontrePlaques(alarmePlaque, donnees);
    TableVoies[0].LecturePlaques = 1;
    NombreVoiesMosaique = 1;
    Envoie(MessageZr8::ALARME_PLAQUE, 0, cameraPlaque);
    EXPECT_TRUE(alarmePlaque.isVisible()) << "the alarm for the plate's camera";
    fenetre->Formes.Donnees = nullptr;
    // The plate window is a local of this test, so the hook must let go of it before the test
    // ends.
    crochet->AlarmePlaque = nullptr;
    NombreVoiesMosaique = 4;
    secondes += 4;
    envoie("WAV;absent.wav;");
    // By now the test has added 15 seconds since the start, past the ten that a stop request
    // needs. The request follows a missing sound file, which must not hold it up.
    envoie("ARRET_DEMANDE;");
    EXPECT_TRUE(attend([&] { return quittes == 1; }));
    EXPECT_FALSE(Lecteur().ProcessusDispatcheur) << "the dispatcher is ended";
    EXPECT_EQ(bips, 4);
}

} // namespace
