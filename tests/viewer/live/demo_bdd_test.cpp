// The camera database on the demo configuration (the recorder stand-in's files) and on a
// multi-site variant of it with two site folders; the tree filled from the build.
#include <QTreeWidget>

#include "bdd_fixture.h"
#include "services/recorder/configuration_demo.h"
#include "support/gui_app.h"
#include "support/renommage_camera.h"
#include "viewer/live/arbre_cameras.h"
#include "viewer/panes/bdd/init_bdd.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/fichiers_demarrage.h"

using namespace zr8::test;
namespace fs = std::filesystem;

namespace {

class DemoBdd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EcritConfigurationDemo(racine.path(), {}));
        const std::string enregistreur = readFile(racine.path() / "DONNEES" / "enregistreurs_v1.dat");
        port = LitEntier(enregistreur, 2747);
        Visu().Dossiers = ConstruitDossiers(racine.path());
        Visu().Mots.ModeMultiSites = 0;
        Visu().Sites = {};
        Lecteur().ModeLive = 1;
        Droits().AccesLibre = 1;
    }
    void TearDown() override { Visu() = {}; }

    TempFolder racine;
    int32_t port = 0;
};

TEST_F(DemoBdd, CameraTableHoldsTheSixteenDemoCamerasOnTheStandIn)
{
    ASSERT_GT(port, 0);
    InitBdd();
    ASSERT_EQ(NombreCameras, 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_STREQ(TableCameras[i].NomCamera, LibelleCameraDemo(i).c_str());
        EXPECT_STREQ(TableCameras[i].AdresseEnregistreur, "127.0.0.1");
        EXPECT_EQ(TableCameras[i].PortEnregistreur, port);
        EXPECT_EQ(TableCameras[i].NumeroCamera, i + 1);
    }
    EXPECT_EQ(TableCameras[1].CodecDirect, 1);
    EXPECT_EQ(TableCameras[0].SonAutorise, 1);
}

TEST_F(DemoBdd, LiveSwitchFillsTheTreeWithItsThreeBranches)
{
    guiApp();
    InitBdd();
    QTreeWidget arbre;
    RemplitArbreCameras(arbre, Bdd().Resultat.Branches, Bdd().Resultat.Deplie);
    ASSERT_EQ(arbre.topLevelItemCount(), 3);
    const QTreeWidgetItem* cameras = arbre.topLevelItem(1);
    EXPECT_EQ(cameras->text(0), QString::fromUtf8("Caméras"));
    EXPECT_EQ(cameras->data(0, RoleImage).toInt(), ImageRacineCameras);
    ASSERT_EQ(cameras->childCount(), 16);
    EXPECT_EQ(cameras->child(15)->text(0), QString::fromStdString(LibelleCameraDemo(15)));
    EXPECT_EQ(cameras->child(15)->data(0, RoleIndexTable).toInt(), 15);
    EXPECT_EQ(cameras->child(1)->data(0, RoleImage).toInt(), ImageCameraAutre);
    EXPECT_EQ(cameras->child(2)->data(0, RoleImage).toInt(), ImageCameraMpeg4);
    EXPECT_EQ(cameras->child(0)->data(0, RoleImage).toInt(), ImageCameraH264);
    EXPECT_TRUE(cameras->isExpanded());
    EXPECT_EQ(arbre.topLevelItem(0)->text(0), "Ecrans");
    EXPECT_EQ(arbre.topLevelItem(2)->text(0), "Plans");
}

TEST_F(DemoBdd, MultiSiteVariantListsEachCameraOncePerSite)
{
    const fs::path donnees = racine.path() / "DONNEES";
    for (const char* site : {"SITE1", "SITE2"}) {
        fs::create_directories(donnees / site);
        for (const char* fichier : {"cameras_v1.dat", "enregistreurs_v1.dat"})
            fs::copy_file(donnees / fichier, donnees / site / fichier);
    }
    writeFile(donnees / "sites_v2.ini", "0\r\n\r\n12500\r\n2\r\nSITE1\r\n127.0.0.1\r\n6000\r\nSITE2\r\n127.0.0.2\r\n6000\r\n");
    ChargeSites();
    Visu().Mots.ModeMultiSites = 1;
    InitBdd();
    ASSERT_EQ(NombreCameras, 32);
    // CAM1, CAM1, CAM2, CAM2, ...: the two sites' cameras side by side.
    for (int i = 0; i < 32; i += 2) {
        EXPECT_STREQ(TableCameras[i].NomCamera, TableCameras[i + 1].NomCamera);
        EXPECT_STREQ(TableCameras[i].AdresseEnregistreur, "127.0.0.1");
        EXPECT_STREQ(TableCameras[i + 1].AdresseEnregistreur, "127.0.0.2");
        EXPECT_STREQ(TableCameras[i + 1].NomSite, "SITE2");
    }
    guiApp();
    QTreeWidget arbre;
    RemplitArbreCameras(arbre, Bdd().Resultat.Branches, Bdd().Resultat.Deplie);
    ASSERT_EQ(arbre.topLevelItemCount(), 3);
    EXPECT_EQ(arbre.topLevelItem(1)->childCount(), 32);
    EXPECT_FALSE(arbre.topLevelItem(1)->isExpanded());
}

// The camera table (the tree's order, and the order "auto-sél. depuis" fills the panes in)
// before and after the settings program saves a renamed camera, as its "Envoyer" sends it: the
// demo's file is already in the order the settings program keeps, the renamed camera moves to
// its label's place and the others keep their order; before the rename the four panes filled
// from camera 1 show CAM1 to CAM4, whose recordings the demo holds.
TEST_F(DemoBdd, ARenamedCameraSavedMovesAloneInTheTable)
{
    const auto noms = [] {
        InitBdd();
        std::vector<std::string> n;
        for (int i = 0; i < NombreCameras; ++i)
            n.push_back(TableCameras[i].NomCamera);
        return n;
    };
    const auto sans = [](std::vector<std::string> n, const std::string& nom) {
        std::erase(n, nom);
        return n;
    };
    const std::vector<std::string> avant = noms();
    ASSERT_EQ(avant.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(avant.begin(), avant.begin() + 4),
              (std::vector<std::string>{"CAM1", "CAM2", "CAM3", "CAM4"}));
    ASSERT_TRUE(RenommeCamera(racine.path() / "DONNEES", "CAM5", "CAM5"));
    EXPECT_EQ(noms(), avant) << "a save without a change keeps every camera in its place";
    ASSERT_TRUE(RenommeCamera(racine.path() / "DONNEES", "CAM2", "ENTREE2"));
    const std::vector<std::string> apres = noms();
    ASSERT_EQ(apres.size(), 16u);
    EXPECT_EQ(sans(apres, "ENTREE2"), sans(avant, "CAM2"));
}

} // namespace
