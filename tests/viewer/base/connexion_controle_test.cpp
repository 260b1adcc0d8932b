// The control connection against a scripted recorder on loopback: opening twice, the queries'
// texts and the reading of their replies, a late reply that must not shift the series, the
// slow-link wait and its bound, listings ended by silence on an injected clock, the replies
// ended by the marker, and the summaries on connections of their own.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <thread>

#include "serveur_controle_scripte.h"
#include "support/attente.h"
#include "support/fake_clock.h"
#include "support/loopback_port.h"
#include "support/temp_folder.h"
#include "viewer/base/enregistreur/requetes_magneto.h"

namespace {

using zr8::test::HorlogeArmee;
using zr8::test::ReponseScriptee;
using zr8::test::ServeurControleScripte;

const JourCamera Jour{"c:\\rec\\CAM1", "14-12-2026"};
constexpr int H264 = 2;

class ConnexionControleTest : public ::testing::Test {
protected:
    // On the frozen clock a reply is waited until it comes, however long it takes.
    ReglagesControle reglages()
    {
        ReglagesControle r;
        r.horloge = &horloge;
        return r;
    }
    static ReponseScriptee texte(const std::string& t) { return {{t}}; }

    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv travail{"ZR8_RUNTIME_DIR", (dossier.path() / "run").string()};
    HorlogeArmee horloge;
};

TEST_F(ConnexionControleTest, ASecondOpenClosesTheFirstAndTheThirdOpensAgain)
{
    ServeurControleScripte serveur({texte("1")});
    ConnexionControle c(reglages());
    EXPECT_EQ(c.Ferme(), -1);
    EXPECT_EQ(c.Ouvre("127.0.0.1", serveur.port()), 0);
    EXPECT_EQ(c.Ouvre("127.0.0.1", serveur.port()), -1);
    EXPECT_FALSE(c.Ouverte());
    EXPECT_EQ(AlarmesHeure(c, Jour, 10, H264), 0); // no connection: nothing sent
    EXPECT_EQ(c.Ouvre("127.0.0.1", serveur.port()), 0);
    EXPECT_EQ(AlarmesHeure(c, Jour, 10, H264), 1);
    EXPECT_EQ(c.Ferme(), 0);
    EXPECT_EQ(c.Ferme(), -1);
    EXPECT_EQ(serveur.requetes().size(), 1u);

    // A failed open keeps its socket until closed; a host name is not an address.
    const uint16_t libre = zr8::test::freeLoopbackPort();
    EXPECT_EQ(c.Ouvre("127.0.0.1", libre), -1);
    EXPECT_TRUE(c.Ouverte());
    EXPECT_EQ(c.Ferme(), 0);
    EXPECT_EQ(c.Ouvre("localhost", serveur.port()), -1);
    EXPECT_EQ(c.Ferme(), 0);
}

TEST_F(ConnexionControleTest, QueriesAndTheReadingOfTheirReplies)
{
    const std::string heures23(23, '2');
    const std::string heures = "000000000011222000000001";
    const std::string minutes = std::string(30, '0') + "12" + std::string(28, '0');
    ServeurControleScripte serveur({texte("7"), texte("2"), texte("4"), texte("5"), texte("6"), texte("-1"),
                                    texte(heures23), texte(heures), texte(minutes), texte("99999999999"),
                                    texte("12abc"), texte("13"), texte(std::string("3\0" "9", 3))});
    ConnexionControle c(reglages());
    ASSERT_EQ(c.Ouvre("127.0.0.1", serveur.port()), 0);
    EXPECT_EQ(AlarmesHeure(c, Jour, 10, H264), 0); // "7" is outside 0..2
    EXPECT_EQ(AlarmesHeure(c, Jour, 10, H264), 2);
    EXPECT_EQ(AlarmeMinute(c, Jour, 10, 3, H264, true), 4); // plate, as the local answer gives
    EXPECT_EQ(AlarmeMinute(c, Jour, 10, 4, H264, true), 5);
    EXPECT_EQ(AlarmeMinute(c, Jour, 10, 5, H264, true), 0); // "6" is no state
    EXPECT_EQ(AlarmeMinute(c, Jour, 10, 5, H264, false), 0);
    const Drapeaux24 aucun = Alarmes24Heures(c, Jour, H264); // 23 characters mark nothing
    EXPECT_EQ(aucun.evenement, (std::array<bool, 24>{}));
    EXPECT_EQ(aucun.enregistrement, (std::array<bool, 24>{}));
    const Drapeaux24 h = Alarmes24Heures(c, Jour, H264);
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(h.enregistrement[i], i == 10 || i == 11 || i == 23) << i;
        EXPECT_EQ(h.evenement[i], i >= 12 && i <= 14) << i;
    }
    const Drapeaux60 m = AlarmesMinutes(c, Jour, 10, H264, false);
    for (std::size_t i = 0; i < 60; ++i) {
        EXPECT_EQ(m.enregistrement[i], i == 30) << i;
        EXPECT_EQ(m.evenement[i], i == 31) << i;
    }
    EXPECT_EQ(DensiteMinute(c, Jour, 10, 1), std::numeric_limits<int32_t>::max()); // saturating
    EXPECT_EQ(ComptageMinute(c, Jour, 10, 1), 12);
    EXPECT_EQ(PlaqueMinute(c, Jour, 10, 3, "AB").reponse, 13);
    EXPECT_EQ(VisageMinute(c, Jour, 10, 4, "").reponse, 3); // the reply is read up to its zero byte
    EXPECT_EQ(c.Reponse(), "3");
    EXPECT_EQ(c.Ferme(), 0);

