// The live thread set of the mode switch against a recorder played by the test: the maintenance
// counters the pane threads keep, and a recording start marked only once its word was sent.
#include <gtest/gtest.h>

#include <algorithm>

#include "serveur_flux_scripte.h"
#include "support/attente.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "transport_fixture.h"
#include "libs/store/historique.h"
#include "viewer/live/commandes_enregistreur.h"
#include "viewer/panes/etat_live.h"
#include "viewer/shell/bascule_threads.h"
#include "viewer/shell/annexes/fichiers_annexes.h"

namespace live_test {
namespace {

using zr8::test::waitUntil;

class JeuLive : public TransportTest {
protected:
    JeuLive()
    {
        std::filesystem::create_directories(dossier / "DONNEES");
        ChoisitDossierHistorique(dossier / "DONNEES");
        Visu().PortServeur = serveur.port();
        Camera(0, "CAM1", "127.0.0.1", 0, 0);
    }
    ~JeuLive() override { FenetrePrete = 0; }
    bool Commande(const std::string& texte) const
    {
        const auto c = serveur.commandes();
        return std::count(c.begin(), c.end(), texte) > 0;
    }
    static void DemarreEnregistrement()
    {
        Voie(0, [](FicheVoie& v) { DemandeEnregistrement(v, true); });
    }
    static uint8_t Marque() { return Lit(0, [](FicheVoie& v) { return v.EnregistrementLance; }); }
    std::string Journal() const { return zr8::test::readFile(dossier / "DONNEES" / "historique.txt"); }
    // An MPEG-4 stream of 30 pictures; the live set started and its stream asked for. Empty when
    // either failed.
    std::string MireLive()
    {
        zr8::test::TempFolder d;
        const auto flux = d.path() / "a.m4v";
        if (!codec_test::EncodeMire(flux, 160, 96, 30, {"-c:v", "mpeg4", "-g", "10"}, "m4v"))
            return {};
        const codec_test::Octets octets = codec_test::Lit(flux);
        FenetrePrete = 1;
        jeux.BasculeThreads(true, {});
        if (!waitUntil([&] { return serveur.nombreFlux() == 1; }, 10000))
            return {};
        return std::string(octets.begin(), octets.end());
    }

    ServeurFluxScripte serveur;
    JeuxThreads jeux;
};

TEST_F(JeuLive, TheMaintenanceLineShowsWhatThePaneThreadsCounted)
{
    const std::string octets = MireLive();
    ASSERT_FALSE(octets.empty());
    // The camera streams on, a burst every 250 ms, until its pictures are decoded.
    int tours = 0;
    ASSERT_TRUE(waitUntil([&] {
        if (tours++ % 50 == 0)
            serveur.envoie(octets);
        const EtatThreadsVoie e = EtatThreadsEnregistre(0);
        return e.Compteurs[0] > 0 && e.Compteurs[1] > 0;
    }, 15000)) << LignesMaintenance(EtatThreadsEnregistre)[0];
    const EtatThreadsVoie e = EtatThreadsEnregistre(0);
    const std::string ligne = LignesMaintenance(EtatThreadsEnregistre)[0];
    EXPECT_NE(ligne.find(std::to_string(e.Compteurs[0])), std::string::npos) << ligne;
    EXPECT_EQ(EtatThreadsEnregistre(1).Compteurs[0], 0) << "pane 1 has no camera";
}

// The columns of the live set (transport, decode, their counters, sound transport) and of the
// playback set (playback step) of every pane's maintenance line.
struct ColonnesJeux {
    bool live = false, magneto = false;
};
ColonnesJeux Colonnes()
{
    ColonnesJeux c;
    for (int voie = 0; voie < 16; ++voie) {
        const EtatThreadsVoie e = EtatThreadsEnregistre(voie);
        c.live |= e.Etapes[0] || e.Etapes[1] || e.Compteurs[0] || e.Compteurs[1] || e.Compteurs[2];
        c.magneto |= e.Etapes[3] != 0;
    }
    return c;
}

TEST_F(JeuLive, TheMaintenanceLinesShowZeroForTheThreadsOfTheSetThatWasDeleted)
{
    const std::string octets = MireLive();
    ASSERT_FALSE(octets.empty());
    serveur.envoie(octets);
    ASSERT_TRUE(waitUntil([] { return EtatThreadsEnregistre(0).Compteurs[0] > 0; }, 15000));
    EXPECT_FALSE(Colonnes().magneto);

    jeux.BasculeThreads(false, {});
    const auto lignesMagneto = LignesMaintenance(EtatThreadsEnregistre);
    EXPECT_FALSE(Colonnes().live) << lignesMagneto[0];
    EXPECT_TRUE(Colonnes().magneto) << lignesMagneto[0];
    EXPECT_TRUE(lignesMagneto[5].starts_with("06     00        00     00")) << lignesMagneto[5];

    // Back to live: the playback column is cleared and the new transport thread counts from 0.
    jeux.BasculeThreads(true, {});
    EXPECT_FALSE(Colonnes().magneto) << LignesMaintenance(EtatThreadsEnregistre)[0];
    ASSERT_TRUE(waitUntil([&] { return serveur.nombreFlux() == 2; }, 10000));
    EXPECT_EQ(EtatThreadsEnregistre(0).Compteurs[0], 0) << "nothing sent on the new connection yet";
    EXPECT_EQ(EtatThreadsEnregistre(0).Compteurs[1], 0);
}

TEST_F(JeuLive, ARecordingStartIsMarkedOnceSentAndAWordThatCannotLeaveClearsIt)
{
    jeux.BasculeThreads(true, {});
    ASSERT_TRUE(waitUntil([&] { return serveur.nombreFlux() == 1; }, 10000));
    DemarreEnregistrement();
    EXPECT_EQ(Marque(), 0) << "not before the word is sent";
    ASSERT_TRUE(waitUntil([&] { return Commande("ENR;CAM1;OUI;"); }, 10000));
    EXPECT_TRUE(waitUntil([] { return Marque() == 1; }));
    EXPECT_EQ(Journal().find("Non transmise"), std::string::npos);

    // The recorder stops taking connections while the stream goes on: the word is lost.
    serveur.refuseConnexions();
    DemarreEnregistrement();
    ASSERT_TRUE(waitUntil([] { return Lit(0, [](FicheVoie& v) { return v.DemandeEnregistrementOui; }) == 0; }, 10000));
    EXPECT_TRUE(waitUntil([] { return Marque() == 0; }));
    EXPECT_TRUE(waitUntil([&] { return Journal().find("Non transmise") != std::string::npos; }));
    const std::string journal = Journal();
    EXPECT_NE(journal.find("Commande d'enregistrement"), std::string::npos) << journal;
    EXPECT_NE(journal.find("CAM1"), std::string::npos) << journal;
}

} // namespace
} // namespace live_test
