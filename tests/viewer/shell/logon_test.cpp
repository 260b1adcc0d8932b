// The viewer's log-on on Qt's offscreen platform: the Logon button through the dialog (scripted
// by the test), the deferred start's automatic log-on, the notices heard by a loopback listener
// or written to the journal, the users files written through the record library and a stub
// settings program that records its arguments.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "controls/qjv_bouton.h"
#include "platform/bus/bus.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/qt/texte_qt.h"
#include "fenetre_lecteur_test.h"
#include "support/attente.h"
#include "support/fake_clock.h"
#include "support/gui_app.h"
#include "support/loopback_port.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"
#include "viewer/panes/table_voies.h"
#include "viewer/base/apparence.h"
#include "viewer/shell/dialogue_identification.h"
#include "viewer/base/droits_visu.h"
#include "viewer/shell/enregistrements_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/fichiers_demarrage.h"
#include "viewer/base/identification.h"
#include "viewer/base/langues.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/logon.h"
#include "viewer/base/sections_critiques.h"
#include "libs/store/historique.h"
#include "libs/store/mots_de_passe.h"

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

// The recorder's notice port: every connection's bytes until it closes.
class RecepteurNotices {
public:
    RecepteurNotices() : socket_(zr8::test::listenLoopback(&port_))
    {
        // Started in the constructor's body, when every member has been initialised. The thread
        // serves one connection at a time, so the notices are kept in the order in which their
        // connections were accepted.
        fil_ = std::thread([this] {
            for (;;) {
                const int client = accept(socket_, nullptr, nullptr);
                // accept fails once the destructor has shut the listening socket down, and this is
                // how the thread ends.
                if (client < 0)
                    return;
                std::string recu;
                char tampon[256];
                // One read may bring only part of a notice, so the pieces are joined until the
                // sender closes the connection (read gives 0) or an error occurs. The sender's
                // close is what marks the end of a notice.
                for (ssize_t n; (n = read(client, tampon, sizeof tampon)) > 0;)
                    recu.append(tampon, static_cast<std::size_t>(n));
                close(client);
                // The lock is taken only to store the finished text, so a slow sender does not
                // hold up a test that is reading the list.
                std::lock_guard verrou(mutex_);
                notices_.push_back(recu);
            }
        });
    }
    ~RecepteurNotices()
    {
        // The order matters: the shutdown wakes the thread blocked in accept, which closing the
        // descriptor alone would not do on Linux, and the join then waits for it before the list
        // and the mutex are destroyed.
        shutdown(socket_, SHUT_RDWR);
        close(socket_);
        fil_.join();
    }
    uint16_t port() const { return port_; }
    // Gives a copy made under the lock, so the caller can index it while the thread goes on adding
    // notices.
    std::vector<std::string> notices()
    {
        std::lock_guard verrou(mutex_);
        return notices_;
    }

private:
    // Must stay declared before socket_: members are initialised in this order, and listenLoopback
    // writes the port through its address. Declared after it, the port would be set back to 0.
    uint16_t port_ = 0;
    int socket_;
    std::mutex mutex_;
    std::vector<std::string> notices_;
    std::thread fil_;
};

// Ties the log-on to the test's own means: a fake clock, a notice port on the loopback, a scripted
// dialog and a stub program in the temporary folder.
class Logon_ : public FenetreLecteurTest {
protected:
    Logon_()
    {
        zr8::setClock(&horloge);
        ChoisitDossierHistorique(racine / "DONNEES");
        Lecteur().AdresseServeur = "127.0.0.1";
        Visu().PortServeur = notices.port();
        // The stub settings program records its arguments, one per line.
        writeFile(racine / "zozivezo", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/zozivezo.args\"\n");
        // A file just written has no execute permission, and without it the stub could not be
        // started.
        fs::permissions(racine / "zozivezo", fs::perms::owner_all);
    }
    ~Logon_() override
    {
        // The executor's lambda may hold this fixture's address, so it is dropped first. The
        // window goes next, before the fake clock it may still be using is taken away.
        ChoisitExecuteurIdentification({});
        fenetre.reset();
        zr8::setClock(nullptr);
    }

