// A camera renamed in the demo and the configuration sent, through the real programs: the viewer
// (started again by the demo's restart script after its push) and the recorder stand-in with its
// live clock, on loopback ports of the test's own. The settings program's save is the store's own
// (the label changed, the table sorted, the file written), its "Envoyer" the "Reload" datagram.
// The renamed camera keeps its stream and its pictures show its new name; the other panes keep
// their cameras.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "platform/folders.h"
#include "services/recorder/configuration_demo.h"
#include "support/ports_de_test.h"
#include "support/renommage_camera.h"
#include "tests/support/attente.h"
#include "tests/support/process/child_process.h"
#include "tests/support/process/enfants.h"
#include "tests/support/recorder/enregistreur_demo.h"
#include "support/datagramme_local.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using zr8::test::ChildProcess;
using zr8::test::EnvoieUdp;

// The push sends sixteen files with its pauses (about 12 s), then each viewer starts.
template <class Condition> bool AttendLongtemps(Condition condition) { return zr8::test::waitUntil(condition, 90000); }

// The demo's display file with the 4-pane mosaic (code 2) in place of the 16 panes: its panes
// remember the cameras 1 to 4 by their ids.
void QuatreVoies(const fs::path& fichier)
{
    std::vector<std::string> lignes;
    {
        std::ifstream entree(fichier, std::ios::binary);
        for (std::string ligne; std::getline(entree, ligne);)
            lignes.push_back(ligne);
    }
    ASSERT_GE(lignes.size(), 25u);
    lignes[8] = "2\r";
    std::ofstream sortie(fichier, std::ios::binary | std::ios::trunc);
    for (const std::string& ligne : lignes)
        sortie << ligne << '\n';
}

// The live ffmpeg sources of the stand-in that draw `texte`.
int SourcesDessinant(pid_t enregistreur, const std::string& texte)
{
    int n = 0;
    for (const auto& ffmpeg : zr8::test::enfantsNommes(enregistreur, "ffmpeg"))
        for (const std::string& argument : ffmpeg.arguments)
            n += argument.find("text='" + texte + " ") != std::string::npos;
    return n;
}

class RenommageDemo : public ::testing::Test {
protected:
    RenommageDemo()
        : racineEnv_("ZR8_ROOT", racine.path().string()),
          runtimeEnv_("ZR8_RUNTIME_DIR", (racine.path() / "run").string()),
          plateformeEnv_("QT_QPA_PLATFORM", "offscreen"), messagesEnv_("ZR8_MESSAGES", "console")
    {
        zr8::ensurePrivateFolder(racine.path() / "run");
    }

    zr8::test::TempFolder racine;

private:
    zr8::test::ScopedEnv racineEnv_, runtimeEnv_, plateformeEnv_, messagesEnv_;
};

TEST_F(RenommageDemo, ARenamedCameraKeepsItsStreamWithItsNewNameAndTheOtherPanesKeepTheirCameras)
{
    recorder_test::Enregistreur enregistreur("127.0.0.1", 0, racine.path() / "zr8_recorder.log", {"--live-clock"});
    ASSERT_TRUE(enregistreur.pret());
    const fs::path donnees = racine.path() / "DONNEES";
    fs::copy(fs::path(ZR8_SOURCE_DIR) / "demo", racine.path(), fs::copy_options::recursive);
    fs::copy_file(fs::path(ZR8_SOURCE_DIR) / "viewer/base/langues.csv", racine.path() / "langues.csv");
    ASSERT_TRUE(EcritConfigurationDemo(racine.path(), {}));
    ASSERT_TRUE(zr8::test::DonnePortsDeTest(donnees, enregistreur.port()));
    QuatreVoies(donnees / "all_visu.ini");
    const auto enregistreurs = LitEnregistrements<ParametresEnregistreur>(donnees / "enregistreurs_v1.dat");
    ASSERT_TRUE(enregistreurs && !enregistreurs->empty());
    const auto portConfiguration = uint16_t((*enregistreurs)[0].PortAlarmeConfiguration());

    ChildProcess relance(std::string(ZR8_SOURCE_DIR) + "/scripts/relance-visu",
                         {std::string(ZR8_TEST_BIN_DIR) + "/Visualisateur", "DIRECT"});
    // Whatever ends the test, no viewer outlives it.
    struct FinVisus {
        pid_t parent;
        ~FinVisus()
        {
            for (const auto& visu : zr8::test::enfantsNommes(parent, "Visualisateur"))
                ::kill(visu.pid, SIGKILL);
        }
    } finVisus{relance.pid()};
    const auto flux = [&enregistreur](const std::string& camera) {
        return enregistreur.compte("live stream of " + camera + "\n");
    };
    for (const char* camera : {"CAM1", "CAM2", "CAM3", "CAM4"})
        ASSERT_TRUE(AttendLongtemps([&] { return flux(camera) >= 1; })) << camera << "\n" << enregistreur.journal();
    ASSERT_TRUE(AttendLongtemps([&] { return !zr8::test::udpPortFree(portConfiguration); })) << "the viewer listens";
    const int avant[] = {flux("CAM1"), flux("CAM3"), flux("CAM4")};

    ASSERT_TRUE(zr8::test::RenommeCamera(donnees, "CAM2", "ENTREE2"));
    EnvoieUdp(portConfiguration, "Reload");
    ASSERT_TRUE(AttendLongtemps([&] { return enregistreur.compte("configuration reloaded: 16 cameras") == 1; }))
        << enregistreur.journal();
    EXPECT_EQ(enregistreur.compte("CAM2 is now ENTREE2"), 1);

    // The viewer started again asks for its panes' cameras: the renamed one by its new name.
    EXPECT_TRUE(AttendLongtemps([&] { return flux("ENTREE2") >= 1; })) << enregistreur.journal();
    int k = 0;
    for (const char* camera : {"CAM1", "CAM3", "CAM4"}) {
        const int n = avant[k++];
        EXPECT_TRUE(AttendLongtemps([&] { return flux(camera) > n; }))
            << camera << " in its pane again\n" << enregistreur.journal();
    }
    EXPECT_EQ(enregistreur.compte("(unknown camera)"), 0) << enregistreur.journal();
    EXPECT_TRUE(AttendLongtemps([&] { return SourcesDessinant(enregistreur.pid(), "ENTREE2") == 1; }))
        << "the pictures served to the pane show the new name";

    const auto visus = zr8::test::enfantsNommes(relance.pid(), "Visualisateur");
    ASSERT_EQ(visus.size(), 1u);
    ASSERT_EQ(::kill(visus[0].pid, SIGTERM), 0);
    EXPECT_EQ(relance.waitExit(20000), 0);
}

} // namespace
