// The camera database on parameter files built byte by byte: which cameras the user sees, the
// camera fill, the screens of a single recorder and the tree branches.
#include "bdd_fixture.h"
#include "viewer/live/table_ecrans.h"
#include "viewer/live/voies_mosaique.h"
#include "zozivezo/store/enregistrements/parametres_utilisateur.h"

using namespace zr8::test;

namespace {

// LIVE: active, live right only; ARCH: inactive, live and playback rights; NONE: active, its
// first row refuses live (a later row would allow it).
class Admission : public BddFixture {
protected:
    // The base set-up has to come first, because it creates the DONNEES folder that Ecrit writes
    // into and fills the paths of the context.
    void SetUp() override
    {
        BddFixture::SetUp();
        // A single recorder is enough for every admission case, and it is also what makes the
        // finished tree come out expanded.
        Ecrit("enregistreurs_v1.dat", {RecordEnregistreur({.Id = 1, .Adresse = "zr8.test", .Port = 6100})});
        Ecrit("cameras_v1.dat", {RecordCamera({.Id = 1, .Libelle = "LIVE"}),
                                 RecordCamera({.Id = 2, .Libelle = "ARCH", .Active = false}),
                                 RecordCamera({.Id = 3, .Libelle = "NONE"})});
        // Each row reads camera, live, playback. Camera 3 has two rows that disagree on live, so a
        // build that merged rows or kept the last one would let NONE into the live table.
        contexte.Utilisateur = EnRecord<ParametresUtilisateur>(RecordUtilisateur(
            {{1, true, false}, {2, true, true}, {3, false, true}, {3, true, true}}));
    }
};

TEST_F(Admission, CameraTableFollowsModeActiveByteRightsAndSchedule)
{
    struct Cas {
        const char* nom;
        bool live, libre, plage;
        // Labels expected in table order. The same list is checked against the tree, so the two
        // cannot drift apart.
        std::vector<std::string> attendus;
    } cas[] = {
        {"live with rights", true, false, true, {"LIVE"}},
        {"playback with rights", false, false, true, {"ARCH", "NONE"}},
        {"outside the schedule", true, false, false, {}},
        {"open access, live", true, true, true, {"LIVE", "NONE"}},
        {"open access, playback", false, true, true, {"LIVE", "ARCH", "NONE"}},
    };
    // The context is changed in place and rebuilt for each case, so a build must replace the table
    // and branches of the previous one. The schedule case expects an empty list right after a pass
    // that found two cameras.
    for (const Cas& c : cas) {
        contexte.Live = c.live;
        contexte.AccesLibre = c.libre;
        contexte.DansPlageHoraire = c.plage;
        Construit();
        EXPECT_EQ(NomsCameras(), c.attendus) << c.nom;
        // Live mode puts the screens branch first, which moves the cameras to index 1; in playback
        // they are at 0. The branch must exist even with no camera admitted, since Enfants reads
        // it with at(), which throws on a missing index.
        EXPECT_EQ(Enfants(c.live ? 1 : 0), c.attendus) << c.nom;
    }
}

TEST_F(Admission, CameraFillTakesRecorderAddressPositionAndKeys)
{
    contexte.AccesLibre = false;
    contexte.Live = false;
    Construit();
    // In playback the user's rows refuse LIVE and admit ARCH and NONE, and the inactive byte of
    // ARCH does not count.
    ASSERT_EQ(NombreCameras, 2);
    // ARCH is the second record of the file but the first entry of the table, so the 2s expected
    // below cannot come from its table index.
    const FicheCamera& arch = TableCameras[0];
    EXPECT_STREQ(arch.AdresseEnregistreur, "127.0.0.5");
    EXPECT_EQ(arch.PortEnregistreur, 6100);
    EXPECT_EQ(arch.NumeroCamera, 2);
    EXPECT_EQ(arch.CleCamera, 2);
    EXPECT_STREQ(arch.AdresseCamera, "127.0.0.9");
    EXPECT_EQ(resultat.AdresseServeurDefaut, "127.0.0.5");
    // Playback mode has no screen branch; single-recorder trees are expanded.
    ASSERT_EQ(resultat.Branches.size(), 2u);
    EXPECT_EQ(resultat.Branches[0].TexteLangue, TexteRacineCameras);
    EXPECT_EQ(resultat.Branches[1].TexteLangue, TexteRacinePlans);
    EXPECT_TRUE(resultat.Deplie);
}

TEST_F(Admission, RowWithoutPtzOrSoundByteRefusesThemWhateverTheCamera)
{
    std::string camera = RecordCamera({.Id = 1, .Libelle = "PTZ"});
    // Both bytes are set in the camera's own record, so a refusal in the first pass can only come
    // from the user's row.
    PoseOctet(camera, 412, 1);
    PoseOctet(camera, 10931, 1);
    Ecrit("cameras_v1.dat", {camera});
    contexte.AccesLibre = false;
    for (bool droit : {false, true}) {
        // Live and playback stay granted in both passes, which keeps the camera in the table
        // whatever the last two rights say. The second pass, with both granted, shows that the
        // refusal was not permanent.
        contexte.Utilisateur = EnRecord<ParametresUtilisateur>(
            RecordUtilisateur({{1, true, true, droit, droit}}));
        Construit();
        ASSERT_EQ(NombreCameras, 1);
        EXPECT_EQ(TableCameras[0].PtzAutorise, droit);
        EXPECT_EQ(TableCameras[0].SonAutorise, droit);
    }
}

// Cameras 1 and 2 (address 127.0.0.9), recorder 7 (zr8.test, port 6100) whose channels list
// camera 2 only, plan 4.
class Ecrans : public BddFixture {
protected:
    void SetUp() override
    {
        BddFixture::SetUp();
        // The two active cameras have different Famille values so that the global key of a pane
        // tells which record filled it.
        Ecrit("cameras_v1.dat", {RecordCamera({.Id = 1, .Libelle = "C1", .Famille = 11}),
                                 RecordCamera({.Id = 2, .Libelle = "C2", .Famille = 12}),
                                 RecordCamera({.Id = 3, .Libelle = "OFF", .Active = false})});
        // Recorder 7 comes second in the file, so a pane must find it by Id and not by position.
        // Its channel list starts with an empty slot, which still counts: camera 2 sits at index 1
        // and gets number 2.
        Ecrit("enregistreurs_v1.dat",
              {RecordEnregistreur({.Id = 3, .Adresse = "other"}),
               RecordEnregistreur({.Id = 7, .Adresse = "zr8.test", .Port = 6100, .Voies = {0, 2}})});
        Ecrit("plans_v1.dat", {RecordPlan({.Id = 4, .Libelle = "Hall", .Image = "Hall.JPG"})});
        // The panes of the first screen each take a different path: camera alone, camera on a
        // recorder that lists it, camera on a recorder that does not, unknown camera with a plan,
        // and inactive camera.
        Ecrit("monitorings_v1.dat",
              {RecordMonitoring({{.Libelle = "Entree",
                                  .Mosaique = 13,
                                  .HorsCycle = true,
                                  .Volets = {{.Camera = 1}, {.Enregistreur = 7, .Camera = 2},
                                             {.Enregistreur = 7, .Camera = 1}, {.Camera = 99, .Plan = 4},
                                             {.Camera = 3}}},
                                 {.Libelle = "Quad", .Mosaique = 14, .Volets = {{.Camera = 1}}}})});
    }
};

TEST_F(Ecrans, PanesTakeCameraRecorderOrPlan)
{
    Construit();
    ASSERT_EQ(NombreEcransMonitoring, 2);
    const FicheEcran& e = TableEcrans[0];
    EXPECT_STREQ(e.NomEcran, "Entree");
    EXPECT_EQ(e.MosaiqueEcran, 13);
    EXPECT_EQ(e.HorsCycle, 1);

    // Without a recorder the camera's own address fills the recorder field, and port, number and
    // key stay 0.
    const FicheCamera& sansEnregistreur = e.Cameras[0];
    EXPECT_STREQ(sansEnregistreur.NomCamera, "C1");
    EXPECT_STREQ(sansEnregistreur.AdresseEnregistreur, "127.0.0.9");
    EXPECT_EQ(sansEnregistreur.PortEnregistreur, 0);
    EXPECT_EQ(sansEnregistreur.NumeroCamera, 0);
    EXPECT_EQ(sansEnregistreur.CleCamera, 0);

    const FicheCamera& surVoie = e.Cameras[1];
    EXPECT_STREQ(surVoie.AdresseEnregistreur, "127.0.0.5");
    EXPECT_EQ(surVoie.PortEnregistreur, 6100);
    EXPECT_EQ(surVoie.NumeroCamera, 2);
    EXPECT_EQ(surVoie.CleCamera, 2);
    EXPECT_EQ(surVoie.CleGlobale, 12);

    // Recorder 7 does not list camera 1. The pane still gets the name and the recorder's port, but
    // number 0 and both keys at -1, which keeps it distinct from a pane without a recorder, whose
    // CleCamera is 0.
    const FicheCamera& horsVoies = e.Cameras[2];
    EXPECT_STREQ(horsVoies.NomCamera, "C1");
    EXPECT_EQ(horsVoies.PortEnregistreur, 6100);
    EXPECT_EQ(horsVoies.NumeroCamera, 0);
    EXPECT_EQ(horsVoies.CleCamera, -1);
    EXPECT_EQ(horsVoies.CleGlobale, -1);

    // No camera 99 exists, so the pane falls to plan 4: the plan's label takes the place of the
    // camera name, and the picture path is built under the plans folder.
    const FicheCamera& plan = e.Cameras[3];
    EXPECT_EQ(plan.AffichePlan, 1);
    EXPECT_STREQ(plan.NomCamera, "Hall");
    EXPECT_EQ(std::string(plan.ImagePlan), (donnees / "PLANS" / "Hall.JPG").string());

    const FicheCamera& inactive = e.Cameras[4]; // screens always need an active camera
    EXPECT_STREQ(inactive.NomCamera, "");
    EXPECT_EQ(inactive.CleCamera, 0);
    EXPECT_EQ(inactive.AffichePlan, 0);
    EXPECT_STREQ(e.Cameras[5].NomCamera, ""); // past the mosaic's 5 panes

    ASSERT_EQ(resultat.Branches.size(), 3u);
    const NoeudArbre& ecrans = resultat.Branches[0];
    EXPECT_EQ(ecrans.TexteLangue, TexteRacineEcrans);
    EXPECT_EQ(ecrans.Image, ImageRacineEcrans);
    ASSERT_EQ(ecrans.Enfants.size(), 2u);
    // The node image is the mosaic code itself for 13, while code 14 has a constant of its own.
    EXPECT_EQ(ecrans.Enfants[0].Image, 13);
    EXPECT_EQ(ecrans.Enfants[1].Image, ImageEcranCode14);
    EXPECT_EQ(ecrans.Enfants[1].Legende, "Quad");
}

TEST_F(Ecrans, PlanPictureNameCannotLeaveThePlansFolder)
{
    Ecrit("plans_v1.dat", {RecordPlan({.Id = 4, .Libelle = "Hall", .Image = "..\\..\\secret.jpg"})});
    Construit();
    // The pane remains a plan pane with its picture path left empty: the refused file name does
    // not cancel the plan.
    EXPECT_EQ(TableEcrans[0].Cameras[3].AffichePlan, 1);
    EXPECT_STREQ(TableEcrans[0].Cameras[3].ImagePlan, "");
}

TEST(MosaiqueVoies, PaneCountOfEachCode)
{
    // The index is the mosaic code, so order matters: code 13 gives the 5 panes of the screen
    // tested above. Codes outside the table, here 18 and -1, give 0 panes.
    const int attendus[] = {16, 9, 4, 7, 6, 1, 13, 8, 2, 3, 8, 1, 2, 5, 2, 12, 12, 6, 0};
    for (int code = 0; code <= 18; ++code)
        EXPECT_EQ(NombreVoiesCodeMosaique(code), attendus[code]) << code;
    EXPECT_EQ(NombreVoiesCodeMosaique(-1), 0);
}

} // namespace
