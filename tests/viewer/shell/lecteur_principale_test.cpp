// The main window's start, closing question and close, in this process on Qt's offscreen
// platform, with scripted answers, a bus endpoint of the test and real loopback sockets.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QUdpSocket>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/bus/bus.h"
#include "platform/clock.h"
#include "controls/shell/service_messages_qt.h"
#include "platform/folders.h"
#include "platform/qt/texte_qt.h"
#include "support/attente_qt.h"
#include "support/dialogue_modal.h"
#include "support/fake_clock.h"
#include "support/gui_app.h"
#include "support/loopback_port.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"
#include "viewer/shell/application_visu.h"
#include "viewer/shell/choix_directx.h"
#include "viewer/shell/dialogue_identification.h"
#include "viewer/base/droits_visu.h"
#include "viewer/shell/ecoute_configuration.h"
#include "viewer/shell/enregistrements_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/fichiers_demarrage.h"
#include "viewer/base/langues.h"
#include "viewer/shell/logon.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/base/programmes_lecteur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/base/trace_visu.h"
#include "libs/store/historique.h"

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

// Starts the real main window against a temporary folder, a test clock and scripted answers, then
// lets each test look at the files, shared state, questions and bus messages that result. The
// constructor resets the process-wide state, so settings made by one test don't reach the next. A
// test adjusts that state and the Enregistreur record first, then calls Demarre, which writes the
// record and runs FormCreate. A second start in the same test goes through Libere first, and keeps
// the command words and files as they stand.
class Lecteur_ : public ::testing::Test {
protected:
    Lecteur_()
        : racineEnv_("ZR8_ROOT", racine.path().string()), runtimeEnv_("ZR8_RUNTIME_DIR", (racine / "run").string())
    {
        zr8::test::guiApp();
        zr8::setClock(&horloge);
        zr8::ensurePrivateFolder(racine / "run");
        Visu() = EtatVisualisateur{};
        Visu().Dossiers = ConstruitDossiers(racine.path());
        // Differs from the recorder's address set below, so the recorder counts as remote unless a
        // test makes the two equal.
        Visu().AdresseLocale = "10.9.8.7";
        Visu().PortServeur = freePort(); // the recorder's and the reload listener's ports: the test's own
        Visu().PortConfiguration = zr8::test::freeLoopbackUdpPort();
        fs::create_directories(racine / "DONNEES");
        Lecteur().Reinitialise();
        Droits() = DroitsVisu{};
        FinApplication = 0;
        CreeSemaphores();
        ChoisitDossierHistorique(racine / "DONNEES");
        fs::copy_file(fs::path(ZR8_SOURCE_DIR) / "viewer/base/langues.csv", racine / "langues.csv");
        ChargeLangues(0, racine.path());
        // A stored choice keeps the DirectX question from coming up during a start; the test that
        // wants the question removes this file.
        writeFile(racine / "zr8_directx.ini", "0\r\n");
        Enregistreur.FixeAdresseServeur("127.0.0.2");
        Enregistreur.FixePortRedistributionVideo(freePort());
        zr8::bus::Options options;
        options.folder = racine / "run" / "bus";
        // The window receives a bare pointer to this bus, so the bus has to outlive it.
        bus = std::make_unique<zr8::bus::Bus>(TableSecoursBus(CopieTableMessages::Visualisateur), options);
        Visu().Messages = EnregistreMessages(*bus);
        bus->openEndpoint();
    }
    ~Lecteur_() override
    {
        // The window goes before the endpoint closes and the semaphores are released, and the test
        // clock is withdrawn last.
        Libere();
        Lecteur().Reinitialise();
        bus->closeEndpoint();
        FermeSemaphores();
        zr8::setClock(nullptr);
    }

    // The window goes without its close: the dispatcher it started is ended here.
    void Libere()
    {
        ArreteDispatcheur();
        fenetre.reset();
    }

    static uint16_t freePort()
    {
        // Being static, the port is chosen once per process: the server port, the video port and
        // the listener of the closing test all get the same number.
        static const uint16_t port = zr8::test::freeLoopbackPort();
        return port;
    }

