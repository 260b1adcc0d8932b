// The configuration push of a started client viewer against the recorder stand-in on loopback:
// the "Reload" datagram to the listener pushes the sixteen files, the stand-in keeps them byte
// for byte and logs the end message, and the viewer closes itself; the datagrams that do not
// order a push.
#include <gtest/gtest.h>

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <functional>

#include "fenetre_etats_test.h"
#include "platform/fichier_octets.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/loopback_port.h"
#include "viewer/shell/ecoute_configuration.h"

namespace fs = std::filesystem;

namespace {

class ReloadTest : public FenetreEtats {
protected:
    ReloadTest()
    {
        ParametresServeur p;
        p.donnees = racine / "recorder";
        p.reception = racine / "recorder" / "RECEPTION";
        serveur = std::make_unique<ServeurEnregistreur>(p, std::vector<CameraServie>{}, journal, systeme);
        serveur->Demarre();
        Enregistreur.FixeAdresseServeur("127.0.0.1");
        Enregistreur.FixePortRedistributionVideo(serveur->Port());
        Visu().PortConfiguration = zr8::test::freeLoopbackPort();
    }

    // Sends the datagram to the listener and lets it read it, without the event loop.
    bool Ordonne(const QByteArray& datagramme)
    {
        QUdpSocket emetteur;
        emetteur.writeDatagram(datagramme, QHostAddress::LocalHost, quint16(Visu().PortConfiguration));
        QUdpSocket& ecoute = fenetre->UDPConfig->Socket();
        for (int i = 0; i < 2000 && !ecoute.hasPendingDatagrams(); ++i)
            ecoute.waitForReadyRead(5);
        fenetre->UDPConfig->UDPConfigDataAvailable();
        const bool ordonne = fenetre->UDPConfig->TimerReload->isActive();
        fenetre->UDPConfig->TimerReload->stop();
        return ordonne;
    }
    std::string Journal() const { return zr8::readFileBytes(journalFichier).value_or(""); }

    zr8::SystemClock systeme;
    fs::path journalFichier = racine / "zr8_recorder.log";
    JournalEnregistreur journal{journalFichier};
    std::unique_ptr<ServeurEnregistreur> serveur;
};

TEST_F(ReloadTest, OnlyTheSixLettersOrderAPushAndNeverInMultiSiteMode)
{
    Demarre();
    ASSERT_NE(fenetre->UDPConfig, nullptr);
    EXPECT_TRUE(Ordonne("reload"));
    EXPECT_TRUE(Ordonne("RELOAD"));
    EXPECT_TRUE(Ordonne(QByteArray("Reload\0;", 8)));
    EXPECT_FALSE(Ordonne("RELOAD;"));
    EXPECT_FALSE(Ordonne("RELOAD "));
    Visu().Mots.ModeMultiSites = 1;
    EXPECT_FALSE(Ordonne("Reload"));
    EXPECT_EQ(Journal().find("push"), std::string::npos) << "nothing was sent";
}

TEST_F(ReloadTest, ReloadPushesTheSixteenFilesToTheStandInAndTheViewerCloses)
{
    const fs::path donnees = racine / "DONNEES";
    for (const char* nom : FichiersPousses)
        if (std::string_view(nom) != "mesures_v1.dat" && std::string_view(nom) != "enregistreurs_v1.dat")
            zr8::test::writeFile(donnees / nom, std::string("contenu de ") + nom + std::string(3, '\0'));
    TLecteurPrincipale& f = Demarre();
    ASSERT_NE(f.UDPConfig, nullptr);
    // The users file written above would make the deferred start open the log-on dialog, modally,
    // whenever its timer fires before the push has closed the window: this test is about the push.
    f.TimerInit->stop();
    std::map<std::string, std::string> attendus;
    for (const char* nom : FichiersPousses)
        attendus[nom] = zr8::readFileBytes(donnees / nom).value_or("");

    QUdpSocket emetteur;
    emetteur.writeDatagram("Reload", QHostAddress::LocalHost, quint16(Visu().PortConfiguration));
    ASSERT_TRUE(zr8::test::attend([&] { return FinApplication == 1; })) << "the viewer closed";
    EXPECT_EQ(Lecteur().FermetureSansQuestion, 1);
    EXPECT_EQ(Lecteur().FermetureApresPoussee, 1) << "the process ends with the status that restarts it";
    ASSERT_TRUE(zr8::test::attend([&] { return Journal().find("command FIN_TRF;RELOAD;") != std::string::npos; }));
    // The stand-in serves each connection on a thread of its own: its lines come in any order.
    for (const char* nom : FichiersPousses) {
        EXPECT_TRUE(zr8::test::attend([&] { return Journal().find(std::string("push ") + nom + " (") != std::string::npos; }))
            << nom << "\n" << Journal();
        const fs::path recu = racine / "recorder" / "RECEPTION" / nom;
        EXPECT_TRUE(zr8::readFileBytes(recu) == attendus[nom]) << nom;
    }
    EXPECT_FALSE(fs::exists(donnees / "filemanager.txt"));
    EXPECT_FALSE(fs::exists(racine / "recorder" / "RECEPTION" / "telecommandes_v1.dat"));
    EXPECT_EQ(Boites(), std::vector<int>{TexteTransfertTermine});
}

// The box of a push, as the screen's box runs: while it is open the event loop goes on, and the
// settings program's quit sends "Reload" once more after a send that renamed a camera.
class BoiteDuranteOrdre final : public zr8::MessageService {
public:
    int affiche(const zr8::DemandeMessage& d) override
    {
        boites.push_back(d.numeroMessage);
        if (++ouvertes > 1)
            imbriquees = true;
        if (boites.size() == 1 && pendantLaBoite)
            pendantLaBoite();
        --ouvertes;
        return zr8::ReponseOk;
    }
    std::function<void()> pendantLaBoite;
    std::vector<int> boites;
    int ouvertes = 0;
    bool imbriquees = false;
};

TEST_F(ReloadTest, AReloadWhileThePushsBoxIsOpenIsTakenIntoThatPushAndTheViewerClosesOnce)
{
    const fs::path cameras = racine / "DONNEES" / "cameras_v1.dat";
    zr8::test::writeFile(cameras, "CAM1");
    TLecteurPrincipale& f = Demarre();
    ASSERT_NE(f.UDPConfig, nullptr);
    f.TimerInit->stop();
    int fermetures = 0;
    f.UDPConfig->Fermeture = [&] { ++fermetures; };
    BoiteDuranteOrdre boites;
    bool ordonneDansLaBoite = true;
    boites.pendantLaBoite = [&] {
        zr8::test::writeFile(cameras, "ENTREE1");
        ordonneDansLaBoite = Ordonne("Reload");
    };
    zr8::setMessageService(&boites);
    ASSERT_TRUE(Ordonne("Reload"));
    f.UDPConfig->TimerReloadTimer();
    zr8::setMessageService(&messages);

    EXPECT_FALSE(ordonneDansLaBoite) << "no second push starts inside the first";
    EXPECT_FALSE(boites.imbriquees);
    EXPECT_EQ(boites.boites, (std::vector<int>{TexteTransfertTermine, TexteTransfertTermine}));
    EXPECT_EQ(fermetures, 1);
    // The second round sent the renamed cameras alone, then the end message. The stand-in serves
    // each connection on a thread of its own: its lines come in any order.
    const auto compte = [](const std::string& texte, const std::string& motif) {
        std::size_t n = 0;
        for (std::size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1))
            ++n;
        return n;
    };
    const std::size_t envois = FichiersPousses.size() + 1;
    EXPECT_TRUE(zr8::test::attend([&] {
        const std::string j = Journal();
        return compte(j, "push ") >= envois && compte(j, "command FIN_TRF;RELOAD;") >= 2;
    })) << Journal();
    EXPECT_EQ(compte(Journal(), "push "), envois) << Journal();
    EXPECT_EQ(compte(Journal(), "push cameras_v1.dat ("), 2u) << Journal();
    EXPECT_EQ(zr8::readFileBytes(racine / "recorder" / "RECEPTION" / "cameras_v1.dat"), "ENTREE1");
}

