// The viewer's recorder clients against the stand-in in its hostile kinds, on loopback: a
// transfer reply that never ends fails the transfer and leaves no file, a 10 MB control reply
// answers every query with nothing, a trickled listing fails at its deadline, a recorder that
// fails is asked once per fill of the hour bar, and a minute file whose header points far past
// its body is fetched whole and paced without overflow.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "libs/recordings/fichier_minute.h"
#include "platform/clock.h"
#include "platform/fichier_octets.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/temp_folder.h"
#include "viewer/recordings/barre_heures.h"
#include "viewer/base/enregistreur/requetes_magneto.h"
#include "viewer/base/enregistreur/transfert_magneto.h"

namespace fs = std::filesystem;

namespace {

const JourCamera JourEnregistreurHostile{"D:\\ZR8\\CAM1", "14-12-2026"};

class EnregistreurHostile : public ::testing::Test {
protected:
    void Demarre(Hostilite h)
    {
        ParametresServeur p;
        p.disques = racine / "drives";
        p.donnees = racine / "DONNEES";
        p.hostile = h;
        serveur = std::make_unique<ServeurEnregistreur>(p, std::vector<CameraServie>{}, journal, zr8::clock());
        ASSERT_TRUE(serveur->Demarre());
    }
    DemandeTransfert Minute() const
    {
        DemandeTransfert d;
        d.chemin = "D:\\ZR8\\CAM1\\14-12-2026\\10\\14-12-2026-10-05.264";
        d.hote = "127.0.0.1";
        d.port = serveur->Port();
        return d;
    }

    // The lines of the stand-in's log that hold `texte`.
    int Compte(const std::string& texte) const
    {
        std::ifstream log(racine / "zr8_recorder.log");
        int n = 0;
        for (std::string ligne; std::getline(log, ligne);)
            n += ligne.find(texte) != std::string::npos;
        return n;
    }

