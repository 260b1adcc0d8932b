// On the demo's program folder: records added through the new-record functions, saved, read
// back byte for byte through the record library and again through the loaders, with the
// journal line and the general multi-site file.
#include <cstring>

#include "tests/libs/store/dossier_sauvegarde.h"
#include "libs/store/capacites_modele.h"
#include "libs/store/liste_modeles.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/sauvegarde_configuration.h"
#include "libs/store/tables/chargeurs.h"

namespace {

namespace fs = std::filesystem;

// The records of a saved file, through the record library.
template <class R>
std::vector<R> relit(const fs::path& fichier)
{
    // The file is read as raw bytes and cut into slots of R::Taille. A size that is not a multiple
    // fails the check but does not stop the read: the division drops the incomplete tail, so the
    // copies stay inside the buffer.
    const std::string octets = zr8::test::readFile(fichier);
    EXPECT_EQ(octets.size() % R::Taille, 0u) << fichier;
    std::vector<R> enregistrements(octets.size() / R::Taille);
    for (std::size_t i = 0; i < enregistrements.size(); ++i)
        std::memcpy(enregistrements[i].octets(), octets.data() + i * R::Taille, R::Taille);
    return enregistrements;
}

template <class R, std::size_t C>
void compare(const std::array<R, C>& table, int32_t nb, const fs::path& fichier)
{
    const std::vector<R> relus = relit<R>(fichier);
    // The assertion leaves this helper alone, before the loop could index the table beyond its
    // count; the calling test goes on with the next file.
    ASSERT_EQ(relus.size(), std::size_t(nb)) << fichier;
    for (std::size_t i = 0; i < relus.size(); ++i)
        EXPECT_TRUE(relus[i] == table[i]) << fichier << " " << i;
}

// Extends the save fixture with the demo's camera models and a recorder whose settings shape the
// records added later: the storage folder becomes the root of the camera paths, and the channel
// count limits how many cameras are recorded.
class ConfigurationDemo : public DossierSauvegarde {
protected:
    void SetUp() override
    {
        DossierSauvegarde::SetUp();
        // The target must be gone first, since fs::copy without options fails on a file that
        // already exists. Without options it also leaves out the contents of subfolders.
        fs::remove_all(racine / "DEVICES");
        fs::copy(fs::path(ZR8_SOURCE_DIR) / "demo" / "DEVICES", racine / "DEVICES");
        t.ParametresEnregistreurs[0].FixeRepertoireStockage("d:\\stockage");
        t.ParametresEnregistreurs[0].FixeNbVoies(2);
        t.ParametresEnregistreurs[0].FixeNbJoursStockageDefaut(30);
        // The monitoring record is set up by hand with id 1, because the test adds only a screen
        // to it, through InitialiseEcran.
        t.NbMonitorings = 1;
        t.ParametresMonitorings[0].FixeId(1);
    }
    // Adds a record through its function at the table's count, as the add command does.
    static void ajoute(int32_t (*initialise)(int32_t), int32_t& nb)
    {
        // The function fills the slot at index nb and must report a positive result. The count is
        // raised only afterwards, so a refused record is not counted.
        ASSERT_GT(initialise(nb), 0);
        ++nb;
    }
};

TEST_F(ConfigurationDemo, RecordsAddedSavedAndReadBack)
{
    // The first user is added before the cameras and the second after them. The first becomes the
    // administrator, and its rights rows are expected to include cameras that did not exist when
    // it was created.
    ajoute(InitialiseUtilisateur, t.NbUtilisateurs);
    for (int i = 0; i < 3; ++i)
        ajoute(InitialiseCamera, t.NbCameras);
    // Gives CAM2 the second demo model while the others keep the first, so the general file and
    // the capability checks can tell them apart.
    t.ParametresCameras[1].FixeIndexModele(1);
    ajoute(InitialiseUtilisateur, t.NbUtilisateurs);
    // The first entry spells out std::pair with a function pointer so that the element type is
    // deduced from it; the other braces convert to that type. The count is held by pointer because
    // ajoute has to raise the real one.
    for (auto [initialise, nb] : {std::pair{&InitialisePlan, &t.NbPlans}, {InitialisePeripherique, &t.NbPeripheriques},
             {InitialiseDestinataire, &t.NbDestinataires}, {InitialiseAlarme, &t.NbAlarmes},
             {InitialiseCaisse, &t.NbCaisses}, {InitialisePlaque, &t.NbPlaques}, {InitialiseAcces, &t.NbAcces},
             {InitialiseMesure, &t.NbMesures}, {InitialiseRecoFace, &t.NbRecoFaces},
             {InitialiseTelecommande, &t.NbTelecommandes}})
        ajoute(initialise, *nb);
    ASSERT_EQ(InitialiseEcran(0, 0), 1);
    t.ParametresMonitorings[0].FixeNbEcrans(1);

    ASSERT_TRUE(SauveTousParametres());

    const fs::path d = racine / "DONNEES";
    compare(t.ParametresEnregistreurs, t.NbEnregistreurs, d / "enregistreurs_v1.dat");
    compare(t.ParametresCameras, t.NbCameras, d / "cameras_v1.dat");
    compare(t.ParametresUtilisateurs, t.NbUtilisateurs, d / "utilisateurs_v1.dat");
    compare(t.ParametresPlans, t.NbPlans, d / "plans_v1.dat");
    compare(t.ParametresPeripheriques, t.NbPeripheriques, d / "peripheriques_v2.dat");
    compare(t.ParametresDestinataires, t.NbDestinataires, d / "destinataires_v1.dat");
    compare(t.ParametresAlarmes, t.NbAlarmes, d / "alarmes_v1.dat");
    compare(t.ParametresCaisses, t.NbCaisses, d / "caisses_v1.dat");
    compare(t.ParametresPlaques, t.NbPlaques, d / "plaques_v1.dat");
    compare(t.ParametresControlesAcces, t.NbAcces, d / "acces_v1.dat");
    compare(t.ParametresMesures, t.NbMesures, d / "mesures_v1.dat");
    compare(t.ParametresRecoFaces, t.NbRecoFaces, d / "recofaces_v1.dat");
    compare(t.ParametresTelecommandes, t.NbTelecommandes, d / "telecommandes_v1.dat");
    compare(t.ParametresMonitorings, t.NbMonitorings, d / "monitorings_v1.dat");
    // One line for the whole save, not one per file, and nothing else in the journal.
    EXPECT_EQ(journal(), std::vector<std::string>{"Sauvegarde de la configuration"});

    // Two channels: CAM1 and CAM2 recorded, CAM3 on none; the admin sees all three.
    const auto cameras = relit<ParametresCamera>(d / "cameras_v1.dat");
    EXPECT_EQ(cameras[2].Libelle(), "CAM3");
    EXPECT_EQ(std::string(cameras[2].texteA(156, 256)), "d:\\stockage\\cam3");
    const auto utilisateurs = relit<ParametresUtilisateur>(d / "utilisateurs_v1.dat");
    EXPECT_EQ(utilisateurs[0].Login(), "administrateur");
    // Rights rows are 28 bytes from offset 73, so the third row starts at 129 and holds camera id
    // 3.
    EXPECT_EQ(utilisateurs[0].entierA(73 + 28 * 2), 3);
    EXPECT_EQ(utilisateurs[1].Login(), "UTIL_1");

    const std::string a = "Site A;192.168.1.10;8000;00;";
    // The channel number is the column before the model: 1, 2, then 0 for CAM3, which found no
    // free channel among the recorder's two. CAM3 still has an identifier and a storage path.
    EXPECT_EQ(general(),
        zr8::ansi(
            "quelvoZR8;adresse quelvoZR8;port quelvoZR8;Zone;Libellé caméra;compression;caméra active;double flux;"
            "pilotable;audio;chemin de stockage;identifiant;adresse ip caméra;port http caméra;login caméra;"
            "mot de passe caméra;numéro de voie;Modèle de caméra;\r\n" +
            a + "CAM1;0;1;0;0;0;d:\\stockage\\cam1;1;;80;root;vomu;1;MJPEG HTTP (démo);\r\n" + a +
            "CAM2;0;1;0;0;0;d:\\stockage\\cam2;2;;80;root;vomu;2;H.264 RTSP (démo);\r\n" + a +
            "CAM3;0;1;0;0;0;d:\\stockage\\cam3;3;;80;root;vomu;0;MJPEG HTTP (démo);\r\n"));

    // The demo model of CAM2 as the camera page sees it.
    ASSERT_TRUE(LitModeleCamera(NomFichierModele(cameras[1].IndexModele())));
    // Capacites() reflects the model read last, so LitModeleCamera has to succeed first. The H.264
    // model reports MJPEG as well.
    EXPECT_TRUE(Capacites().ModeleH264);
    EXPECT_TRUE(Capacites().ModeleMjpeg);
    EXPECT_FALSE(Capacites().ModelePtz);
    EXPECT_FALSE(EstModeleThermique("demo_h264_rtsp.txt"));

    // The loaders take the same records back.
    VideTables();
    // The tables have just been emptied, so what is found below can only come from the files. The
    // vector cameras holds its own copies and remains valid for the comparison.
    EXPECT_TRUE(ChargeParametresCameras());
    EXPECT_TRUE(ChargeParametresUtilisateurs());
    EXPECT_TRUE(ChargeParametresTelecommandes());
    ASSERT_EQ(t.NbCameras, 3);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(t.ParametresCameras[i] == cameras[i]);
    EXPECT_EQ(t.NbUtilisateurs, 2);
    EXPECT_EQ(t.ParametresTelecommandes[0].Libelle(), "SORTIES PROG. 1");
}

} // namespace