// The recorder cannot be reached: the push fails and says so in a box. The settings program's
// "Reload" that comes while that box is open is not lost: once the box is closed it starts a
// new push, which reaches the recorder now back, and the viewer closes once.
TEST_F(ReloadTest, AReloadWhileAFailedPushsErrorBoxIsOpenRunsAWholePushAfterTheBox)
{
    TLecteurPrincipale& f = Demarre();
    ASSERT_NE(f.UDPConfig, nullptr);
    f.TimerInit->stop();
    int fermetures = 0;
    f.UDPConfig->Fermeture = [&] { ++fermetures; };
    const int32_t portEnregistreur = Visu().PortServeur;
    Visu().PortServeur = zr8::test::freeLoopbackPort(); // nobody listens there
    BoiteDuranteOrdre boites;
    bool ordonneDansLaBoite = true;
    boites.pendantLaBoite = [&] {
        Visu().PortServeur = portEnregistreur;
        ordonneDansLaBoite = Ordonne("Reload");
    };
    zr8::setMessageService(&boites);
    ASSERT_TRUE(Ordonne("Reload"));
    f.UDPConfig->TimerReloadTimer();
    EXPECT_FALSE(ordonneDansLaBoite) << "no push starts inside the failed one";
    ASSERT_EQ(boites.boites, std::vector<int>{TexteErreurTransfert});
    EXPECT_EQ(fermetures, 0);
    ASSERT_TRUE(f.UDPConfig->TimerReload->isActive()) << "the order taken during the box waits for it";

    f.UDPConfig->TimerReload->stop();
    f.UDPConfig->TimerReloadTimer();
    zr8::setMessageService(&messages);
    EXPECT_EQ(boites.boites, (std::vector<int>{TexteErreurTransfert, TexteTransfertTermine}));
    EXPECT_EQ(fermetures, 1);
    EXPECT_TRUE(zr8::test::attend([&] { return Journal().find("command FIN_TRF;RELOAD;") != std::string::npos; }))
        << Journal();
}

} // namespace