    // Writes the recorder record and starts the window as the program does.
    TLecteurPrincipale& Demarre(std::function<std::vector<RectangleEcran>()> moniteurs = {})
    {
        // Written at each start, so changes a test made to Enregistreur beforehand take effect,
        // also on a restart.
        EcritFichier(racine / "DONNEES" / "enregistreurs_v1.dat", std::vector<ParametresEnregistreur>{Enregistreur});
        OptionsLecteur options;
        options.Bus = bus.get();
        options.AttenteFermetureMs = 0;
        // By default a single 1024 by 768 monitor at the origin, so placement doesn't depend on
        // the machine running the test.
        options.Moniteurs = moniteurs ? moniteurs : [] { return std::vector<RectangleEcran>{{0, 0, 1024, 768}}; };
        // Only raises a flag in place of ending the process, which would take the test program
        // with it.
        options.FinProcessus = [this] { finProcessus = true; };
        // make_unique builds the new window before the assignment destroys an old one; without
        // Libere between two starts, both would exist for a moment.
        fenetre = std::make_unique<TLecteurPrincipale>(options);
        fenetre->FormCreate();
        return *fenetre;
    }

    std::vector<int> Questions() const
    {
        // Message numbers in the order shown. The list grows over the whole test, so a test that
        // wants to count afresh clears messages.shown.
        std::vector<int> numeros;
        for (const auto& boite : messages.shown)
            numeros.push_back(boite.numeroMessage);
        return numeros;
    }

    // The messages heard by the test's endpoint, once `attendus` have arrived (or after a while).
    std::vector<MessageZr8> Diffuses(std::size_t attendus)
    {
        std::vector<MessageZr8> recus;
        // The condition is run again and again, and each run drains the endpoint. Messages whose
        // id has no known name are dropped. The result may hold fewer than asked after a timeout,
        // or more if several came together, so callers compare the whole list.
        zr8::test::attend([&] {
            while (auto m = bus->take())
                if (auto nom = Visu().Messages.trouve(m->id))
                    recus.push_back(*nom);
            return recus.size() >= attendus;
        });
        return recus;
    }

    // Declared first and so destroyed last, after the objects that use files in it.
    zr8::test::TempFolder racine;
    zr8::test::FakeClock horloge;
    zr8::test::ScriptedMessages messages;
    ParametresEnregistreur Enregistreur{};
    std::unique_ptr<zr8::bus::Bus> bus;
    std::unique_ptr<TLecteurPrincipale> fenetre;
    bool finProcessus = false;

private:
    // Declared after racine, whose path they need when built; they are also undone before the
    // folder goes.
    zr8::test::ScopedEnv racineEnv_, runtimeEnv_;
};

using StartQuestions = Lecteur_;

TEST_F(StartQuestions, FirstRemoteStartAsksTheDownloadThenTheLinkAndNoToTheLinkWritesSlow)
{
    // The first answer goes to the download, question 169, the second to the link, question 170.
    // No to the link stores "1" and sets LiaisonLente.
    messages.answers = {zr8::ReponseNon, zr8::ReponseNon};
    TLecteurPrincipale& f = Demarre();
    EXPECT_EQ(Questions(), (std::vector<int>{169, 170}));
    EXPECT_EQ(readFile(racine / "DONNEES" / "reseau.adsl"), "1");
    EXPECT_EQ(Lecteur().LiaisonLente, 1);
    EXPECT_EQ(Lecteur().ModeLive, 1) << "the normal end of the start";
    EXPECT_EQ(f.windowTitle(), "Monitoring");
    EXPECT_EQ(f.BoutonLive->Caption(), "Monitoring") << "text 16 of the shipped table";
    EXPECT_TRUE(f.TimerInit->isActive());
}

