// The recorder stand-in as a process on a root written by the demo configuration writer, with
// ffmpeg's media: it logs its port, "XNC;CAM1;" gives pictures ffprobe reads at the media's
// size, the commands sent appear in its log, and SIGTERM ends it. Recording, it follows the
// cameras a viewer pushes to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>

#include "tests/support/recorder/media_test.h"
#include "platform/fichier_octets.h"
#include "tests/support/process/child_process.h"
#include "services/recorder/configuration_demo.h"
#include "services/recorder/enregistrement_minutes.h"
#include "support/attente.h"
#include "support/renommage_camera.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using namespace recorder_test;

namespace {

// The files under `dossier` whose name ends with `fin`, sorted.
std::vector<fs::path> Fichiers(const fs::path& dossier, const std::string& fin)
{
    std::vector<fs::path> trouves;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dossier, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().string().ends_with(fin))
            trouves.push_back(it->path());
    std::sort(trouves.begin(), trouves.end());
    return trouves;
}

int64_t MurMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The port the started stand-in says it listens on; 0 when it did not say it.
uint16_t Ecoute(zr8::test::ChildProcess& enregistreur)
{
    const std::string ligne = enregistreur.readLine(10000).value_or("");
    const std::string annonce = "zr8_recorder listening on 127.0.0.1:";
    return ligne.starts_with(annonce) ? uint16_t(std::stoi(ligne.substr(annonce.size()))) : 0;
}

} // namespace

TEST(ProgrammeEnregistreur, ServesTheDemoRootAndLogsItsCommands)
{
    zr8::test::TempFolder racine;
    ASSERT_TRUE(EcritConfigurationDemo(racine.path(), {}));
    ASSERT_TRUE(FaitMedia(racine / "media", "CAM1", ".264"));
    zr8::test::ChildProcess enregistreur(std::string(ZR8_TEST_BIN_DIR) + "/zr8_recorder",
                                         {"--port=0", "--silent=CAM4", racine.path().string()});
    ASSERT_TRUE(enregistreur.started());
    const std::string ligne = enregistreur.readLine(10000).value_or("");
    const std::string annonce = "zr8_recorder listening on 127.0.0.1:";
    ASSERT_TRUE(ligne.starts_with(annonce)) << ligne;
    const auto port = uint16_t(std::stoi(ligne.substr(annonce.size())));
    const fs::path journal = racine / "zr8_recorder.log";
    EXPECT_NE(zr8::readFileBytes(journal).value_or("").find("listening on 127.0.0.1:" + std::to_string(port)),
              std::string::npos);

    Client flux;
    ASSERT_TRUE(flux.Connecte(port, "XNC;CAM1;"));
    EXPECT_TRUE(flux.Recoit(600));
    zr8::test::writeFile(racine / "recu.264", flux.recu);
    const std::string sonde = Sonde(racine / "recu.264", "h264");
    EXPECT_TRUE(sonde.starts_with(std::to_string(Largeur) + "," + std::to_string(Hauteur) + ",")) << sonde;

    // A camera of the configuration without media, and one made silent.
    for (const char* requete : {"XNC;CAM2;", "XNC;CAM4;"}) {
        Client c;
        ASSERT_TRUE(c.Connecte(port, requete));
        EXPECT_TRUE(c.Recoit(300));
        EXPECT_EQ(c.recu, "") << requete;
    }
    {
        Client commande;
        ASSERT_TRUE(commande.Connecte(port, "MVT;CAM1;"));
    }
    EXPECT_TRUE(zr8::test::waitUntil(
        [&] { return zr8::readFileBytes(journal).value_or("").find(" command MVT;CAM1;\n") != std::string::npos; }));
    EXPECT_NE(zr8::readFileBytes(journal).value_or("").find("CAM2: no media file, the camera is silent"),
              std::string::npos);

    ASSERT_TRUE(enregistreur.signal(SIGTERM));
    EXPECT_EQ(enregistreur.waitExit(5000), 0);
}

// Recording beside the live stream: a push that renames CAM1 and moves CAM4's storage root closes
// CAM4's open minute in its old folder and records it in the new one from then on; CAM1 goes on.
TEST(ProgrammeEnregistreur, RecordingFollowsThePushedCameras)
{
    zr8::test::TempFolder racine;
    ASSERT_TRUE(EcritConfigurationDemo(racine.path(), {}));
    for (const char* camera : {"CAM1", "CAM4"})
        ASSERT_TRUE(FaitMedia(racine / "media", camera, ".264"));
    const fs::path enregistrements = racine / "drives" / "c" / "zr8" / "enregistrements";
    zr8::test::ChildProcess enregistreur(std::string(ZR8_TEST_BIN_DIR) + "/zr8_recorder",
                                         {"--port=0", "--record", "--drives=" + (racine / "drives").string(),
                                          racine.path().string()});
    ASSERT_TRUE(enregistreur.started());
    const uint16_t port = Ecoute(enregistreur);
    ASSERT_NE(port, 0);
    ASSERT_TRUE(zr8::test::waitUntil([&] {
        return !Fichiers(enregistrements / "CAM1", ".part").empty() && !Fichiers(enregistrements / "CAM4", ".part").empty();
    }));
    // The wall-clock minute a few key pictures (one a second) back: a minute may still close then.
    const MinuteMur avant = MinuteDeMur(MurMs() - 5000);
    const std::vector<fs::path> cam1 = Fichiers(enregistrements / "CAM1", ".part");

    const fs::path recus = racine / "RECEPTION";
    fs::create_directories(recus);
    fs::copy_file(racine / "DONNEES" / "cameras_v1.dat", recus / "cameras_v1.dat");
    ASSERT_TRUE(zr8::test::RenommeCamera(recus, "CAM1", "PORTE"));
    VideTables();
    ASSERT_TRUE(ChargeParametresCameras(recus));
    for (int i = 0; i < Tables().NbCameras; ++i)
        if (Tables().ParametresCameras[std::size_t(i)].Libelle() == "CAM4")
            Tables().ParametresCameras[std::size_t(i)].FixeDossierStockage("c:\\zr8\\enregistrements\\AILLEURS");
    ASSERT_TRUE(SauveParametresCameras(recus));
    {
        Client commande;
        ASSERT_TRUE(commande.Connecte(port, "FIN_TRF;RELOAD;"));
    }
    const fs::path journal = racine / "zr8_recorder.log";
    ASSERT_TRUE(zr8::test::waitUntil(
        [&] { return zr8::readFileBytes(journal).value_or("").find("configuration reloaded") != std::string::npos; }));

    EXPECT_TRUE(zr8::test::waitUntil([&] { return !Fichiers(enregistrements / "AILLEURS", ".part").empty(); }));
    EXPECT_TRUE(zr8::test::waitUntil([&] { return Fichiers(enregistrements / "CAM4", ".part").empty(); }));
    EXPECT_FALSE(Fichiers(enregistrements / "CAM4", ".264").empty()) << "the open minute closed where it was";
    const MinuteMur apres = MinuteDeMur(MurMs());
    // Within one wall-clock minute, no minute closed but at the push: CAM4's one, not CAM1's.
    if (apres == avant) {
        EXPECT_EQ(Fichiers(enregistrements / "CAM4", ".264").size(), 1u);
        EXPECT_EQ(Fichiers(enregistrements / "CAM1", ".part"), cam1);
        EXPECT_TRUE(Fichiers(enregistrements / "CAM1", ".264").empty()) << "CAM1's minute was not closed";
    }
    ASSERT_TRUE(enregistreur.signal(SIGTERM));
    EXPECT_EQ(enregistreur.waitExit(5000), 0);
}