    const std::vector<std::string> r = serveur.requetes();
    ASSERT_EQ(r.size(), 13u);
    EXPECT_EQ(r[0], "MAGNETO;AL_HEURE;c:\\rec\\CAM1;14-12-2026;10;2;");
    EXPECT_EQ(r[2], "MAGNETO;AL_MINUTE;c:\\rec\\CAM1;14-12-2026;10;3;2;1;");
    EXPECT_EQ(r[5], "MAGNETO;AL_MINUTE;c:\\rec\\CAM1;14-12-2026;10;5;2;0;");
    EXPECT_EQ(r[6], "MAGNETO;AL_24HEURE;c:\\rec\\CAM1;14-12-2026;2;");
    EXPECT_EQ(r[8], "MAGNETO;AL_60MINUTE;c:\\rec\\CAM1;14-12-2026;10;2;0;");
    EXPECT_EQ(r[9], "MAGNETO;DENS_MINUTE;c:\\rec\\CAM1;14-12-2026;10;1;");
    EXPECT_EQ(r[10], "MAGNETO;CDP_MINUTE;c:\\rec\\CAM1;14-12-2026;10;1;");
    EXPECT_EQ(r[11], "MAGNETO;PLQ_MINUTE;c:\\rec\\CAM1;14-12-2026;10;3;AB;");
    EXPECT_EQ(r[12], "MAGNETO;FACE_MINUTE;c:\\rec\\CAM1;14-12-2026;10;4;;");
}

TEST_F(ConnexionControleTest, ALateReplyAnswersZeroAndDoesNotShiftTheSeries)
{
    ServeurControleScripte serveur({{{"2"}, true}, texte("1"), texte("13")});
    ConnexionControle c(reglages());
    ASSERT_EQ(c.Ouvre("127.0.0.1", serveur.port()), 0);
    horloge.Arme(); // the held reply comes after the 2 s bound
    EXPECT_EQ(AlarmesHeure(c, Jour, 10, H264), 0);
    horloge.Desarme();
    serveur.Libere();
    ASSERT_TRUE(zr8::test::waitUntil([&] { return serveur.Envoyees() == 1; }));
    // The late "2" waits on the connection: it is dropped, each query gets its own reply.
    EXPECT_EQ(AlarmesHeure(c, Jour, 11, H264), 1);
    EXPECT_EQ(PlaqueMinute(c, Jour, 10, 3, "").reponse, 13);
    EXPECT_EQ(serveur.requetes().size(), 3u);
}

// A loaded recorder answers after 300 ms (real time): the hour flags are still read.
TEST_F(ConnexionControleTest, ASlowRecorderOnALanKeepsItsHourFlags)
{
    const std::string heures = "000000000011222000000001";
    ServeurControleScripte serveur({{{heures}, true}, {{"2"}, true}});
    ConnexionControle c(reglages());
    ASSERT_EQ(c.Ouvre("127.0.0.1", serveur.port()), 0);
    std::thread recorder([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        serveur.Libere();
    });
    const Drapeaux24 h = Alarmes24Heures(c, Jour, H264);
    recorder.join();
    EXPECT_TRUE(h.enregistrement[10] && h.evenement[12] && h.enregistrement[23]);
    EXPECT_EQ(AlarmesHeure(c, Jour, 10, H264), 2); // released already
}