TEST_F(StartQuestions, DirectSkipsTheDownloadAndAStoredLinkAsksNothing)
{
    // Direct mode drops question 169, so a single answer is enough; Yes to the link stores "0".
    Visu().Mots.ModeDirect = 1;
    messages.answers = {zr8::ReponseOui};
    Demarre();
    EXPECT_EQ(Questions(), (std::vector<int>{170}));
    EXPECT_EQ(readFile(racine / "DONNEES" / "reseau.adsl"), "0");

    Libere();
    messages.shown.clear();
    // With the file in place the start takes the link from it: "1" gives LiaisonLente 1 without
    // question 170.
    writeFile(racine / "DONNEES" / "reseau.adsl", "1");
    Demarre();
    EXPECT_TRUE(Questions().empty());
    EXPECT_EQ(Lecteur().LiaisonLente, 1);
}

TEST_F(StartQuestions, YesToTheDownloadOfAHostedClientEndsTheProcessWhenTheLogOnIsCancelled)
{
    Visu().Mots.ModeHeberge = 1;
    messages.answers = {zr8::ReponseOui};
    int dialogues = 0;
    // Stands in for showing the log-on dialog, which would otherwise wait for a user; it cancels
    // at once and counts how often it was called.
    ChoisitExecuteurIdentification([&](TDIdentification& d) {
        ++dialogues;
        d.BoutonAnnulerClick();
    });
    Demarre();
    // Removed straight after the start because the function refers to a local variable of this
    // test.
    ChoisitExecuteurIdentification({});
    EXPECT_EQ(dialogues, 1);
    EXPECT_TRUE(finProcessus);
    EXPECT_EQ(Lecteur().FermetureSansQuestion, 1);
    EXPECT_EQ(Lecteur().ModeLive, 0);
}

TEST_F(StartQuestions, LocalMonitorWithoutRecorderAddressOpensTheSettingsAndClosesWithoutQuestion)
{
    Visu().Mots.MonitoringLocal = 1;
    Enregistreur.FixeAdresseServeur("");
    const fs::path arguments = racine / "arguments.txt";
    // A small shell script takes the place of the settings program and writes its argument count
    // to a file, so "0" shows that it ran and received none.
    writeFile(racine / "zozivezo", "#!/bin/sh\necho \"$#\" > '" + arguments.string() + "'\n");
    // The script needs its execute bit to be started as a program.
    fs::permissions(racine / "zozivezo", fs::perms::owner_all);
    TLecteurPrincipale& f = Demarre();
    f.show();
    EXPECT_EQ(Questions(), (std::vector<int>{168}));
    EXPECT_EQ(Lecteur().ProcessusDispatcheur, nullptr) << "no dispatcher on the recorder's monitor";
    // A short interval: the first tick closes the window, with no answer scripted for a closing
    // question.
    EXPECT_EQ(f.TimerInit->interval(), 10);
    ASSERT_TRUE(zr8::test::attend([&] { return !f.isVisible(); })) << "closed by its first tick";
    EXPECT_EQ(Questions(), (std::vector<int>{168})) << "no closing question";
    // Polled, because the script runs in a process of its own and may finish after the window has
    // closed.
    ASSERT_TRUE(zr8::test::attend([&] { return readFile(arguments) == "0\n"; })) << "the settings program gets no argument";
    EXPECT_EQ(Diffuses(2), (std::vector<MessageZr8>{MessageZr8::FIN_DE_ENREG, MessageZr8::DISPATCH_FIN}));
}

