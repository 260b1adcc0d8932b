// The multicast probe thread against peers joined to its group on loopback, and the merges of
// the files the finders leave.
#include <gtest/gtest.h>

#include "tests/support/attente.h"
#include "tests/support/horloge_sautee.h"
#include "tests/support/temp_folder.h"
#include "libs/store/etat_programme.h"
#include "libs/store/verrous.h"
#include "zozivezo/window/decouverte/fichiers_trouves.h"
#include "zozivezo/window/decouverte/ligne_camera.h"
#include "zozivezo/window/decouverte/th_huatu.h"
#include "services/decouverte/repondeurs.h"

using namespace zr8::test;
using namespace zr8::repondeurs;

namespace {

// The thread's wait ends when the test jumps the clock past it, once the peers have answered:
// on a loaded machine an answer may take longer than any real wait.
class ThHuatu : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CreeSemaphores(); }
    void SetUp() override { zr8::setClock(&horloge); }
    void TearDown() override { zr8::setClock(nullptr); }
    ParametresHuatu Parametres() const
    {
        ParametresHuatu p;
        p.portSonde = 46010;
        p.portEcoute = 46011;
        p.interfaceMulticast = "127.0.0.1";
        p.attenteMs = 60000;
        p.fichier = dossier / "huatu.txt";
        return p;
    }
    // Runs the thread until `reponses` answers are sent, then moves the clock past its wait
    // (which starts once the probes are out) until it ends.
    void Execute(const ParametresHuatu& p, const Repondeurs* peers = nullptr, int reponses = 0)
    {
        TH_Huatu t(p);
        t.Start();
        EXPECT_TRUE(waitUntil([&] { return !peers || peers->reponses() >= reponses; }));
        ASSERT_TRUE(waitUntil([&] {
            horloge.saute(p.attenteMs);
            return t.Finished();
        }));
    }
    HorlogeSautee horloge;
    TempFolder dossier;
};

TEST_F(ThHuatu, DeuxCamerasDonnentDeuxLignes)
{
    const auto p = Parametres();
    Repondeurs peers(RepondeursHuatu(p, {"00:AA:BB:CC:DD:01", "00-AA-BB-CC-DD-02"}));
    ASSERT_TRUE(peers.prets());
    Execute(p, &peers, 2);
    const std::string attendu1 = LigneCameraTrouvee({"Huatu", "Huatu", "00-AA-BB-CC-DD-01", "127.0.0.20", 80}) + "\r\n";
    const std::string attendu2 = LigneCameraTrouvee({"Huatu", "Huatu", "00-AA-BB-CC-DD-02", "127.0.0.21", 80}) + "\r\n";
    const std::string contenu = readFile(p.fichier);
    EXPECT_EQ(contenu.size(), attendu1.size() * 2);
    EXPECT_NE(contenu.find(attendu1), std::string::npos) << contenu;
    EXPECT_NE(contenu.find(attendu2), std::string::npos) << contenu;
}

TEST_F(ThHuatu, UneReponseTropCourteOuAucuneNeDonneRien)
{
    const auto p = Parametres();
    {
        Repondeurs peers(RepondeursHuatu(p, {"00:AA:BB:CC:DD:01"}, TailleMinReponseHuatu - 1));
        ASSERT_TRUE(peers.prets());
        Execute(p, &peers, 1);
        EXPECT_EQ(peers.reponses(), 1);
    }
    Execute(p);
    EXPECT_FALSE(std::filesystem::exists(p.fichier));
}

TEST_F(ThHuatu, LArretDuProgrammeFinitLAttente)
{
    auto p = Parametres();
    p.attenteMs = 600000;
    ThreadsHuatu threads;
    threads.Lance(p);
    ASSERT_EQ(threads.Threads().size(), 1u);
    Etat().FlagFinApplication = 1;
    EXPECT_TRUE(threads.Threads()[0]->WaitFor(5000));
    Etat().FlagFinApplication = 0;
    threads.Lance(p); // the ended one is freed
    EXPECT_EQ(threads.Threads().size(), 1u);
    threads.Threads()[0]->Terminate();
}

TEST(LigneReponseHuatu, SeparateursForcesEtLongueurMinimale)
{
    const auto r = ReponseHuatu("00x11x22x33x44x55");
    EXPECT_EQ(LigneReponseHuatu(r.data(), r.size(), "10.0.0.4"),
              LigneCameraTrouvee({"Huatu", "Huatu", "00-11-22-33-44-55", "10.0.0.4", 80}) + "\r\n");
    EXPECT_EQ(LigneReponseHuatu(r.data(), 91, "10.0.0.4"), "");
    EXPECT_FALSE(EnvoieDatagramme("238.8.8", 1, r.data(), 1));
    EXPECT_FALSE(EnvoieDatagramme("nom.local", 1, r.data(), 1));
}

struct Liste {
    std::vector<std::string> lignes;
    ListeCible cible()
    {
        return {[this](const std::string& mac) { return CameraDejaListee(lignes, mac); },
                [this](const std::string& l) { lignes.push_back(l); }};
    }
};

TEST(FichiersTrouves, HuatuFusionneSansDoublonPuisEfface)
{
    TempFolder dossier;
    const std::string a = LigneCameraTrouvee({"Huatu", "Huatu", "00-AA-BB-CC-DD-01", "10.0.0.2", 80});
    const std::string b = LigneCameraTrouvee({"Huatu", "Huatu", "00-AA-BB-CC-DD-02", "10.0.0.3", 80});
    writeFile(dossier / "huatu.txt", a + "\r\n" + a + "\r\ncourte\r\n" + b + "\r\n");
    Liste liste;
    EXPECT_EQ(FusionneHuatu(dossier / "huatu.txt", liste.cible()), 2);
    EXPECT_EQ(liste.lignes, (std::vector<std::string>{a, b}));
    EXPECT_FALSE(std::filesystem::exists(dossier / "huatu.txt"));
    EXPECT_EQ(FusionneHuatu(dossier / "huatu.txt", liste.cible()), 0);
}

TEST(FichiersTrouves, TrovaluxFusionneEtGardeLeFichier)
{
    TempFolder dossier;
    const std::string u = LigneCameraTrouvee({"Uniview", "IPC2122", "48-EA-63-00-00-01", "10.0.0.8", 80});
    writeFile(dossier / "Trovalux.txt", u + "\r\n\r\nUniview\n" + u + "\n");
    Liste liste;
    // The short line has an empty MAC; once listed, a second one would be dropped.
    EXPECT_EQ(FusionneTrovalux(dossier / "Trovalux.txt", liste.cible()), 2);
    EXPECT_EQ(liste.lignes, (std::vector<std::string>{u, "Uniview"}));
    EXPECT_TRUE(std::filesystem::exists(dossier / "Trovalux.txt"));
    EXPECT_EQ(FusionneTrovalux(dossier / "absent.txt", liste.cible()), 0);
}

} // namespace
