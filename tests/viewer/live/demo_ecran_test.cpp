// The demo's shared display file names, in its 16 pane lines, the 16 demo cameras as
// the camera database keys them, with "auto-sél. depuis" ticked from 1 and the 16-pane mosaic.
#include <gtest/gtest.h>

#include <sstream>

#include "services/recorder/configuration_demo.h"
#include "support/temp_folder.h"
#include "viewer/panes/bdd/init_bdd.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/fichiers_demarrage.h"

namespace {

TEST(DemoEcran, TheSharedDisplayFileShowsTheSixteenDemoCameras)
{
    zr8::test::TempFolder racine;
    ASSERT_TRUE(EcritConfigurationDemo(racine.path(), {}));
    // The configuration must be written before this, and the folders set before InitBdd, which
    // reads the camera files through them.
    Visu().Dossiers = ConstruitDossiers(racine.path());
    Lecteur().ModeLive = 1;
    // Open access bypasses the user's rights, so all 16 active cameras enter the live table.
    Droits().AccesLibre = 1;
    InitBdd();
    ASSERT_EQ(NombreCameras, 16);
    // This file comes from the source tree while the database was built in the temporary folder,
    // so the test fails when one changes without the other.
    const std::string texte = zr8::test::readFile(std::filesystem::path(ZR8_SOURCE_DIR) / "demo/DONNEES/all_visu.ini");
    std::vector<std::string> lignes;
    std::istringstream flux(texte);
    for (std::string ligne; std::getline(flux, ligne);) {
        // getline removes only the LF, so the CR must still be there; it is cut before the line is
        // kept.
        ASSERT_TRUE(ligne.ends_with('\r')) << "CR LF lines";
        lignes.push_back(ligne.substr(0, ligne.size() - 1));
    }
    ASSERT_EQ(lignes.size(), 192u);
    EXPECT_EQ(lignes[0], "1") << "auto-sél. depuis";
    EXPECT_EQ(lignes[1], "1") << "from the first camera";
    EXPECT_EQ(lignes[8], "0") << "the 16-pane mosaic";
    for (int voie = 0; voie < 16; ++voie) {
        const std::string& ligne = lignes[static_cast<std::size_t>(9 + voie)];
        // The colon separates the site name from the camera key.
        const auto deuxPoints = ligne.find(':');
        ASSERT_NE(deuxPoints, std::string::npos) << ligne;
        const FicheCamera& camera = TableCameras[static_cast<std::size_t>(voie)];
        EXPECT_EQ(ligne.substr(0, deuxPoints), camera.NomSite) << voie;
        EXPECT_EQ(std::stoi(ligne.substr(deuxPoints + 1)), camera.CleCamera) << voie;
        EXPECT_EQ(std::string(camera.NomCamera), LibelleCameraDemo(voie));
    }
    // These states are global to the program and would carry over into the next test.
    Visu() = {};
    Droits() = DroitsVisu{};
    Lecteur().Reinitialise();
}

} // namespace