TEST_F(StartQuestions, DirectXChoiceFromTheWordTheFileOrTheQuestion)
{
    Visu().Mots.ModeDirect = 1;
    writeFile(racine / "DONNEES" / "reseau.adsl", "0");
    struct Cas {
        bool dxoui;
        const char* fichier; // nullptr: no file
        uint8_t modeDirectX, imagesVoies;
    };
    // The word turns DirectX on even though the file says "0". Without the word, "0" means off,
    // "1" on with pane pictures and "2" on without them.
    for (const Cas& cas : {Cas{true, "0", 1, 1}, Cas{false, "0", 0, 1}, Cas{false, "1", 1, 1}, Cas{false, "2", 1, 0}}) {
        SCOPED_TRACE(cas.fichier);
        Visu().Mots.MotDXOUI = cas.dxoui;
        writeFile(racine / "zr8_directx.ini", std::string(cas.fichier) + "\r\n");
        Demarre();
        EXPECT_EQ(Visu().Mots.ModeDirectX, cas.modeDirectX);
        EXPECT_EQ(fenetre->Tampons().ImagesVoies[16] != nullptr, cas.imagesVoies != 0)
            << "pane pictures only when the panes may draw on their picture control";
        EXPECT_EQ(Lecteur().DirectXH264Seul, cas.modeDirectX) << "building the graphs sets it";
        EXPECT_EQ(fenetre->MenuZoom->isVisible(), !cas.modeDirectX);
        // Each case needs a fresh window, because the choice is read during the start.
        Libere();
    }
    Visu().Mots.MotDXOUI = 0;
    // With neither the word nor the file, the start has to ask.
    fs::remove(racine / "zr8_directx.ini");
    bool demandee = false;
    // Armed before Demarre, which doesn't return while the question is open.
    zr8::test::pendantDialogue<TDChoixDirectX>([&](TDChoixDirectX& question) {
        demandee = true;
        // With this box ticked the answer is kept: Yes is written as "1", the value the loop above
        // used for DirectX with pictures.
        question.FlagPlusLaQuestion->setChecked(true);
        question.BoutonOUIClick();
    });
    Demarre();
    EXPECT_TRUE(demandee);
    EXPECT_EQ(Visu().Mots.ModeDirectX, 1);
    EXPECT_EQ(Lecteur().DirectXH264Seul, 1);
    EXPECT_EQ(readFile(racine / "zr8_directx.ini"), "1\r\n");
}

using Placement = Lecteur_;

TEST_F(Placement, EcranIniWinsOverTheDigitAndAMissingMonitorLeavesTheWindow)
{
    Visu().Mots.ModeDirect = 1;
    writeFile(racine / "DONNEES" / "reseau.adsl", "0");
    // The rectangles are top, left, width, height. The second has left -1280, which comes out as
    // 1280 both in the window's geometry and in ecrans.log.
    const auto deux = [] { return std::vector<RectangleEcran>{{0, 0, 1920, 1080}, {0, -1280, 1280, 1024}}; };
    // Monitors are counted from 1, so 2 picks the second rectangle.
    Visu().Mots.EcranDemarrage = 2;
    Demarre(deux);
    EXPECT_EQ(fenetre->geometry(), QRect(1280, 0, 1280, 1024)) << "monitor 2, its left stored positive";
    // The literal is split because the "c" that follows would be read as one more hexadecimal
    // digit of the escape.
    EXPECT_EQ(readFile(racine / "ecrans.log"), "2 \xC3\xA9" "crans\r\n0 0 1920 1080\r\n0 1280 1280 1024\r\n");
    Libere();

    // Same order as the rectangles: top 10 and left 20 give a window at x 20, y 10. EcranDemarrage
    // is still 2, so this shows the file winning.
    writeFile(racine / "ecran.ini", "10 20 300 200\r\n");
    Demarre(deux);
    EXPECT_EQ(fenetre->geometry(), QRect(20, 10, 300, 200));
    Libere();

    fs::remove(racine / "ecran.ini");
    // Only two monitors are given, so 3 matches none and the window keeps its position but is
    // maximised.
    Visu().Mots.EcranDemarrage = 3;
    Demarre(deux);
    EXPECT_EQ(fenetre->pos(), QPoint(0, 0)) << "where the form put it";
    EXPECT_TRUE(fenetre->windowState() & Qt::WindowMaximized) << "neither a file nor a monitor: maximised";
    Libere();

    writeFile(racine / "ecran.ini", "10 20 300 200\r\n");
    // The monitor is still missing here; the file alone is enough to keep the window from being
    // maximised.
    Demarre(deux);
    EXPECT_FALSE(fenetre->windowState() & Qt::WindowMaximized) << "the stored place";
}