    // Two records share the login "agent" and differ by password and number, so only the password
    // typed tells which one was meant. The third, "auto", has an empty password.
    void DeuxAgents()
    {
        auto b = UtilisateurEcrit("agent", "deux", 2);
        b.FixeDroitQuitter(1);
        EcritFichier(racine / "DONNEES" / FichierUtilisateurs,
                     std::vector{UtilisateurEcrit("agent", "un", 1), b, UtilisateurEcrit("auto", "", 3)});
    }
    // The dialog answers each try in turn; every try's outcome is kept.
    void Essais(std::vector<std::pair<std::string, std::string>> essais)
    {
        // The list is captured by value because the lambda runs later, when BasculeLogon opens the
        // dialog and Essais has long returned.
        ChoisitExecuteurIdentification([this, essais](TDIdentification& d) {
            ++dialogues;
            for (const auto& [nom, mdp] : essais) {
                d.EditNom->setText(zr8::versQString(nom));
                d.Mdp->setText(zr8::versQString(mdp));
                ValideIdentification(d);
                // Kept right after each try: the state left by a failed try would otherwise be
                // covered by the try that follows.
                fichesApresEssai.push_back(Droits().FicheUtilisateur);
                if (d.result() == QDialog::Accepted)
                    return;
            }
            // Reached when no try was accepted, or when the list is empty: the dialog is
            // cancelled, so the test cannot hang on it.
            d.BoutonAnnulerClick();
        });
    }
    std::string Journal() const { return readFile(racine / "DONNEES" / "historique.txt"); }
    std::string TexteBoutonLogon() const { return zr8::depuisQString(fenetre->BoutonLogon->Caption()); }
    // Notices arrive on the receiver's thread, so a test must wait for the count it expects before
    // it reads them by index.
    bool AttendNotices(std::size_t n)
    {
        return zr8::test::waitUntil([&] { return notices.notices().size() >= n; });
    }

    zr8::test::FakeClock horloge;
    zr8::test::ScriptedMessages boites;
    RecepteurNotices notices;
    int dialogues = 0;
    std::vector<ParametresUtilisateur> fichesApresEssai;
};

TEST_F(Logon_, TheLogonButtonLogsOnThroughTheDialogAndOffAgain)
{
    DeuxAgents();
    TLecteurPrincipale& f = Fenetre();
    // A wrong password, then the right password under a name with a capital, then the right pair:
    // three tries in one dialog. The second is refused, so the case of the name counts.
    Essais({{"agent", "faux"}, {"Agent", "deux"}, {"agent", "deux"}});
    BasculeLogon(f);
    ASSERT_EQ(fichesApresEssai.size(), 3u);
    for (int i : {0, 1})
        EXPECT_EQ(fichesApresEssai[i].Login(), "") << "a failed try leaves nobody logged on";
    EXPECT_EQ(boites.shown.at(0).texte, "Identification incorrecte");
    EXPECT_EQ(boites.shown.at(0).titre, "quelvoZR8");
    EXPECT_EQ(Droits().FicheUtilisateur.Id(), 2) << "the record of the password typed";
    EXPECT_EQ(Droits().UtilisateurIdentifie, 1);
    EXPECT_EQ(zr8::depuisQString(f.LabelUser->text()), "agent");
    EXPECT_EQ(TexteBoutonLogon(), "Logoff");
    // The name alone is written, without the password.
    EXPECT_EQ(readFile(racine / "DONNEES" / "login.ini"), "agent");
    ASSERT_TRUE(AttendNotices(1));
    EXPECT_EQ(notices.notices()[0], "INFO_ZR8;CNX;agent;");

    // The same call logs off this time, because a user is now identified; the dialog is not needed
    // for it.
    BasculeLogon(f);
    ASSERT_TRUE(AttendNotices(2));
    EXPECT_EQ(notices.notices()[1], "INFO_ZR8;DCNX;agent;");
    EXPECT_EQ(Droits().UtilisateurIdentifie, 0);
    EXPECT_EQ(Droits().FicheUtilisateur.Login(), "");
    EXPECT_EQ(f.LabelUser->text(), "");
    EXPECT_EQ(TexteBoutonLogon(), "Logon");
    for (const auto& boite : boites.shown)
        EXPECT_EQ(boite.texte.find("deux"), std::string::npos) << "no password in a box";
}

