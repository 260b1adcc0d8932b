// The stand-in's side of the configuration push and of the journal button, on loopback: pushed
// files kept byte for byte in their own folder, names that would leave it refused, the end
// message logged (the configuration taken once the files still coming are whole), and the
// recorder's journal served to the viewer's request client.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>

#include "platform/clock.h"
#include "platform/fichier_octets.h"
#include "platform/tcp_client.h"
#include "platform/tcp_io.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/attente.h"
#include "support/temp_folder.h"
#include "viewer/base/enregistreur/transfert_magneto.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh root and a running server, sends messages through Envoie and waits on the
// log through Journalise before it looks at the folders. The order of the fields matters: the
// environment, the log path and the journal are built from racine, and serveur, declared last, is
// destroyed before the journal and the folder it was given.
class ReceptionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(racine / "DONNEES");
        zr8::test::writeFile(racine / "DONNEES" / "cameras_v1.dat", "the stand-in's own cameras");
        ParametresServeur p;
        p.donnees = racine / "DONNEES";
        // Not created here, so a test can tell from its absence that no pushed file was stored.
        p.reception = racine / "RECEPTION";
        p.disques = racine / "drives";
        serveur = std::make_unique<ServeurEnregistreur>(p, std::vector<CameraServie>{}, journal, zr8::clock());
        ASSERT_TRUE(serveur->Demarre());
    }
    bool Envoie(const std::string& octets)
    {
        return zr8::sendNotice("127.0.0.1", serveur->Port(), octets, 2000, 0, zr8::clock());
    }
    // Counts the text over the whole log from its start, so a caller waiting for one more
    // occurrence must raise fois. More occurrences than asked also pass, and part of a line is
    // enough to match.
    bool Journalise(const std::string& ligne, std::size_t fois = 1)
    {
        return zr8::test::waitUntil([&] {
            const std::string j = zr8::readFileBytes(journalFichier).value_or("");
            std::size_t n = 0;
            for (auto i = j.find(ligne); i != std::string::npos; i = j.find(ligne, i + 1))
                ++n;
            return n >= fois;
        });
    }

    zr8::test::TempFolder racine;
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    fs::path journalFichier = racine / "zr8_recorder.log";
    JournalEnregistreur journal{journalFichier};
    std::unique_ptr<ServeurEnregistreur> serveur;
};

TEST_F(ReceptionTest, PushedFilesAreKeptByteForByteApartFromTheConfiguration)
{
    std::string octets(300000, '\0');
    // The content holds bytes a text parser could trip on: NUL at index 0, and ';' at index 45 (45
    // * 7 = 315, 315 - 256 = 59). i * 7 alone would repeat every 256 bytes; i / 251 shifts the
    // pattern, so a lost or doubled block shows.
    for (std::size_t i = 0; i < octets.size(); ++i)
        octets[i] = char(i * 7 + i / 251);
    ASSERT_TRUE(Envoie("TRF_BDD;cameras_v1.dat;" + octets));
    ASSERT_TRUE(Journalise("push cameras_v1.dat (300000 bytes)"));
    EXPECT_TRUE(zr8::readFileBytes(racine / "RECEPTION" / "cameras_v1.dat") == octets);
    EXPECT_EQ(zr8::test::readFile(racine / "DONNEES" / "cameras_v1.dat"), "the stand-in's own cameras");

    // Nothing follows the name: an empty file must still be created, and the optional compared
    // below tells it from a missing one.
    ASSERT_TRUE(Envoie("TRF_BDD;feries_v1.dat;"));
    ASSERT_TRUE(Journalise("push feries_v1.dat (0 bytes)"));
    EXPECT_EQ(zr8::readFileBytes(racine / "RECEPTION" / "feries_v1.dat"), std::optional<std::string>(""));

    ASSERT_TRUE(Envoie("FIN_TRF;RELOAD;"));
    EXPECT_TRUE(Journalise("command FIN_TRF;RELOAD;"));
}