using RecorderRecord = Lecteur_;

TEST_F(RecorderRecord, JournalCapLocalRecorderAndProcessorBinding)
{
    // The start changes the affinity of the calling thread, which is the test's own, so the
    // original set is kept to be put back.
    cpu_set_t avant;
    sched_getaffinity(0, sizeof avant, &avant);
    Visu().Mots.ModeDirect = 1;
    writeFile(racine / "DONNEES" / "reseau.adsl", "0");
    // About 50 million bytes, above the limit of 10,000,000 that the start is expected to keep.
    Enregistreur.FixeTailleMaxJournalKo(50000);
    // The same as AdresseLocale, which makes the recorder local and leaves UDPConfig null.
    Enregistreur.FixeAdresseServeur("10.9.8.7");
    Demarre();
    EXPECT_EQ(Lecteur().LimiteJournal, 10000000);
    EXPECT_EQ(LimiteHistoriqueCourante(), 10000000) << "handed to the journal writer";
    EXPECT_EQ(Visu().Mots.EnregistreurLocal, 1);
    EXPECT_EQ(fenetre->UDPConfig, nullptr) << "the recorder's own PC has no configuration listener";
    cpu_set_t apres;
    sched_getaffinity(0, sizeof apres, &apres);
    // Processors 4 and up must be out of the set, which leaves 0 to 3 at most. On a machine with
    // four processors or fewer the loop holds by itself.
    for (int cpu = 4; cpu < CPU_SETSIZE; ++cpu)
        EXPECT_FALSE(CPU_ISSET(cpu, &apres)) << cpu;
    // Put back before the second start; otherwise the narrowed set would remain and the comparison
    // with the original would fail.
    sched_setaffinity(0, sizeof avant, &avant);
    Libere();

    // Clears the direct mode and the local recorder flag left by the first start, so that only
    // multi-site mode is set.
    Visu().Mots = MotsCommande{};
    Visu().Mots.ModeMultiSites = 1;
    Demarre();
    sched_getaffinity(0, sizeof apres, &apres);
    EXPECT_TRUE(CPU_EQUAL(&avant, &apres)) << "untouched in multi-site mode";
}

