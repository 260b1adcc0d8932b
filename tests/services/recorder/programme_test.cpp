// The recorder stand-in as a process on a root written by the demo configuration writer, with
// ffmpeg's media: it logs its port, "XNC;CAM1;" gives pictures ffprobe reads at the media's
// size, the commands sent appear in its log, and SIGTERM ends it.
#include <gtest/gtest.h>

#include <csignal>

#include "tests/support/recorder/media_test.h"
#include "platform/fichier_octets.h"
#include "tests/support/process/child_process.h"
#include "services/recorder/configuration_demo.h"
#include "support/attente.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using namespace recorder_test;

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