TEST_F(ReceptionTest, NamesThatAreNoPlainFileNameAreRefused)
{
    const std::string noms[] = {"../evade.dat", "..\\evade.dat", "sous/evade.dat", "..", "", "c:evade.dat",
                                std::string("a\x01", 2), std::string(51, 'n')};
    // One more refusal is expected after each name; without the growing count, the first refusal
    // in the log would satisfy every later check.
    std::size_t refus = 0;
    for (const std::string& nom : noms) {
        ASSERT_TRUE(Envoie("TRF_BDD;" + nom + ";contenu")) << nom;
        EXPECT_TRUE(Journalise("push refused", ++refus)) << nom;
    }
    EXPECT_FALSE(fs::exists(racine / "evade.dat"));
    EXPECT_FALSE(fs::exists(racine / "RECEPTION")) << "nothing was kept";
}

TEST_F(ReceptionTest, TheJournalIsServedWhateverTheCaseOfItsPath)
{
    // Written after the server started, so the journal has to be read at the time of the request.
    zr8::test::writeFile(racine / "DONNEES" / "historique.txt", "14/12/2026 10:00:00\tDemarrage\tV\t\t\t\t\r\n");
    for (const char* chemin : {".\\DONNEES\\historique.txt", ".\\donnees\\HISTORIQUE.TXT"}) {
        FichierTransfert fichier;
        ASSERT_EQ(TransfertMagneto({chemin, TransfertLongueur, 0, "127.0.0.1", serveur->Port()}, fichier), 0) << chemin;
        EXPECT_EQ(zr8::readFileBytes(fichier.Chemin()), zr8::readFileBytes(racine / "DONNEES" / "historique.txt"));
    }
}

} // namespace

namespace {

// The end message that comes while a pushed file is still being sent (a starved sender): the
// stand-in takes the configuration once that file is whole, not the half of it, nor nothing.
TEST(ReceptionFin, TheEndWaitsForTheFileStillBeingPushed)
{
    zr8::test::TempFolder racine;
    JournalEnregistreur journal{racine / "zr8_recorder.log"};
    std::atomic<bool> pris{false};
    std::string lu;
    ParametresServeur p;
    p.reception = racine / "RECEPTION";
    p.recharge = [&](const std::vector<CameraServie>&) -> std::optional<std::vector<CameraServie>> {
        // lu is filled before pris is set, so the test may read lu once it has seen pris true.
        // "(none)" tells a missing file from an empty one.
        lu = zr8::readFileBytes(racine / "RECEPTION" / "filemanager.txt").value_or("(none)");
        pris = true;
        return std::nullopt;
    };
    ServeurEnregistreur serveur(p, {}, journal, zr8::clock());
    ASSERT_TRUE(serveur.Demarre());
    zr8::TcpClient poussee;
    ASSERT_TRUE(poussee.connect("127.0.0.1", serveur.Port(), 2000));
    const std::string debut = "TRF_BDD;filemanager.txt;RenameDir\tc:\\a\\CAM1\t";
    // Sent on a raw socket that stays open, so the file is left half pushed. MSG_NOSIGNAL turns a
    // closed peer into an error instead of a SIGPIPE that would end the test program.
    ASSERT_EQ(::send(poussee.fd(), debut.data(), debut.size(), MSG_NOSIGNAL), ssize_t(debut.size()));
    ASSERT_TRUE(zr8::sendNotice("127.0.0.1", serveur.Port(), "FIN_TRF;RELOAD;", 2000, 0, zr8::clock()));
    // Without this wait, the check that nothing was taken could pass just because the end message
    // had not arrived.
    ASSERT_TRUE(zr8::test::waitUntil([&] {
        return zr8::readFileBytes(racine / "zr8_recorder.log").value_or("").find("command FIN_TRF") != std::string::npos;
    }));
    zr8::clock().sleepMs(200);
    EXPECT_FALSE(pris.load()) << "taken before the file was whole";
    const std::string fin = "c:\\a\\ENTREE1\r\n";
    ASSERT_EQ(::send(poussee.fd(), fin.data(), fin.size(), MSG_NOSIGNAL), ssize_t(fin.size()));
    // The push carries no length, so closing the connection is what marks the file as whole.
    poussee.close();
    ASSERT_TRUE(zr8::test::waitUntil([&] { return pris.load(); }));
    EXPECT_EQ(lu, "RenameDir\tc:\\a\\CAM1\tc:\\a\\ENTREE1\r\n");
}

} // namespace