TEST_F(RecorderRecord, ConfigurationListenerListensOnLoopbackOnly)
{
    Visu().Mots.ModeDirect = 1;
    writeFile(racine / "DONNEES" / "reseau.adsl", "0");
    Demarre();
    // Stops the test here if there is no listener, as the next lines dereference it. One is
    // expected because the recorder's address differs from the local one.
    ASSERT_NE(fenetre->UDPConfig, nullptr);
    const QUdpSocket& socket = fenetre->UDPConfig->Socket();
    EXPECT_EQ(socket.state(), QAbstractSocket::BoundState);
    EXPECT_EQ(socket.localAddress(), QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(socket.localPort(), Visu().PortConfiguration);
}

using ClosingQuestion = Lecteur_;

TEST_F(ClosingQuestion, OpenAccessAsksAndOnlyAUserWithTheQuitRightMayClose)
{
    Visu().Mots.ModeDirect = 1;
    writeFile(racine / "DONNEES" / "reseau.adsl", "0");
    TLecteurPrincipale& f = Demarre();
    // Drops whatever the start may have shown, so the list checked below holds closing messages
    // only.
    messages.shown.clear();

    Droits().AccesLibre = 1;
    // With open access the answer alone decides: No refuses the close, Yes allows it and adds a
    // history line whose user field is empty.
    messages.answers = {zr8::ReponseNon};
    EXPECT_FALSE(f.FormCloseQuery());
    messages.answers = {zr8::ReponseOui};
    EXPECT_TRUE(f.FormCloseQuery());
    EXPECT_NE(readFile(racine / "DONNEES" / "historique.txt").find("\tDemande d'arr\xC3\xAAt d'application\tV\t\t"),
              std::string::npos);

    Droits().AccesLibre = 0;
    // Without open access and with nobody identified the close is refused with message 166; an
    // identified user without the right gets 167.
    EXPECT_FALSE(f.FormCloseQuery());
    Droits().UtilisateurIdentifie = 1;
    Droits().FicheUtilisateur.FixeLogin("agent1");
    EXPECT_FALSE(f.FormCloseQuery());
    // With the right granted, question 181 is asked again and the history line carries the login.
    Droits().FicheUtilisateur.FixeDroitQuitter(1);
    messages.answers = {zr8::ReponseOui};
    EXPECT_TRUE(f.FormCloseQuery());
    EXPECT_NE(readFile(racine / "DONNEES" / "historique.txt").find("application\tV\tagent1\t"), std::string::npos);
    // One number for each of the five calls: No and Yes under open access, nobody identified, no
    // right, then the right with Yes.
    EXPECT_EQ(Questions(), (std::vector<int>{181, 181, 166, 167, 181}));

    // This flag comes before the rights: the close is allowed although the right has just been
    // withdrawn.
    Lecteur().FermetureSansQuestion = 1;
    Droits().FicheUtilisateur.FixeDroitQuitter(0);
    EXPECT_TRUE(f.FormCloseQuery());
}

using Closing = Lecteur_;

// A listener of 127.0.0.1 on the recorder's port that keeps what one connection sent.
struct EcouteurTcp {
    explicit EcouteurTcp(uint16_t port)
    {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        int oui = 1;
        // Lets the bind succeed while an earlier connection on this port is still in TIME_WAIT.
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Once listening, the kernel completes connections and buffers their data before accept is
        // called. The window can therefore connect and send from the same thread that calls Recoit
        // afterwards.
        ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fd, 1) == 0;
    }
    ~EcouteurTcp() { close(fd); }
    std::string Recoit()
    {
        // Blocks until a connection is there, so it is called after the close that should have
        // made one.
        const int client = accept(fd, nullptr, nullptr);
        std::string recu;
        char tampon[256];
        // read returns 0 once the sender closes its end, which ends the loop; the notice may
        // arrive in several pieces.
        for (ssize_t n; (n = read(client, tampon, sizeof tampon)) > 0;)
            recu.append(tampon, static_cast<std::size_t>(n));
        close(client);
        return recu;
    }
    int fd = -1;
    bool ok = false;
};

TEST_F(Closing, SlowLinkSendsTheClosingNoticeAndTheDispatcherIsToldToEnd)
{
    Visu().Mots.ModeDirect = 1;
    writeFile(racine / "DONNEES" / "reseau.adsl", "1");
    Enregistreur.FixeAdresseServeur("127.0.0.1");
    Visu().AdresseLocale = "10.9.8.7";
    // Opened before the start and on the port shared through freePort, so it is ready when the
    // window closes.
    EcouteurTcp ecouteur(freePort());
    ASSERT_TRUE(ecouteur.ok);
    TLecteurPrincipale& f = Demarre();
    ASSERT_NE(Lecteur().ProcessusDispatcheur, nullptr) << "the real zr8_dis beside the test";
    // Noted now, because the close sets the process object to null.
    const pid_t dispatcheur = Lecteur().ProcessusDispatcheur->pid();
    Lecteur().FermetureSansQuestion = 1;
    EXPECT_TRUE(f.close());
    EXPECT_EQ(ecouteur.Recoit(), "FIN_CNX;ADSL;");
    EXPECT_EQ(Lecteur().ProcessusDispatcheur, nullptr);
    // Signal 0 only tests whether the process exists. An ended child that nobody has waited for
    // still counts as existing, so a failure here also shows it was collected.
    EXPECT_NE(kill(dispatcheur, 0), 0) << "the dispatcher ended and was collected";
    EXPECT_EQ(FinApplication, 1);
    EXPECT_EQ(Diffuses(1), (std::vector<MessageZr8>{MessageZr8::DISPATCH_FIN}));
}