TEST_F(Logon_, CancellingLeavesThePanesStoppedAndTheViewerLoggedOff)
{
    DeuxAgents();
    TLecteurPrincipale& f = Fenetre();
    TableVoies[3].VoieActive = 1;
    bool arreteesAvant = false;
    // The pane's state is read inside the dialog's executor, the one moment that shows whether the
    // panes were stopped before the dialog and not after it.
    ChoisitExecuteurIdentification([&](TDIdentification& d) {
        arreteesAvant = TableVoies[3].VoieActive == 0;
        d.BoutonAnnulerClick();
    });
    BasculeLogon(f);
    EXPECT_TRUE(arreteesAvant) << "every pane stops before the dialog";
    EXPECT_EQ(TableVoies[3].VoieActive, 0);
    EXPECT_EQ(Droits().UtilisateurIdentifie, 0);
    EXPECT_EQ(Droits().FicheUtilisateur.Login(), "");
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(Logon_, OnTheRecordersPcTheJournalHoldsTheLogOnAndLogOff)
{
    DeuxAgents();
    // With this set, the log-on and log-off go to the journal and no notice reaches the port, as
    // the last check confirms.
    Visu().Mots.EnregistreurLocal = 1;
    TLecteurPrincipale& f = Fenetre();
    Essais({{"agent", "un"}});
    BasculeLogon(f);
    BasculeLogon(f);
    const std::string journal = Journal();
    EXPECT_NE(journal.find("\tIdentification\tV\tagent\t"), std::string::npos) << journal;
    // The literal is cut in two because "b" is a hexadecimal digit: written in one piece, the \xA9
    // escape would take it in. The two bytes before the cut are an accented e in UTF-8.
    EXPECT_NE(journal.find("D\xC3\xA9" "but"), std::string::npos);
    EXPECT_NE(journal.find("Fin"), std::string::npos);
    EXPECT_EQ(journal.find("un\t"), std::string::npos) << "no password in the journal";
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(Logon_, TheDeferredStartLogsOnOnlyAUserWithTheAutomaticByteElseOpensTheDialogWithTheName)
{
    // Neither an empty password nor a known name is what counts: "agent" and "admin" have records,
    // "admin" even with FixeDroitQuitter(1), and both still get the dialog because only "auto" has
    // its automatic byte set.
    auto deux = UtilisateurEcrit("agent", "deux", 2);
    auto automatique = UtilisateurEcrit("auto", "", 3);
    automatique.FixeLoginAutomatique(1);
    auto admin = UtilisateurEcrit("admin", "secret", 4);
    admin.FixeDroitQuitter(1);
    EcritFichier(racine / "DONNEES" / FichierUtilisateurs,
                 std::vector{UtilisateurEcrit("agent", "un", 1), deux, automatique, admin});
    // A last login is on file so that the cases can show the dialog opening with the name given at
    // the start and not with this one.
    writeFile(racine / "DONNEES" / FichierLogin, "dernier");
    struct Cas {
        const char* quoi;
        bool connexionAuto;
        const char* nom;
        // The dialogs expected, the name the dialog must open with, and the login held at the end,
        // which is empty when nobody is logged on.
        int dialogues;
        const char* nomDialogue;
        const char* connecte;
    };
    for (const Cas& c : {Cas{"LOGIN:auto", true, "auto", 0, "", "auto"},
                         Cas{"LOGIN:agent without the byte", true, "agent", 1, "agent", ""},
                         Cas{"LOGIN:admin without the byte", true, "admin", 1, "admin", ""},
                         Cas{"LOGIN:personne", true, "personne", 1, "personne", ""},
                         Cas{"the automatic flag", false, "", 0, "", "auto"}}) {
        SCOPED_TRACE(c.quoi);
        // Rights are shared state that outlives a pass, so they are reset; a user logged on by the
        // first case would otherwise still be there in the second.
        Droits() = DroitsVisu{};
        dialogues = 0;
        std::string nomDialogue;
        Visu().Mots.ConnexionAuto = c.connexionAuto;
        Visu().Mots.UtilisateurAuto = c.nom;
        ChoisitExecuteurIdentification([&](TDIdentification& d) {
            ++dialogues;
            nomDialogue = zr8::depuisQString(d.EditNom->text());
            d.BoutonAnnulerClick();
        });
        TLecteurPrincipale& f = Fenetre();
        f.TimerInitTimer();
        EXPECT_EQ(dialogues, c.dialogues);
        EXPECT_EQ(nomDialogue, c.nomDialogue);
        EXPECT_EQ(Droits().FicheUtilisateur.Login(), c.connecte);
        EXPECT_EQ(zr8::depuisQString(f.LabelUser->text()), c.connecte);
        // An empty expected login gives 0 and any other gives 1.
        EXPECT_EQ(Droits().UtilisateurIdentifie, c.connecte[0] != 0);
        EXPECT_EQ(Droits().InitTerminee, 1);
    }
    // Of the five cases only the first and the last log on, both as "auto", hence two identical
    // notices.
    ASSERT_TRUE(AttendNotices(2));
    EXPECT_EQ(notices.notices()[0], "INFO_ZR8;CNX;auto;");
    EXPECT_EQ(notices.notices()[1], "INFO_ZR8;CNX;auto;");
}

TEST_F(Logon_, AutomaticLogOnSendsNoNoticeInMultiSiteModeButTheDialogDoes)
{
    auto automatique = UtilisateurEcrit("auto", "", 3);
    automatique.FixeLoginAutomatique(1);
    EcritFichier(racine / "DONNEES" / FichierUtilisateurs, std::vector{UtilisateurEcrit("agent", "un", 1), automatique});
    Visu().Mots.ModeMultiSites = 1;
    TLecteurPrincipale& f = Fenetre();
    f.TimerInitTimer();
    EXPECT_EQ(Droits().FicheUtilisateur.Login(), "auto");
    BasculeLogon(f); // log-off
    Essais({{"agent", "un"}});
    BasculeLogon(f);
    ASSERT_TRUE(AttendNotices(2));
    // The first notice to arrive is the log-off: had the automatic log-on sent one, it would stand
    // here instead.
    EXPECT_EQ(notices.notices()[0], "INFO_ZR8;DCNX;auto;");
    EXPECT_EQ(notices.notices()[1], "INFO_ZR8;CNX;agent;");
}

TEST_F(Logon_, OnTheRecordersPcTheAutomaticLogOnIsJournalled)
{
    auto automatique = UtilisateurEcrit("auto", "", 3);
    automatique.FixeLoginAutomatique(1);
    EcritFichier(racine / "DONNEES" / FichierUtilisateurs, std::vector{automatique});
    Visu().Mots.EnregistreurLocal = 1;
    Fenetre().TimerInitTimer();
    EXPECT_NE(Journal().find("\tLogon Automatique\tV\tauto\t"), std::string::npos) << Journal();
}

TEST_F(Logon_, WithoutUsersOpenAccessOrTheSettingsProgramWithNoArgument)
{
    {
        // No users file is written in this test. Three starts follow: multi-site mode, anonymous
        // access, then neither, and only the last one shows a box and starts the settings program.
        Visu().Mots.ModeMultiSites = 1;
        TLecteurPrincipale& f = Fenetre();
        f.TimerInitTimer();
        EXPECT_EQ(Droits().AccesLibre, 1);
        EXPECT_TRUE(f.BoutonLogon->isHidden());
        EXPECT_TRUE(boites.shown.empty());
    }
    Droits() = DroitsVisu{};
    Visu().Mots.ModeMultiSites = 0;
    Lecteur().Enregistreur.FixeAccesAnonyme(1);
    Fenetre().TimerInitTimer();
    EXPECT_EQ(Droits().AccesLibre, 1) << "anonymous connections allowed";

    Droits() = DroitsVisu{};
    Lecteur().Enregistreur.FixeAccesAnonyme(0);
    TLecteurPrincipale& f = Fenetre();
    f.TimerInitTimer();
    EXPECT_EQ(Droits().AccesLibre, 0);
    EXPECT_EQ(Droits().UtilisateurIdentifie, 0);
    EXPECT_EQ(Droits().AucunUtilisateurSignale, 1);
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].titre, "quelvoZR8");
    // rfind from position 0 that gives 0 is a test for a prefix; what follows "Le " is left
    // unchecked. The literal is cut before "fini" because "f" is a hexadecimal digit and would
    // join the \xE9 escape.
    EXPECT_EQ(boites.shown[0].texte.rfind("Aucun utilisateur n'est d\xE9" "fini.\nLe ", 0), 0u);
    EXPECT_EQ(std::count(boites.shown[0].texte.begin(), boites.shown[0].texte.end(), '\n'), 4);
    // The stub runs as a process of its own, so its file may come a little later. The shell
    // creates that file even when there is no argument to write, so an existing empty file proves
    // a start without arguments.
    ASSERT_TRUE(zr8::test::waitUntil([&] { return fs::exists(racine / "zozivezo.args"); }));
    EXPECT_EQ(readFile(racine / "zozivezo.args"), "") << "started with no argument";
    EXPECT_EQ(TexteBoutonLogon(), "Logon");
}

