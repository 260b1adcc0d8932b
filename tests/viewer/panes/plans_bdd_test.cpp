// Plans of the camera database: what keeps a plan, icons of admitted cameras only, outputs and
// indicators of known devices, button captions.
#include "tests/viewer/live/bdd_fixture.h"
#include "viewer/panes/bdd/etapes_bdd.h"
#include "viewer/panes/table_plans.h"
#include "libs/store/enregistrements/parametres_utilisateur.h"

using namespace zr8::test;

namespace {

class PlansBdd : public BddFixture {
protected:
    void SetUp() override
    {
        BddFixture::SetUp();
        Ecrit("enregistreurs_v1.dat", {RecordEnregistreur({.Id = 1, .Port = 6100})});
        Ecrit("cameras_v1.dat", {RecordCamera({.Id = 1, .Libelle = "C1", .Presets = {"Porte", ""}}),
                                 RecordCamera({.Id = 3, .Libelle = "C3"})});
        Ecrit("peripheriques_v2.dat", {RecordPeripherique(5, "Relais", 7, "netio-1", 1)});
        // User: camera 1 only.
        contexte.AccesLibre = false;
        contexte.Utilisateur = EnRecord<ParametresUtilisateur>(RecordUtilisateur({{1, true, true}}));
        Ecrit("plans_v1.dat",
              {RecordPlan({.Id = 1, .Libelle = "Vide", .Cameras = {{.Id = 3}}, .Sorties = {{.Id = 6}}}),
               RecordPlan({.Id = 2,
                           .Libelle = "Hall",
                           .Cameras = {{.X = 11, .Y = 12, .Id = 3, .Libelle = "refusee"},
                                       {.X = 13, .Y = 14, .Id = 1, .Libelle = "entree"}},
                           .Sorties = {{.X = 1, .Y = 2, .Id = 6, .Numero = 1}, {.X = 3, .Y = 4, .Id = 5, .Numero = 2}},
                           .Entrees = {{.X = 5, .Y = 6, .Id = 5, .Numero = 9}, {.Id = 6}}}),
               RecordPlan({.Id = 3, .Libelle = "Boutons", .Boutons = {{.Genre = 1, .Cible = 2}}})});
    }
    void ConstruitPlans()
    {
        contexte.Live = false;
        Construit();
    }
};

TEST_F(PlansBdd, PlanWithoutAdmittedCameraDeviceOrButtonIsLeftOut)
{
    ConstruitPlans();
    ASSERT_EQ(NombrePlans, 2);
    EXPECT_STREQ(TablePlans[0].NomPlan, "Hall");
    EXPECT_STREQ(TablePlans[1].NomPlan, "Boutons");
    EXPECT_EQ(Enfants(1), (std::vector<std::string>{"Hall", "Boutons"}));
    EXPECT_EQ(resultat.Branches[1].Enfants[1].Index, 1);
}

TEST_F(PlansBdd, IconsOfRefusedCamerasAndItemsOfMissingDevicesAreDropped)
{
    ConstruitPlans();
    const FichePlan& hall = TablePlans[0];
    ASSERT_EQ(hall.NombreIcones, 1);
    EXPECT_STREQ(hall.Icones[0].NomCamera, "C1");
    EXPECT_STREQ(hall.Icones[0].LibelleIcone, "entree");
    EXPECT_EQ(hall.Icones[0].PortEnregistreur, 6100);
    EXPECT_EQ(hall.IconeX[0], 13);
    EXPECT_EQ(hall.IconeY[0], 14);

    ASSERT_EQ(hall.NombreCommandes, 1);
    const CommandePlan& sortie = hall.Commandes[0];
    EXPECT_STREQ(sortie.NomPeripherique, "Relais");
    EXPECT_STREQ(sortie.NomReseau, "netio-1");
    EXPECT_EQ(sortie.TypePeripherique, 7);
    EXPECT_EQ(sortie.CleCameraPeripherique, 1);
    EXPECT_EQ(sortie.NumeroSortie, 2);
    EXPECT_EQ(hall.CommandeX[0], 3);

    ASSERT_EQ(hall.NombreIndicateurs, 1);
    EXPECT_EQ(hall.Indicateurs[0].NumeroEntree, 9);
    EXPECT_EQ(hall.IndicateurY[0], 6);
}

TEST_F(PlansBdd, WithoutDeviceFileOnlyCameraIconsCount)
{
    std::filesystem::remove(donnees / "peripheriques_v2.dat");
    ConstruitPlans();
    ASSERT_EQ(NombrePlans, 1);
    EXPECT_EQ(TablePlans[0].NombreIcones, 1);
    EXPECT_EQ(TablePlans[0].NombreCommandes, 0);
    EXPECT_EQ(TablePlans[0].NombreBoutons, 0);
}

TEST_F(PlansBdd, ButtonCaptionsNameTargetPlanOrCameraPreset)
{
    SourcesBdd sources(contexte);
    struct Cas {
        uint8_t genre, preset;
        int32_t cible;
        const char* legende;
    } cas[] = {
        {1, 0, 2, "Hall"},          {1, 0, 99, ""},
        {2, 1, 1, "C1 (Porte)"},    {2, 2, 1, "C1 (Preset 2)"},
        {2, 0, 1, "C1 (Preset 0)"}, {2, 17, 1, "C1 (Preset 17)"},
        {2, 1, 99, ""},             {3, 1, 1, ""},
    };
    for (const Cas& c : cas) {
        BoutonPlan bouton;
        bouton.TypeBouton = c.genre;
        bouton.NumeroPreset = c.preset;
        bouton.CibleBouton = c.cible;
        std::fill(std::begin(bouton.LegendeBouton), std::end(bouton.LegendeBouton), 'x');
        NommeBoutonPlan(sources, bouton);
        EXPECT_STREQ(bouton.LegendeBouton, c.legende) << int(c.genre) << " " << int(c.preset);
    }
}

TEST_F(PlansBdd, ButtonsOfKeptPlanGetTheirCaptions)
{
    ConstruitPlans();
    const FichePlan& boutons = TablePlans[1];
    ASSERT_EQ(boutons.NombreBoutons, 1);
    EXPECT_EQ(boutons.Boutons[0].CibleBouton, 2);
    EXPECT_STREQ(boutons.Boutons[0].TexteBouton, "B");
    EXPECT_STREQ(boutons.Boutons[0].LegendeBouton, "Hall");
    EXPECT_EQ(boutons.BoutonX[0], 30);
}

} // namespace
