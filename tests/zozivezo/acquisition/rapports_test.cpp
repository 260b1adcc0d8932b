// Fault reports and monitor notices, received by real UDP sockets on loopback; the journal
// lines in a data folder of the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objet_test.h"
#include "tests/support/fake_clock.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/rapports_defaut.h"
#include "libs/store/chargement/etat_chargement.h"
#include "libs/store/historique.h"

using namespace zr8::test;

namespace {

// A receiver on 127.0.0.1 at a port of its own.
struct Recepteur {
    zr8::UdpSocket socket;
    Recepteur()
    {
        socket.open();
        // Port 0 lets the system pick a free port, which the tests then read back with port().
        socket.bind("127.0.0.1", 0);
    }
    uint16_t port() const { return socket.localPort(); }
    // Every datagram already queued (loopback delivers during the send).
    std::vector<std::string> recus()
    {
        std::vector<std::string> textes;
        char octets[256];
        // Reading removes the datagrams, so each call returns only what came since the previous
        // one. The first receive without data ends the loop.
        for (long n; (n = socket.receive(octets, sizeof octets, 20)) > 0;)
            textes.emplace_back(octets, std::size_t(n));
        return textes;
    }
};

using Textes = std::vector<std::string>;

// The destinations and the journal folder are shared by the whole process. Their former values are
// saved while the fixture is built, before SetUp replaces them, and TearDown puts them back for
// the next test. The clock is declared before the object that installs it, since the latter refers
// to it.
class RapportsTest : public ::testing::Test {
protected:
    ProgrammeTest programme;
    FakeClock horloge;
    HorlogeInstallee installee{horloge};
    Recepteur alarmes;
    Recepteur moniteurs;
    DestinationsEvenements avant = Destinations();
    std::filesystem::path journalAvant = DossierHistorique();
    std::unique_ptr<TH_RecupVideo> o = CameraVoulue();

