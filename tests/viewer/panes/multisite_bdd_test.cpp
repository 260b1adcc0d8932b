// The camera database in multi-site mode: the cameras of every site in label order, screens and
// plans of the multi-site files, the installation-wide key of the rights.
#include "tests/viewer/live/bdd_fixture.h"
#include "viewer/panes/table_ecrans.h"
#include "viewer/panes/table_plans.h"
#include "libs/store/enregistrements/parametres_utilisateur.h"

using namespace zr8::test;

namespace {

class MultiSite : public BddFixture {
protected:
    void SetUp() override
    {
        BddFixture::SetUp();
        contexte.MultiSite = true;
        contexte.Sites.Sites = {{"Nord", "127.0.0.11", 6001}, {"Sud", "127.0.0.12", 6002}};
        // Both sites use the camera ids 1 and 2, so an id alone does not tell the cameras apart;
        // only the Famille numbers are unique. The labels porte and Porte differ only in case, to
        // bring the two sites next to each other in the sorted table.
        EcritSite("Nord", "REC1", {RecordCamera({.Id = 1, .Libelle = "porte", .Famille = 101}),
                                   RecordCamera({.Id = 2, .Libelle = "Allee", .Famille = 102})});
        EcritSite("Sud", "REC2", {RecordCamera({.Id = 1, .Libelle = "Zoo", .Famille = 201}),
                                  RecordCamera({.Id = 2, .Libelle = "Porte", .Famille = 202})});
    }
    void EcritSite(const std::string& site, const std::string& enregistreur, const std::vector<std::string>& cameras)
    {
        EcritRecords(donnees / site / "cameras_v1.dat", cameras);
        // Each site's recorder has the same id and the same address in its record, so the
        // addresses the tests expect can only come from the site list.
        std::string e = RecordEnregistreur({.Id = 1, .Adresse = "zr8.test", .Libelle = enregistreur, .Port = 7000});
        PoseOctet(e, 3575, 1);
        EcritRecords(donnees / site / "enregistreurs_v1.dat", {e});
    }
};

TEST_F(MultiSite, SameLabelInTwoSitesGivesAdjacentEntriesWithTheirSiteAddress)
{
    Construit();
    // porte of Nord stands before Porte of Sud: the labels are equal when case is ignored, and the
    // earlier site stays first.
    EXPECT_EQ(NomsCameras(), (std::vector<std::string>{"Allee", "porte", "Porte", "Zoo"}));
    EXPECT_STREQ(TableCameras[1].AdresseEnregistreur, "127.0.0.11");
    EXPECT_STREQ(TableCameras[1].NomSite, "Nord");
    EXPECT_STREQ(TableCameras[2].AdresseEnregistreur, "127.0.0.12");
    EXPECT_STREQ(TableCameras[2].NomSite, "Sud");
    EXPECT_EQ(TableCameras[2].NumeroCamera, 2);
    // The port is the recorder's own 7000, not the site's 6002, although the address comes from
    // the site.
    EXPECT_EQ(TableCameras[2].PortEnregistreur, 7000);
    EXPECT_FALSE(resultat.Deplie);
}

TEST_F(MultiSite, SiteWithoutFolderOrRecorderGivesNoCameras)
{
    contexte.Sites.Sites.push_back({"Absent", "127.0.0.13", 6003});
    // This name leads to the parent of the data folder, which exists but is no site folder, so it
    // must add nothing either.
    contexte.Sites.Sites.push_back({"..", "127.0.0.14", 6004});
    std::filesystem::create_directories(donnees / "Vide");
    // The folder has a camera but the recorder list is empty, and a camera without a recorder does
    // not enter the table. The 4 cameras counted below are those of Nord and Sud.
    EcritRecords(donnees / "Vide" / "cameras_v1.dat", {RecordCamera({.Id = 1, .Libelle = "Orpheline"})});
    EcritRecords(donnees / "Vide" / "enregistreurs_v1.dat", {});
    contexte.Sites.Sites.push_back({"Vide", "127.0.0.15", 6005});
    Construit();
    EXPECT_EQ(NombreCameras, 4);
}

TEST_F(MultiSite, RightsKeyIsInstallationWideIdWithGeneralServer)
{
    contexte.AccesLibre = false;
    // Rights are given for the keys 202 and 1. With the general server the key is the Famille
    // number, so 202 finds Porte of Sud and 1 finds nothing. Without it the key is the id inside
    // the site, so 1 finds porte and Zoo, and 202 finds nothing.
    contexte.Utilisateur = EnRecord<ParametresUtilisateur>(RecordUtilisateur({{202, true, true}, {1, true, true}}));
    contexte.Sites.ServeurGeneralActif = true;
    Construit();
    EXPECT_EQ(NomsCameras(), (std::vector<std::string>{"Porte"}));
    contexte.Sites.ServeurGeneralActif = false;
    Construit();
    EXPECT_EQ(NomsCameras(), (std::vector<std::string>{"porte", "Zoo"}));
}

TEST_F(MultiSite, ScreenPaneTakesCameraOfTheSiteHoldingItsRecorder)
{
    Ecrit("monitorings_v1.dat",
          {RecordEcranMultiSite({.Libelle = "Mur",
                                 .Mosaique = 2,
                                 .Volets = {{.Camera = 2, .LibelleEnregistreur = "REC2"},
                                            {.Camera = 2, .LibelleEnregistreur = "REC9"},
                                            {.Camera = 9, .Plan = 8, .LibelleEnregistreur = "REC1"}}})});
    Ecrit("plans_v1.dat", {RecordPlanMultiSite({.Id = 8, .Libelle = "Parking", .Image = "p.jpg"})});
    Construit();
    ASSERT_EQ(NombreEcransMonitoring, 1);
    const FicheEcran& e = TableEcrans[0];
    EXPECT_STREQ(e.Cameras[0].NomCamera, "Porte");
    EXPECT_STREQ(e.Cameras[0].AdresseEnregistreur, "127.0.0.12");
    EXPECT_EQ(e.Cameras[0].CleGlobale, 202);
    EXPECT_STREQ(e.NomSiteEcran, "Sud");
    EXPECT_STREQ(e.Cameras[1].NomCamera, "");
    EXPECT_STREQ(e.Cameras[2].NomCamera, "Parking");
    EXPECT_EQ(e.Cameras[2].AffichePlan, 1);
    // Stops here if there is no value, since the next line reads it.
    ASSERT_TRUE(resultat.JournalPtz.has_value());
    EXPECT_EQ(*resultat.JournalPtz, 1);
}

TEST_F(MultiSite, PlanIconsComeFromEverySiteHoldingTheCamera)
{
    Ecrit("plans_v1.dat",
          {RecordPlanMultiSite({.Id = 1, .Libelle = "Rien", .Cameras = {{.Id = 9}}}),
           RecordPlanMultiSite({.Id = 2,
                                .Libelle = "Cour",
                                .Cameras = {{.X = 5, .Y = 6, .Id = 2, .Libelle = "deux"}},
                                .Boutons = {{.Genre = 2, .Preset = 3, .Cible = 1}}})});
    Construit();
    ASSERT_EQ(NombrePlans, 1);
    const FichePlan& cour = TablePlans[0];
    // One camera entry on the plan becomes two icons, as Nord and Sud each have a camera 2. Both
    // must exist before the checks below read them.
    ASSERT_EQ(cour.NombreIcones, 2);
    EXPECT_STREQ(cour.Icones[0].AdresseEnregistreur, "127.0.0.11");
    EXPECT_STREQ(cour.Icones[1].AdresseEnregistreur, "127.0.0.12");
    EXPECT_STREQ(cour.Icones[1].LibelleIcone, "deux");
    // The button aims at camera 1, which both sites have too, but it has a single legend: the
    // camera of the first site, porte, and not Zoo.
    EXPECT_STREQ(cour.Boutons[0].LegendeBouton, "porte (Preset 3)");
    EXPECT_EQ(Enfants(2), (std::vector<std::string>{"Cour"}));
}

} // namespace
