// The camera database on parameter files built byte by byte: which cameras the user sees, the
// camera fill, the screens of a single recorder and the tree branches.
#include "tests/viewer/live/bdd_fixture.h"
#include "viewer/panes/table_ecrans.h"
#include "viewer/panes/voies_mosaique.h"
#include "libs/store/enregistrements/parametres_utilisateur.h"

using namespace zr8::test;

namespace {

// LIVE: active, live right only; ARCH: inactive, live and playback rights; NONE: active, its
// first row refuses live (a later row would allow it).
class Admission : public BddFixture {
protected:
    // The parent's SetUp runs before the files and the user record are written. Tests change
    // contexte or rewrite a file, then call Construit to rebuild the tables from them.
    void SetUp() override
    {
        BddFixture::SetUp();
        Ecrit("enregistreurs_v1.dat", {RecordEnregistreur({.Id = 1, .Adresse = "zr8.test", .Port = 6100})});
        Ecrit("cameras_v1.dat", {RecordCamera({.Id = 1, .Libelle = "LIVE"}),
                                 RecordCamera({.Id = 2, .Libelle = "ARCH", .Active = false}),
                                 RecordCamera({.Id = 3, .Libelle = "NONE"})});
        // Each row holds a camera id, the live right and the playback right. Camera 3 has two rows
        // on purpose: {3, false, true} decides, and {3, true, true} must not override it.
        contexte.Utilisateur = EnRecord<ParametresUtilisateur>(RecordUtilisateur(
            {{1, true, false}, {2, true, true}, {3, false, true}, {3, true, true}}));
    }
};

// Live mode needs an active camera even with open access, so ARCH is missing there; playback takes
// inactive cameras too. Open access replaces the rights rows, which is why NONE appears in live
// only then. Outside the schedule the list is empty.
TEST_F(Admission, CameraTableFollowsModeActiveByteRightsAndSchedule)
{
    struct Cas {
        const char* nom;
        bool live, libre, plage;
        std::vector<std::string> attendus;
    } cas[] = {
        {"live with rights", true, false, true, {"LIVE"}},
        {"playback with rights", false, false, true, {"ARCH", "NONE"}},
        {"outside the schedule", true, false, false, {}},
        {"open access, live", true, true, true, {"LIVE", "NONE"}},
        {"open access, playback", false, true, true, {"LIVE", "ARCH", "NONE"}},
    };
    for (const Cas& c : cas) {
        contexte.Live = c.live;
        contexte.AccesLibre = c.libre;
        contexte.DansPlageHoraire = c.plage;
        Construit();
        EXPECT_EQ(NomsCameras(), c.attendus) << c.nom;
        // The tree must list the same cameras as the table. In live mode the screens branch comes
        // first and pushes the cameras to index 1; in playback they are at index 0.
        EXPECT_EQ(Enfants(c.live ? 1 : 0), c.attendus) << c.nom;
    }
}

// Playback with rights keeps ARCH and NONE, so ARCH is entry 0 of the table while its camera
// number stays 2: the number is not the table index. The recorder's host name comes out as a
// numeric address, which is also the default server address.
TEST_F(Admission, CameraFillTakesRecorderAddressPositionAndKeys)
{
    contexte.AccesLibre = false;
    contexte.Live = false;
    Construit();
    ASSERT_EQ(NombreCameras, 2);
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

// The two camera bytes stay at 1 in both rounds, so only the last two values of the user's row can
// change the result. Open access is off because it would bypass the rows.
TEST_F(Admission, RowWithoutPtzOrSoundByteRefusesThemWhateverTheCamera)
{
    std::string camera = RecordCamera({.Id = 1, .Libelle = "PTZ"});
    PoseOctet(camera, 412, 1);
    PoseOctet(camera, 10931, 1);
    Ecrit("cameras_v1.dat", {camera});
    contexte.AccesLibre = false;
    for (bool droit : {false, true}) {
        contexte.Utilisateur = EnRecord<ParametresUtilisateur>(
            RecordUtilisateur({{1, true, true, droit, droit}}));
        Construit();
        ASSERT_EQ(NombreCameras, 1);
        EXPECT_EQ(TableCameras[0].PtzAutorise, droit);
        EXPECT_EQ(TableCameras[0].SonAutorise, droit);
    }
}

// Numbers differ from one another so that a field read at a neighbouring offset gives a visibly
// wrong value.
TEST_F(Admission, CameraFillReadsEachFieldAtItsOffset)
{
    std::string r = RecordCamera({.Id = 4, .Libelle = "CHAMPS", .Codec = 1, .Famille = 44});
    PoseEntier(r, 152, 21);
    // Longer than the field on purpose: 230 characters go in and 200 are expected back.
    PoseTexte(r, 156, std::string(230, 'd'));
    // Offset 4160, the last of 7 x 96 bytes. It is the only schedule byte set, so the schedule
    // counts as defined only if the search goes right to the end.
    PoseOctet(r, 3489 + 7 * 96 - 1, 1); // Sunday's last quarter-hour
    PoseOctet(r, 6177, 1);
    for (int i = 0; i < 4; ++i)
        PoseEntier(r, 10329 + 4 * i, 100 + i);
    // The plate zone is not stored in order: the fourth value sits at 11541, after the fifth and
    // sixth, and must still land in fourth place in ZonePlaques. The steps are uneven too, 11524
    // being followed by 11529.
    for (const auto& [offset, valeur] : std::vector<std::pair<int, int>>{
             {11520, 1}, {11524, 2}, {11529, 3}, {11533, 5}, {11537, 6}, {11541, 4}, {11377, 7}, {11381, 8}})
        PoseEntier(r, offset, valeur);
    for (int offset : {11268, 11273, 11278, 11375, 11398, 11566})
        PoseOctet(r, offset, 1);
    Ecrit("cameras_v1.dat", {r});
    Construit();
    ASSERT_EQ(NombreCameras, 1);
    const FicheCamera& f = TableCameras[0];
    EXPECT_EQ(f.CodecDirect, 1);
    EXPECT_EQ(f.CodecEnregistre, 0); // MJPEG recorded as MPEG-4
    EXPECT_EQ(f.EnregistreEnMpeg4, 1);
    EXPECT_EQ(f.FluxJpeg, 1);
    EXPECT_EQ(f.AlarmeMaintenue, 1);
    EXPECT_EQ(f.CarteSD, 1);
    EXPECT_EQ(f.ImagesRapides, 1);
    EXPECT_EQ(f.EnregistrementReduit, 1);
    EXPECT_EQ(f.PlanningDefini, 1);
    EXPECT_EQ(f.LecturePlaques, 1);
    EXPECT_EQ(f.DureeConservation, 21);
    EXPECT_EQ(std::string(f.RacineEnregistrement), std::string(200, 'd'));
    EXPECT_EQ(f.ZoomNiveau, 7);
    EXPECT_EQ(f.DureeZoom, 8);
    EXPECT_EQ(f.CleGlobale, 44);
    const int32_t ligne[4] = {100, 101, 102, 103}, zones[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(std::equal(std::begin(ligne), std::end(ligne), f.LigneComptage));
    EXPECT_TRUE(std::equal(std::begin(zones), std::end(zones), f.ZonePlaques));
    // Nothing here sets bytes 412 and 10931, and camera 4 has no row in the user's rights, so both
    // stay refused.
    EXPECT_EQ(f.PtzAutorise, 0);
    EXPECT_EQ(f.SonAutorise, 0);
}

// Cameras 1 and 2 (address 127.0.0.9), recorder 7 (zr8.test, port 6100) whose channels list
// camera 2 only, plan 4.
class Ecrans : public BddFixture {
protected:
    // The first screen holds one pane per case: camera alone, camera on a recorder channel, camera
    // missing from the channels, unknown camera with a plan, inactive camera.
    void SetUp() override
    {
        BddFixture::SetUp();
        Ecrit("cameras_v1.dat", {RecordCamera({.Id = 1, .Libelle = "C1", .Famille = 11}),
                                 RecordCamera({.Id = 2, .Libelle = "C2", .Famille = 12}),
                                 RecordCamera({.Id = 3, .Libelle = "OFF", .Active = false})});
        // Recorder 7 is second in the file, so it must be found by its id and not by its position.
        // In its channel list {0, 2}, camera 2 is the second entry.
        Ecrit("enregistreurs_v1.dat",
              {RecordEnregistreur({.Id = 3, .Adresse = "other"}),
               RecordEnregistreur({.Id = 7, .Adresse = "zr8.test", .Port = 6100, .Voies = {0, 2}})});
        Ecrit("plans_v1.dat", {RecordPlan({.Id = 4, .Libelle = "Hall", .Image = "Hall.JPG"})});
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

    // Without a recorder the pane takes the camera's own address, and port, number and key stay 0.
    const FicheCamera& sansEnregistreur = e.Cameras[0];
    EXPECT_STREQ(sansEnregistreur.NomCamera, "C1");
    EXPECT_STREQ(sansEnregistreur.AdresseEnregistreur, "127.0.0.9");
    EXPECT_EQ(sansEnregistreur.PortEnregistreur, 0);
    EXPECT_EQ(sansEnregistreur.NumeroCamera, 0);
    EXPECT_EQ(sansEnregistreur.CleCamera, 0);

    // Number 2 is the camera's place in the channel list, counted from 1. The global key 12 comes
    // from the camera's Famille.
    const FicheCamera& surVoie = e.Cameras[1];
    EXPECT_STREQ(surVoie.AdresseEnregistreur, "127.0.0.5");
    EXPECT_EQ(surVoie.PortEnregistreur, 6100);
    EXPECT_EQ(surVoie.NumeroCamera, 2);
    EXPECT_EQ(surVoie.CleCamera, 2);
    EXPECT_EQ(surVoie.CleGlobale, 12);

    // The recorder exists but does not list camera 1: name and recorder port are filled, the
    // number is 0 and both keys are -1, unlike the 0 of a pane without a recorder.
    const FicheCamera& horsVoies = e.Cameras[2];
    EXPECT_STREQ(horsVoies.NomCamera, "C1");
    EXPECT_EQ(horsVoies.PortEnregistreur, 6100);
    EXPECT_EQ(horsVoies.NumeroCamera, 0);
    EXPECT_EQ(horsVoies.CleCamera, -1);
    EXPECT_EQ(horsVoies.CleGlobale, -1);

    // Camera 99 does not exist, so plan 4 fills the pane, with its picture path built under the
    // PLANS folder.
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
    // The picture of a screen is normally its mosaic code, as 13 here, but code 14 has a picture
    // constant of its own.
    EXPECT_EQ(ecrans.Enfants[0].Image, 13);
    EXPECT_EQ(ecrans.Enfants[1].Image, ImageEcranCode14);
    EXPECT_EQ(ecrans.Enfants[1].Legende, "Quad");
}

// The name climbs two folders with backslashes. The picture path is left empty, yet the pane still
// counts as a plan.
TEST_F(Ecrans, PlanPictureNameCannotLeaveThePlansFolder)
{
    Ecrit("plans_v1.dat", {RecordPlan({.Id = 4, .Libelle = "Hall", .Image = "..\\..\\secret.jpg"})});
    Construit();
    EXPECT_EQ(TableEcrans[0].Cameras[3].AffichePlan, 1);
    EXPECT_STREQ(TableEcrans[0].Cameras[3].ImagePlan, "");
}

TEST(MosaiqueVoies, PaneCountOfEachCode)
{
    // Indexed by mosaic code: code 13 gives the 5 panes and code 14 the 2 panes of the screens
    // above. The last entry, code 18, is unknown and gives 0.
    const int attendus[] = {16, 9, 4, 7, 6, 1, 13, 8, 2, 3, 8, 1, 2, 5, 2, 12, 12, 6, 0};
    for (int code = 0; code <= 18; ++code)
        EXPECT_EQ(NombreVoiesCodeMosaique(code), attendus[code]) << code;
    // A negative code must give 0 as well, not read before the start of a table.
    EXPECT_EQ(NombreVoiesCodeMosaique(-1), 0);
}

} // namespace