    void SetUp() override
    {
        FixeDestinations({moniteurs.port(), alarmes.port(), "127.0.0.1"});
        ChoisitDossierHistorique(programme.Dossier());
        o->ModeReglage = 0;
        // Moves the start back by the initial silent delay, so that reports go out from the first
        // call.
        o->HeureDemarrage = HeureSecondes() - DelaiPremierRapportS;
    }
    void TearDown() override
    {
        FixeDestinations(avant);
        ChoisitDossierHistorique(journalAvant);
    }
    Textes lignesJournal() const
    {
        Textes lignes;
        const std::string texte = readFile(programme.Dossier() / "historique.txt");
        // Cuts at each CRLF and drops text after the last one: "a\r\nb\r\n" gives "a" and "b".
        for (std::size_t debut = 0, fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
            lignes.push_back(texte.substr(debut, fin - debut));
        return lignes;
    }
};

TEST_F(RapportsTest, SettingsModeStaysSilentWhileOtherModesSendTheExactBytes)
{
    o->ModeReglage = 1;
    o->AlarmeExterieure = 1;
    o->AlarmeTcpFtp = 1;
    EnvoieEtat(o.get(), true);
    EXPECT_EQ(alarmes.recus(), Textes{});
    EXPECT_FALSE(std::filesystem::exists(programme.Dossier() / "historique.txt"));
    // The fault must not count as reported while silent, otherwise leaving the settings mode would
    // show no change and send nothing.
    EXPECT_EQ(o->DefautSignale, 0);

    o->ModeReglage = 0;
    EnvoieEtat(o.get(), false);
    // The object starts in fault, so three reports leave: the fault, then one for each of the two
    // alarms. Only the fault reaches the journal.
    EXPECT_EQ(alarmes.recus(), (Textes{"ALARME;DEF;7;OUI;", "ALARME;ALEXT;7;OUI;", "ALARME;ALEXT;7;OUI;"}));
    const Textes lignes = lignesJournal();
    ASSERT_EQ(lignes.size(), 1u);
    // The literal is split after \xA9 because the "f" and "a" that follow are hexadecimal digits
    // and would be read as part of the escape.
    EXPECT_NE(lignes[0].find(std::string("\tEtat Cam\xC3\xA9ra\tE\t\tC\tQuai\ten d\xC3\xA9" "faut (0,1,0)\t")), std::string::npos)
        << lignes[0];
}

TEST_F(RapportsTest, NothingIsReportedDuringTheFirstFiveSeconds)
{
    // Cancels the shift made in SetUp: the silent period starts now. The calls at 0 s and 4 s fall
    // inside it, even with a repeat asked, and the one at 5 s is past it.
    o->HeureDemarrage = HeureSecondes();
    o->EnDefaut = 1;
    EnvoieEtat(o.get(), true);
    horloge.advance(4000);
    o->EnDefaut = 0; // a fault that ends within the first seconds
    EnvoieEtat(o.get(), false);
    EXPECT_EQ(alarmes.recus(), Textes{});
    horloge.advance(1000);
    EnvoieEtat(o.get(), false);
    EXPECT_EQ(alarmes.recus(), Textes{});
    // The new fault goes out at exactly 5 s, so the earlier empty result came from the absence of
    // a fault and not from the delay.
    o->EnDefaut = 1;
    EnvoieEtat(o.get(), false);
    EXPECT_EQ(alarmes.recus(), Textes{"ALARME;DEF;7;OUI;"});
}

// The rows build on one another: each starts from the state the previous one left, so their order
// matters.
TEST_F(RapportsTest, ChangesAreReportedOnceAndARepeatAsked)
{
    struct Pas {
        const char* nom;
        std::function<void()> change;
        bool repeter;
        Textes attendus;
    };
    const std::vector<Pas> pas = {
        {"fault", [&] { o->EnDefaut = 1; }, false, {"ALARME;DEF;7;OUI;"}},
        {"still in fault", [] {}, false, {}},
        {"repeat asked", [] {}, true, {"ALARME;DEF;7;OUI;"}},
        {"repeat again", [] {}, true, {"ALARME;DEF;7;OUI;"}},
        {"back to normal", [&] { o->EnDefaut = 0; }, true, {"ALARME;DEF;7;NON;"}},
        {"repeat without fault", [] {}, true, {}},
        {"external alarm", [&] { o->AlarmeExterieure = 1; }, false, {"ALARME;ALEXT;7;OUI;"}},
        {"temperature alarm", [&] { o->AlarmeTemperature = 1; }, false, {"ALARME;ALEXT;7;OUI;"}},
        {"both at rest", [&] { o->AlarmeExterieure = 0; o->AlarmeTemperature = 0; }, false,
         {"ALARME;ALEXT;7;NON;", "ALARME;ALEXT;7;NON;"}},
        {"one-shot alarm", [&] { o->AlarmeTcpFtp = 1; }, false, {"ALARME;ALEXT;7;OUI;"}},
        {"one-shot cleared", [] {}, false, {}},
    };
    // Starts at rest, so that the first row is a real change.
    o->EnDefaut = 0;
    for (const Pas& p : pas) {
        SCOPED_TRACE(p.nom);
        p.change();
        EnvoieEtat(o.get(), p.repeter);
        EXPECT_EQ(alarmes.recus(), p.attendus);
    }
    // The send clears the one-shot alarm itself, and no "NON" is sent for it.
    EXPECT_EQ(o->AlarmeTcpFtp, 0);
    const Textes lignes = lignesJournal();
    // Four lines: the fault, its two repeats and the return to normal. The external, temperature
    // and one-shot alarms add none.
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_NE(lignes[3].find(std::string("\tretour \xC3\xA0 la normale\t")), std::string::npos) << lignes[3];
}

TEST_F(RapportsTest, UnreachableAlarmProgramLosesTheDatagramButKeepsTheState)
{
    FixeDestinations({moniteurs.port(), alarmes.port(), ""});
    EnvoieEtat(o.get(), false);
    // The state is updated even though the datagram could not leave; the report is not tried again
    // later.
    EXPECT_EQ(o->DefautSignale, 1);
    FixeDestinations({moniteurs.port(), 0, "127.0.0.1"});
    // Flips the fault so that the second call also has a change to report, this time towards port
    // 0.
    o->EnDefaut = o->DefautSignale ? 0 : 1;
    EnvoieEtat(o.get(), false);
    EXPECT_EQ(o->DefautSignale, o->EnDefaut);
    EXPECT_EQ(alarmes.recus(), Textes{});
}

TEST_F(RapportsTest, NoticesGoToEveryUsedMonitorSlotOncePerRequest)
{
    o->ModeReglage = 1; // notices do not depend on the mode
    // Two monitor slots in use, 3 and 40, point through their address index to entries 2 and 4.
    // Both entries are this machine, so each notice arrives twice.
    o->AdressesMoniteurs[2] = "127.0.0.1";
    o->AdressesMoniteurs[4] = "127.0.0.1";
    o->MoniteurLibre[3] = 0;
    o->IndexAdresseMoniteur[3] = 2;
    o->MoniteurLibre[40] = 0;
    o->IndexAdresseMoniteur[40] = 4;
    EnvoieNoticesClients(o.get());
    EXPECT_EQ(moniteurs.recus(), Textes{});

    NoticesClients().DemandeRechargementClients = 1;
    EnvoieNoticesClients(o.get());
    EXPECT_EQ(moniteurs.recus(), (Textes{"RELOAD;", "RELOAD;"}));
    // The test does not withdraw the reload request first, yet only DISPLAY is expected, and the
    // second call sends nothing more: a request is served once per object.
    NoticesClients().DemandeAffichageClients = 1;
    EnvoieNoticesClients(o.get());
    EnvoieNoticesClients(o.get());
    EXPECT_EQ(moniteurs.recus(), (Textes{"DISPLAY;", "DISPLAY;"}));
    NoticesClients().DemandeRechargementClients = 0;
    NoticesClients().DemandeAffichageClients = 0;

    // A slot whose address index is out of range ends the round.
    o->MoniteurLibre[1] = 0;
    // Slot 1 comes before 3 and 40, so stopping there leaves both valid slots without the notice.
    o->IndexAdresseMoniteur[1] = 50;
    EnvoieClients(o.get(), "RELOAD;");
    EXPECT_EQ(moniteurs.recus(), Textes{});
}

} // namespace