TEST_F(Closing, NoListenerOnTheRecorderDoesNotDelayTheClose)
{
    Visu().Mots.ModeDirect = 1;
    writeFile(racine / "DONNEES" / "reseau.adsl", "1");
    // Nothing listens on this port in this test, so loopback refuses the connection at once.
    Enregistreur.FixeAdresseServeur("127.0.0.1");
    TLecteurPrincipale& f = Demarre();
    Lecteur().FermetureSansQuestion = 1;
    // Pauses taken on the test clock move it forward without real waiting, so an unchanged time
    // shows that the close made none.
    const int64_t debut = horloge.nowMs();
    EXPECT_TRUE(f.close());
    EXPECT_EQ(horloge.nowMs(), debut) << "no wait after a refused connection";
}

// The viewer's own service: the closing question on screen in a real message box, answered
// by clicking its buttons; "Non" keeps the window, "Oui" closes it.
TEST_F(ClosingQuestion, IsAskedOnScreenAndAnsweredThroughTheRealDialog)
{
    // The window's threads on the real clock: on the test clock their pauses pass at once, and
    // on a loaded machine the panes' locks they take without pause kept the dialog's event loop
    // waiting.
    zr8::SystemClock reelle;
    zr8::setClock(&reelle);
    Visu().Mots.ModeDirect = 1;
    writeFile(racine / "DONNEES" / "reseau.adsl", "0");
    TLecteurPrincipale& f = Demarre();
    // The deferred start would ask for a log-on in a box of its own: on a loaded machine its
    // timer came inside the closing question's loop, and its box above the question.
    f.TimerInit->stop();
    f.show();
    ServiceMessagesQt boites;
    // Replaces the scripted answers with real boxes. The scripted service is put back at the end,
    // before this local object goes out of scope.
    zr8::setMessageService(&boites);
    Droits().AccesLibre = 1;
    std::string question;
    // The expected wording comes from the language table, so the test follows the shipped text.
    ASSERT_EQ(TexteLangue(181, question), 0);
    struct Vu {
        QString titre, texte;
        QStringList boutons;
    } vu;
    // Arms a handler for one dialog and has to be called before close, which waits inside the box.
    // The choice is captured by value because the handler runs after this function has returned.
    auto repond = [&vu](const QString& choix) {
        zr8::test::pendantDialogue<QMessageBox>([&vu, choix](QMessageBox& boite) {
            // The box is recorded before a button is clicked, since the click ends it.
            vu = {boite.windowTitle(), boite.text(), {}};
            for (QAbstractButton* bouton : boite.buttons()) {
                vu.boutons << bouton->text();
                if (bouton->text() == choix)
                    bouton->click();
            }
        });
    };

    repond("Non");
    // close returns false when the window refuses its close event, and the window then stays
    // visible.
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(vu.titre, "quelvoZR8");
    EXPECT_EQ(vu.texte, zr8::versQString(question));
    EXPECT_EQ(vu.boutons, (QStringList{"Oui", "Non"}));

    repond("Oui");
    // Emptied after arming but before the box opens, so the text checked below can only come from
    // the second question.
    vu = {};
    EXPECT_TRUE(f.close());
    EXPECT_EQ(vu.texte, zr8::versQString(question));
    zr8::setMessageService(&messages);
    Libere(); // the threads end before the clock they hold
    zr8::setClock(&horloge);
}

using LoopExceptions = Lecteur_;

TEST_F(LoopExceptions, AnExceptionReachingTheMessageLoopIsTracedWithDebugOnly)
{
    // The sender's object name is what the trace line shows in brackets.
    QObject bouton;
    bouton.setObjectName("BoutonLive");
    ApplicationEvents1Exception(&bouton, "hors limites");
    // Without debug mode not even an empty trace file may appear; the same call with ModeDebug set
    // writes the line.
    EXPECT_FALSE(fs::exists(FichierTrace(0)));
    Visu().Mots.ModeDebug = 1;
    ApplicationEvents1Exception(&bouton, "hors limites");
    EXPECT_NE(readFile(FichierTrace(0)).find(" Exception (BoutonLive) : hors limites\r\n"), std::string::npos);
}

} // namespace