TEST_F(ConnexionControleTest, SlowLinkWaitsForTheReplyWithinItsBound)
{
    ServeurControleScripte serveur({texte("2")});
    ReglagesControle r = reglages();
    r.liaisonLente = true;
    ConnexionControle c(r);
    ASSERT_EQ(c.Ouvre("127.0.0.1", serveur.port()), 0);
    EXPECT_EQ(AlarmesHeure(c, Jour, 10, H264), 2); // the clock does not move: no bound reached
    // No reply: once the clock moves the wait ends at its bound.
    horloge.Arme();
    EXPECT_EQ(c.DemandeControle("MAGNETO;AL_HEURE;r;d;1;2;"), -1);
}

TEST_F(ConnexionControleTest, ADayListingEndsWithTheRecordersSilence)
{
    const std::string lignes = "Le 14/12/2026 \xe0 10H01 : CAM1->Mouvement d\xe9tect\xe9\r\n";
    ServeurControleScripte serveur({{{lignes, lignes}}, {}}, [&] { horloge.Arme(); });
    ConnexionControle c(reglages());
    ASSERT_EQ(c.Ouvre("127.0.0.1", serveur.port()), 0);
    FichierTransfert liste;
    EXPECT_EQ(AlarmesJournee(c, Jour, H264, "CAM1", liste), 0);
    EXPECT_EQ(zr8::test::readFile(liste.Chemin()), lignes + lignes);
    EXPECT_TRUE(liste.Chemin().filename().string().starts_with("recap-"));
    FichierTransfert vide; // nothing comes: an empty listing, -1
    EXPECT_EQ(JourneePlaques(c, Jour, "CAM1", "AB", vide), -1);
    EXPECT_EQ(zr8::test::readFile(vide.Chemin()), "");
    const std::vector<std::string> r = serveur.requetes();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], "MAGNETO;AL_JOURNEE;c:\\rec\\CAM1;14-12-2026;2;CAM1;");
    EXPECT_EQ(r[1], "MAGNETO;PLQ_JOURNEE;c:\\rec\\CAM1;14-12-2026;CAM1;AB;");
}

TEST_F(ConnexionControleTest, MotionLinesEndWithTheMarkerWhichIsNotWritten)
{
    const std::string lignes = "12;1;5;\n40;2;7;\n";
    struct Cas {
        std::vector<std::string> morceaux;
        std::string fichier;
    } cas[] = {
        {{lignes, "##HORSLIMITE##"}, lignes},
        {{lignes + "##HORSLIMITE##"}, lignes},
        {{lignes + "##HORS", "LIMITE##"}, lignes},
        {{"##HORSLIMITE##"}, ""},
    };
    for (const Cas& k : cas) {
        ServeurControleScripte serveur({{k.morceaux}});
        ConnexionControle c(reglages());
        ASSERT_EQ(c.Ouvre("127.0.0.1", serveur.port()), 0);
        FichierTransfert liste;
        EXPECT_EQ(DemandeRecapCrd(c, "CAM1", "14-12-2026", 10, 5, liste), 0);
        EXPECT_EQ(zr8::test::readFile(liste.Chemin()), k.fichier);
        EXPECT_EQ(serveur.requetes().at(0), "MAGNETO;RECAP_CRD;CAM1;14-12-2026;10;5;");
    }
    // No reply within the silence: not answered; no connection: -1.
    ServeurControleScripte muet({}, {});
    ConnexionControle c(reglages());
    ASSERT_EQ(c.Ouvre("127.0.0.1", muet.port()), 0);
    horloge.Arme();
    FichierTransfert liste;
    EXPECT_EQ(DemandeRecapCrd(c, "CAM1", "14-12-2026", 10, 5, liste), 1);
    c.Ferme();
    EXPECT_EQ(DemandeRecapCrd(c, "CAM1", "14-12-2026", 10, 5, liste), -1);
}

TEST_F(ConnexionControleTest, SummariesComeOnConnectionsOfTheirOwn)
{
    const std::string bloc = "##!!##14-12-2026 10:05" + std::string("000100000041") + std::string(20, ' ');
    ServeurControleScripte serveur({{{bloc, bloc}}}, [&] { horloge.Arme(); });
    FichierTransfert liste;
    EXPECT_EQ(RecapCaisse(reglages(), {"127.0.0.1", int32_t(serveur.port())}, "CAM1", 46005, 46006, 3, liste), 0);
    EXPECT_EQ(zr8::test::readFile(liste.Chemin()), bloc + bloc);
    EXPECT_EQ(serveur.requetes().at(0), "MAGNETO;RECAP_CAISSE;CAM1;46005;46006;3;");
    FichierTransfert rien;
    EXPECT_EQ(RecapControleAcces(reglages(), {"127.0.0.1", int32_t(zr8::test::freeLoopbackPort())}, "CAM1", 1, 2, rien),
              -1);
}

} // namespace