    zr8::test::TempFolder racine;
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    JournalEnregistreur journal{racine / "zr8_recorder.log"};
    std::unique_ptr<ServeurEnregistreur> serveur;
};

TEST_F(EnregistreurHostile, AnEndlessTransferReplyFailsAtItsCapAndLeavesNoFile)
{
    Demarre(Hostilite::SansFin);
    FichierTransfert fichier;
    ReglagesTransfert r;
    r.tailleMax = 4 << 20;
    EXPECT_EQ(TransfertMagneto(Minute(), fichier, r), -1);
    EXPECT_TRUE(fichier.Chemin().empty());
    for (const auto& entree : fs::recursive_directory_iterator(racine / "run"))
        EXPECT_NE(entree.path().extension(), ".tmp") << "the capped reply's file is gone: " << entree.path();
}

TEST_F(EnregistreurHostile, AHugeControlReplyAnswersEveryQueryWithNothing)
{
    Demarre(Hostilite::ControleGeant);
    for (const bool lente : {false, true}) {
        SCOPED_TRACE(lente ? "slow link" : "LAN");
        ReglagesControle r;
        r.liaisonLente = lente;
        r.attenteLenteMs = 10;
        r.attenteLenteMaxMs = 2000;
        // The 10 MB listing below ends at the silence, whatever time a loaded machine takes to
        // send it.
        r.dureeMaxListeMs = 120000;
        ConnexionControle c(r);
        ASSERT_EQ(c.Ouvre("127.0.0.1", serveur->Port()), 0);
        EXPECT_EQ(AlarmesHeure(c, JourEnregistreurHostile, 10, 2), 0);
        const Drapeaux24 heures = Alarmes24Heures(c, JourEnregistreurHostile, 2);
        EXPECT_EQ(heures.enregistrement, Drapeaux24{}.enregistrement);
        EXPECT_EQ(heures.evenement, Drapeaux24{}.evenement);
        EXPECT_EQ(AlarmeMinute(c, JourEnregistreurHostile, 10, 5, 2, true), 0);
        EXPECT_EQ(DensiteMinute(c, JourEnregistreurHostile, 10, 5), 0);
        c.Ferme();
        // A listing takes the reply and ends at the recorder's silence (the usual one: a loaded
        // stand-in may take longer than a short one to start its reply).
        ASSERT_EQ(c.Ouvre("127.0.0.1", serveur->Port()), 0);
        FichierTransfert liste;
        EXPECT_EQ(AlarmesJournee(c, JourEnregistreurHostile, 2, "CAM1", liste), 0);
        EXPECT_EQ(fs::file_size(liste.Chemin()), 10u << 20);
        c.Ferme();
    }
}

// A listing longer than its cap fails at once and leaves no file, on each of the three ways a
// listing is read: a day's listing, a reply ended by its marker, a summary on its own connection.
TEST_F(EnregistreurHostile, AListingPastItsCapFailsAndLeavesNoFile)
{
    Demarre(Hostilite::ControleGeant);
    ReglagesControle r;
    r.tailleMaxListe = 4 << 20;
    // The cap ends the reading: a stand-in that a loaded machine stalls for the usual 2 s of
    // silence would end it first.
    r.silenceListeMs = r.silenceCaisseMs = r.dureeMaxListeMs;
    const struct {
        const char* nom;
        std::function<int(FichierTransfert&)> demande;
    } cas[] = {
        {"day listing",
         [&](FichierTransfert& liste) {
             ConnexionControle c(r);
             EXPECT_EQ(c.Ouvre("127.0.0.1", serveur->Port()), 0);
             return AlarmesJournee(c, JourEnregistreurHostile, 2, "CAM1", liste);
         }},
        {"reply ended by its marker",
         [&](FichierTransfert& liste) {
             ConnexionControle c(r);
             EXPECT_EQ(c.Ouvre("127.0.0.1", serveur->Port()), 0);
             return DemandeRecapCrd(c, "CAM1", "14-12-2026", 10, 5, liste);
         }},
        {"summary", [&](FichierTransfert& liste) {
             return RecapCaisse(r, {"127.0.0.1", serveur->Port()}, "CAM1", 46000, 46001, 1, liste);
         }}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        FichierTransfert liste;
        EXPECT_EQ(c.demande(liste), -1);
        EXPECT_TRUE(liste.Chemin().empty());
    }
    for (const auto& entree : fs::recursive_directory_iterator(racine / "run"))
        EXPECT_FALSE(entree.path().filename().string().starts_with("recap")) << "no listing file is left: " << entree.path();
}

// A recorder that trickles its listing one byte a second is never silent: the listing fails at
// its deadline and leaves no file, on each of the ways a listing is read on the control
// connection, and the connection counts as failed.
TEST_F(EnregistreurHostile, ATrickledListingFailsAtItsDeadlineAndLeavesNoFile)
{
    Demarre(Hostilite::Goutte);
    ReglagesControle r;
    r.dureeMaxListeMs = 1200; // below the 2 s of silence that would end it otherwise
    const struct {
        const char* nom;
        std::function<int(ConnexionControle&, FichierTransfert&)> demande;
    } cas[] = {{"day listing", [](ConnexionControle& c, FichierTransfert& liste) {
                    return AlarmesJournee(c, JourEnregistreurHostile, 2, "CAM1", liste);
                }},
               {"reply ended by its marker", [](ConnexionControle& c, FichierTransfert& liste) {
                    return DemandeRecapCrd(c, "CAM1", "14-12-2026", 10, 5, liste);
                }}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        ConnexionControle c(r);
        ASSERT_EQ(c.Ouvre("127.0.0.1", serveur->Port()), 0);
        FichierTransfert liste;
        EXPECT_EQ(k.demande(c, liste), -1);
        EXPECT_TRUE(liste.Chemin().empty());
        EXPECT_TRUE(c.EnEchec());
    }
}

// In one fill of the hour bar or the minute markers a recorder that failed (a trickled, a 10 MB
// or a closed reply) is asked nothing more, whichever of its cameras comes next; the next fill
// asks it again. The stand-in logs each connection's first query, so its log counts the
// connections, and the first query's connection is the only one a fill opens.
TEST_F(EnregistreurHostile, AFailingRecorderIsAskedOncePerFillOfTheBar)
{
    for (const Hostilite h : {Hostilite::Goutte, Hostilite::ControleGeant, Hostilite::Fermeture}) {
        SCOPED_TRACE(std::string(NomHostilite(h)));
        Demarre(h);
        const CameraJournee camera{"127.0.0.1", serveur->Port(), "D:\\ZR8\\CAM1", 2};
        const std::vector<CameraJournee> cameras{camera, camera, camera};
        const std::string heures = "answer to MAGNETO;AL_HEURE;", minutes = "answer to MAGNETO;AL_MINUTE;";
        const int avantHeures = Compte(heures), avantMinutes = Compte(minutes);
        CachesJournee caches;
        for (int remplissage = 1; remplissage <= 2; ++remplissage) {
            const auto barre = RemplitHeures(cameras, JourEnregistreurHostile.date, {}, caches);
            ASSERT_TRUE(barre);
            EXPECT_EQ(barre->enregistrement, Drapeaux24{}.enregistrement);
            EXPECT_EQ(barre->evenement, Drapeaux24{}.evenement);
            const auto marqueurs = RemplitMinutes(cameras, JourEnregistreurHostile.date, 10, {}, caches, [](int) { return false; });
            ASSERT_TRUE(marqueurs);
            EXPECT_EQ(marqueurs->enregistrement, Drapeaux60{}.enregistrement);
            EXPECT_EQ(Compte(heures) - avantHeures, remplissage);
            EXPECT_EQ(Compte(minutes) - avantMinutes, remplissage);
        }
        serveur.reset();
    }
}

TEST_F(EnregistreurHostile, AMinuteWhoseHeaderPointsPastItsBodyIsFetchedAndPacedWithinBounds)
{
    Demarre(Hostilite::Longueurs);
    FichierTransfert fichier;
    ASSERT_EQ(TransfertMagneto(Minute(), fichier), 0);
    const auto octets = zr8::readFileBytes(fichier.Chemin());
    ASSERT_TRUE(octets);
    const auto entete = LitEnteteMinute(*octets);
    ASSERT_TRUE(entete);
    MinuteLecture m = MinutePleine(*entete);
    EXPECT_EQ(m.Duree, DureeMinuteMs);
    EXPECT_EQ(m.NbImg, UINT32_MAX);
    EXPECT_EQ(PositionSeconde(m, octets->size(), 30), 0u) << "a recorded part under a second is read from its start";
    EXPECT_LE(AvancementMinute(m, 1), 100u);
    EXPECT_LE(AvancementMinute(m, UINT32_MAX), 100u);
}

} // namespace
