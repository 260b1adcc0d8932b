// The viewer's recorder clients against the stand-in in its hostile kinds, on loopback: a
// transfer reply that never ends fails the transfer and leaves no file, a 10 MB control reply
// answers every query with nothing, and a minute file whose header points far past its body is
// fetched whole and paced without overflow.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "libs/recordings/fichier_minute.h"
#include "platform/clock.h"
#include "platform/fichier_octets.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/temp_folder.h"
#include "viewer/recordings/requetes_magneto.h"
#include "viewer/recordings/transfert_magneto.h"

namespace fs = std::filesystem;

namespace {

const JourCamera Jour{"D:\\ZR8\\CAM1", "14-12-2026"};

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
        ConnexionControle c(r);
        ASSERT_EQ(c.Ouvre("127.0.0.1", serveur->Port()), 0);
        EXPECT_EQ(AlarmesHeure(c, Jour, 10, 2), 0);
        const Drapeaux24 heures = Alarmes24Heures(c, Jour, 2);
        EXPECT_EQ(heures.enregistrement, Drapeaux24{}.enregistrement);
        EXPECT_EQ(heures.evenement, Drapeaux24{}.evenement);
        EXPECT_EQ(AlarmeMinute(c, Jour, 10, 5, 2, true), 0);
        EXPECT_EQ(DensiteMinute(c, Jour, 10, 5), 0);
        c.Ferme();
        // A listing takes the reply and ends at the recorder's silence (the usual one: a loaded
        // stand-in may take longer than a short one to start its reply).
        ASSERT_EQ(c.Ouvre("127.0.0.1", serveur->Port()), 0);
        FichierTransfert liste;
        EXPECT_EQ(AlarmesJournee(c, Jour, 2, "CAM1", liste), 0);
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
    const struct {
        const char* nom;
        std::function<int(FichierTransfert&)> demande;
    } cas[] = {
        {"day listing",
         [&](FichierTransfert& liste) {
             ConnexionControle c(r);
             EXPECT_EQ(c.Ouvre("127.0.0.1", serveur->Port()), 0);
             return AlarmesJournee(c, Jour, 2, "CAM1", liste);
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
    EXPECT_EQ(PositionSeconde(m, octets->size(), 30), 0u) << "the missing time covers second 30";
    EXPECT_LE(AvancementMinute(m, 1), 100u);
    EXPECT_LE(AvancementMinute(m, UINT32_MAX), 100u);
}

} // namespace
