// The configuration push over real loopback TCP to a listener that takes its connections one
// after the other: the sixteen files framed byte for byte in order, then the end message; the
// journal steps and errors of refused connections, a failed end message and a file that
// cannot be read; and the datagrams that order a push.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "platform/clock.h"
#include "platform/fichier_octets.h"
#include "support/fake_clock.h"
#include "support/loopback_port.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"
#include "viewer/base/langues.h"
#include "viewer/shell/etats/poussee_configuration.h"
#include "libs/store/historique.h"

namespace fs = std::filesystem;
using zr8::test::writeFile;

namespace {

// Accepts `nombre` connections one at a time and keeps what each sent up to its end; it stops
// listening as soon as it took the last one, so that the next connection is refused.
class RecepteurSequentiel {
public:
    explicit RecepteurSequentiel(int nombre)
    {
        fd_ = zr8::test::listenLoopback(&port_);
        fil_ = std::thread([this, nombre] {
            for (int i = 0; i < nombre; ++i) {
                const int client = ::accept(fd_, nullptr, nullptr);
                if (client < 0)
                    break;
                if (i == nombre - 1)
                    FermeEcoute();
                std::string recu;
                char tampon[65536];
                for (ssize_t n; (n = ::read(client, tampon, sizeof tampon)) > 0;)
                    recu.append(tampon, std::size_t(n));
                ::close(client);
                recus_.push_back(std::move(recu));
            }
        });
    }
    ~RecepteurSequentiel() { Termine(); }
    // Returns once no connection waits in the listener's queue: the ones made are taken.
    void VideFile()
    {
        for (int i = 0; i < 5000 && EnAttente(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Once the connections made are all taken, stops listening and waits for the reader.
    const std::vector<std::string>& Termine()
    {
        VideFile();
        {
            std::lock_guard verrou(mutex_);
            if (fd_ >= 0)
                ::shutdown(fd_, SHUT_RDWR);
        }
        if (fil_.joinable())
            fil_.join();
        FermeEcoute();
        return recus_;
    }
    uint16_t Port() const { return port_; }

private:
    void FermeEcoute()
    {
        std::lock_guard verrou(mutex_);
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    // A connection waits in the listener's queue.
    bool EnAttente()
    {
        std::lock_guard verrou(mutex_);
        pollfd p{fd_, POLLIN, 0};
        return fd_ >= 0 && ::poll(&p, 1, 0) > 0;
    }

    std::mutex mutex_;
    int fd_ = -1;
    uint16_t port_ = 0;
    std::thread fil_;
    std::vector<std::string> recus_;
};

// A clock that moves only when slept; each sleep first lets the receiver take the connection
// just made, so that the listener's end falls between two files as the test means it.
class HorlogeSynchro final : public zr8::Clock {
public:
    int64_t nowMs() override { return base_.nowMs(); }
    void sleepMs(int64_t ms) override
    {
        if (recepteur)
            recepteur->VideFile();
        base_.sleepMs(ms);
    }
    RecepteurSequentiel* recepteur = nullptr;

private:
    zr8::test::FakeClock base_;
};

struct Ligne {
    std::string action, objet;
    bool operator==(const Ligne&) const = default;
};

class PousseeTest : public ::testing::Test {
protected:
    PousseeTest()
    {
        fs::create_directories(donnees);
        ChoisitDossierHistorique(donnees);
        fs::copy_file(fs::path(ZR8_SOURCE_DIR) / "viewer/base/langues.csv", racine / "langues.csv");
        ChargeLangues(0, racine.path());
        std::mt19937 aleatoire(7);
        for (const char* nom : FichiersPousses) {
            std::string octets(std::size_t(aleatoire() % 3000), '\0');
            for (char& c : octets)
                c = char(aleatoire());
            contenus[nom] = octets;
        }
        contenus["cameras_v1.dat"] = std::string(200000, '\xC3') + std::string(5, '\0') + "fin"; // several writes
        contenus["feries_v1.dat"] = "";                                                          // 0 bytes
        contenus["utilisateurs_v1.dat"] = "gardien\0mot-de-passe-en-clair";
        contenus.erase("mesures_v1.dat");                                                        // missing
        for (const auto& [nom, octets] : contenus)
            writeFile(donnees / nom, octets);
        writeFile(donnees / "telecommandes_v1.dat", "never pushed");
        p.DossierDonnees = donnees;
        p.AdresseServeur = "127.0.0.1";
        p.Horloge = &horloge;
        p.Sablier = [this] { ++sabliers; };
        p.RemetCurseur = [this] { ++curseursRemis; };
    }
    ~PousseeTest() override { ChoisitDossierHistorique({}); }

    std::string Attendu(const std::string& nom) { return "TRF_BDD;" + nom + ";" + contenus[nom]; }
    std::string Journal() { return zr8::readFileBytes(donnees / "historique.txt").value_or(""); }
    // The push's journal lines: action and camera field of the lines of user "Tranfert".
    std::vector<Ligne> Lignes()
    {
        std::vector<Ligne> lignes;
        std::istringstream flux(Journal());
        for (std::string ligne; std::getline(flux, ligne);) {
            std::vector<std::string> champs;
            std::istringstream c(ligne);
            for (std::string champ; std::getline(c, champ, '\t');)
                champs.push_back(champ);
            if (champs.size() >= 6 && champs[3] == "Tranfert")
                lignes.push_back({champs[1], champs[5]});
        }
        return lignes;
    }
    std::vector<int> Boites() const
    {
        std::vector<int> n;
        for (const auto& b : boites.shown)
            n.push_back(b.numeroMessage);
        return n;
    }

    zr8::test::TempFolder racine;
    fs::path donnees = racine / "DONNEES";
    HorlogeSynchro horloge;
    zr8::test::ScriptedMessages boites;
    std::map<std::string, std::string> contenus;
    PousseeConfiguration p;
    ContenusPousses envoyes;
    int sabliers = 0, curseursRemis = 0;
};

TEST_F(PousseeTest, TheSixteenFilesGoInOrderByteForByteThenTheEndMessage)
{
    RecepteurSequentiel recepteur(17);
    p.PortServeur = recepteur.Port();
    const int64_t debut = horloge.nowMs();
    ASSERT_EQ(PousseConfiguration(p, envoyes), IssuePoussee::Envoyee);
    const auto& recus = recepteur.Termine();
    ASSERT_EQ(recus.size(), 17u);
    for (std::size_t i = 0; i < FichiersPousses.size(); ++i)
        EXPECT_TRUE(recus[i] == Attendu(FichiersPousses[i])) << FichiersPousses[i];
    EXPECT_EQ(recus[2], "TRF_BDD;feries_v1.dat;") << "a 0-byte file: its header alone";
    EXPECT_EQ(recus[8], "TRF_BDD;mesures_v1.dat;") << "a missing file: its header alone";
    EXPECT_EQ(recus[16], "FIN_TRF;RELOAD;");
    EXPECT_FALSE(fs::exists(donnees / "filemanager.txt"));
    EXPECT_EQ(Boites(), std::vector<int>{TexteTransfertTermine});
    EXPECT_TRUE(boites.shown[0].auPremierPlan) << "the settings program has the focus: the box comes in front";
    EXPECT_EQ(sabliers, 1);
    EXPECT_EQ(curseursRemis, 1);
    EXPECT_GE(horloge.nowMs() - debut, 16 * 500 + 500 + 2500) << "every wait went through the clock";

    const std::vector<Ligne> lignes = Lignes();
    ASSERT_EQ(lignes.size(), 16u * 5);
    for (std::size_t i = 0; i < lignes.size(); ++i)
        EXPECT_EQ(lignes[i], (Ligne{"Etape " + std::to_string(i % 5 + 1), FichiersPousses[i / 5]}));
    EXPECT_EQ(Journal().find("mot-de-passe"), std::string::npos) << "no file content in the journal";
}

// A push ordered again once the first ended sends only the files changed since they were sent,
// then the end message; with none changed, nothing at all and no box.
TEST_F(PousseeTest, APushOrderedAgainSendsOnlyTheFilesChangedSince)
{
    {
        RecepteurSequentiel recepteur(17);
        p.PortServeur = recepteur.Port();
        ASSERT_EQ(PousseConfiguration(p, envoyes), IssuePoussee::Envoyee);
        ASSERT_EQ(recepteur.Termine().size(), 17u);
    }
    RecepteurSequentiel recepteur(3);
    p.PortServeur = recepteur.Port();
    EXPECT_EQ(PousseConfiguration(p, envoyes), IssuePoussee::SansChangement);
    EXPECT_EQ(Boites(), std::vector<int>{TexteTransfertTermine});

    contenus["cameras_v1.dat"] = "CAM1 renamed";
    contenus["filemanager.txt"] = "new folder action";
    writeFile(donnees / "cameras_v1.dat", contenus["cameras_v1.dat"]);
    writeFile(donnees / "filemanager.txt", contenus["filemanager.txt"]);
    EXPECT_EQ(PousseConfiguration(p, envoyes), IssuePoussee::Envoyee);
    EXPECT_EQ(recepteur.Termine(),
              (std::vector<std::string>{Attendu("cameras_v1.dat"), Attendu("filemanager.txt"), "FIN_TRF;RELOAD;"}));
    EXPECT_FALSE(fs::exists(donnees / "filemanager.txt"));
    EXPECT_EQ(Boites(), (std::vector<int>{TexteTransfertTermine, TexteTransfertTermine}));
}

TEST_F(PousseeTest, ARefusedSeventhConnectionStopsThePushAtItsStep)
{
    RecepteurSequentiel recepteur(6);
    horloge.recepteur = &recepteur;
    p.PortServeur = recepteur.Port();
    EXPECT_EQ(PousseConfiguration(p, envoyes), IssuePoussee::Echec);
    EXPECT_EQ(recepteur.Termine().size(), 6u);
    const std::vector<Ligne> lignes = Lignes();
    ASSERT_EQ(lignes.size(), 6u * 5 + 4);
    const std::vector<Ligne> fin(lignes.end() - 4, lignes.end());
    EXPECT_EQ(fin, (std::vector<Ligne>{{"Etape 1", "caisses_v1.dat"},
                                       {"Etape 2", "caisses_v1.dat"},
                                       {"Etape 5", "caisses_v1.dat"},
                                       {"Erreur 7", ""}}));
    EXPECT_EQ(Boites(), std::vector<int>{TexteErreurTransfert});
    EXPECT_EQ(curseursRemis, 1);
    EXPECT_TRUE(fs::exists(donnees / "filemanager.txt"));
}

TEST_F(PousseeTest, AFailedEndMessageKeepsTheFileManagerList)
{
    RecepteurSequentiel recepteur(16);
    horloge.recepteur = &recepteur;
    p.PortServeur = recepteur.Port();
    EXPECT_EQ(PousseConfiguration(p, envoyes), IssuePoussee::Echec);
    EXPECT_EQ(recepteur.Termine().size(), 16u);
    ASSERT_FALSE(Lignes().empty());
    EXPECT_EQ(Lignes().back(), (Ligne{"Erreur 17", ""}));
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, "Erreur de communication");
    EXPECT_EQ(boites.shown[0].titre, "quelvoZR8");
    EXPECT_TRUE(fs::exists(donnees / "filemanager.txt"));
}

// A file that is there but cannot be read would otherwise reach the recorder as an empty file.
TEST_F(PousseeTest, AFileThatExistsButCannotBeReadFailsItsStep)
{
    fs::remove(donnees / "cameras_v1.dat");
    fs::create_directory(donnees / "cameras_v1.dat");
    RecepteurSequentiel recepteur(17);
    p.PortServeur = recepteur.Port();
    EXPECT_EQ(PousseConfiguration(p, envoyes), IssuePoussee::Echec);
    EXPECT_EQ(recepteur.Termine().size(), 1u) << "only the recorder file went";
    const std::vector<Ligne> lignes = Lignes();
    ASSERT_GE(lignes.size(), 3u);
    EXPECT_EQ(std::vector<Ligne>(lignes.end() - 3, lignes.end()),
              (std::vector<Ligne>{{"Etape 1", "cameras_v1.dat"}, {"Etape 5", "cameras_v1.dat"}, {"Erreur 2", ""}}));
    EXPECT_EQ(Boites(), std::vector<int>{TexteErreurTransfert});
}

TEST(OrdreRechargement, OnlyTheSixLettersInAnyCaseUpToANul)
{
    const std::string longue = std::string("RELOAD\0", 7) + std::string(400, 'x');
    const std::pair<std::string, bool> cas[] = {
        {"Reload", true},   {"reload", true},   {"RELOAD", true},     {std::string("RELOAD\0;", 8), true},
        {longue, true},     {"RELOAD;", false}, {"RELOAD ", false},   {"RELOA", false},
        {"", false},        {" RELOAD", false}, {"R\xC9LOAD", false}, {"RELOAD\r\n", false},
        {std::string(300, 'R') + "RELOAD", false}};
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(EstOrdreRechargement(texte), attendu) << texte;
}

} // namespace