TEST_F(Logon_, ARecorderForNonHostedClientsClosesTheViewerUnlessLocal)
{
    DeuxAgents();
    Lecteur().Enregistreur.FixeInterdireNonHeberges(1);
    // An empty script cancels any dialog at once, so the start cannot wait for an answer in either
    // pass.
    Essais({});
    for (uint8_t local : {0, 1}) {
        SCOPED_TRACE(local);
        boites.shown.clear();
        // The closing flag and the boxes are cleared on each pass, or the second would find the
        // first one's results and seem to close as well.
        Lecteur().FermetureSansQuestion = 0;
        Visu().Mots.MonitoringLocal = local;
        Visu().AdresseLocale = "127.0.0.1";
        Lecteur().AdresseAlarmes = "127.0.0.1";
        Fenetre().TimerInitTimer();
        EXPECT_EQ(Lecteur().FermetureSansQuestion, !local);
        // The emptiness test comes first because the local pass may show no box at all, and
        // element 0 would then not exist.
        const bool texte176 = !boites.shown.empty() && boites.shown[0].numeroMessage == 176;
        EXPECT_EQ(texte176, !local);
    }
}

TEST_F(Logon_, ClosingOutsideTheScheduleIsRefused)
{
    DeuxAgents();
    TLecteurPrincipale& f = Fenetre();
    // The password "deux" picks the record that has FixeDroitQuitter(1), so the refusal below
    // comes from the schedule switched on next.
    Essais({{"agent", "deux"}});
    BasculeLogon(f);
    Droits().FicheUtilisateur.FixeGestionPlanning(1); // no allowed quarter hour
    EXPECT_FALSE(f.FormCloseQuery());
    EXPECT_EQ(boites.shown.back().numeroMessage, 165);
}

} // namespace
