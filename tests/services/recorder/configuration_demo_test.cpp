#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "support/renommage_camera.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"
#include "services/recorder/configuration_demo.h"
#include "services/recorder/configuration_enregistreur.h"
#include "libs/store/chargement/chargement_configuration.h"
#include "libs/store/corrections/corrections.h"
#include "libs/store/dossiers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/sauveurs.h"
#include "libs/store/tables/tables_parametres.h"
#include "platform/recorder_path.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own root folder. The tables themselves are global, so a test that needs them
// must call ecritPuisCharge first.
class ConfigurationDemoTest : public ::testing::Test {
protected:
    zr8::test::TempFolder racine;
    // Must stay below racine: members are built in declaration order, and this initializer reads
    // racine.path().
    zr8::test::ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    // Collects the messages raised during a load in shown, so that a test can require that there
    // were none.
    zr8::test::ScriptedMessages boites;

    // Writes, forgets, then loads the files as the settings program starts.
    void ecritPuisCharge(const OptionsDemo& o)
    {
        // ASSERT_ macros need a function returning void, which is why this helper returns nothing
        // and reports through the test framework.
        ASSERT_TRUE(EcritConfigurationDemo(racine.path(), o));
        // The tables outlive a call and a test; without this step, values left from an earlier
        // load could satisfy the checks.
        VideTables();
        Etat().NomProgramme = "zozivezo";
        Etat().Dossiers = DossiersDe(racine.path());
        // Installed before the load, with a function that returns a constant address, so that the
        // result does not depend on the machine's own.
        InstalleCorrections([] { return std::string("127.0.0.1"); });
        ASSERT_TRUE(ChargeEtVerifieParametres());
    }
};

} // namespace

TEST_F(ConfigurationDemoTest, LoadsWithoutCorrectionAndHoldsWhatThePagesShow)
{
    ecritPuisCharge({});
    EXPECT_TRUE(boites.shown.empty()) << (boites.shown.empty() ? "" : boites.shown[0].texte);
    EXPECT_EQ(Tables().ConfigModifiee.load(), 0) << "no load-time correction";
    EXPECT_FALSE(fs::exists(racine / "DONNEES" / "utilisateurs_v1.dat")) << "both programs log on at once";
    const TablesParametres& t = Tables();
    ASSERT_EQ(t.NbCameras, 16);
    // Finds a camera by its label among the NbCameras filled entries. The reference points into
    // Tables(), so it must not be kept across another load.
    auto camera = [&t](const char* libelle) -> const ParametresCamera& {
        for (int i = 0; i < t.NbCameras; ++i)
            if (t.ParametresCameras[size_t(i)].Libelle() == libelle)
                return t.ParametresCameras[size_t(i)];
        // There is no camera to refer to for an unknown label, so the lookup fails loudly, with
        // the missing label as the message.
        throw std::runtime_error(libelle);
    };
    EXPECT_NO_THROW(camera("TOIT"));
    EXPECT_EQ(camera("CAM1").Adresse(), "127.0.0.1");
    EXPECT_EQ(camera("CAM2").Adresse(), "127.0.0.2");
    EXPECT_EQ(camera("CAM1").IndexModele(), 1);
    // The recorder's reader turns these numbers into codecs, as
    // TheRecorderStandInServesTheDemoCamerasOnItsPort checks: 2 for the first camera is H264, 1
    // for the second is Mjpeg, 0 for the third is Mpeg4.
    EXPECT_EQ(camera("CAM1").Compression(), 2);
    EXPECT_EQ(camera("CAM2").IndexModele(), 0);
    EXPECT_EQ(camera("CAM2").Compression(), 1);
    EXPECT_EQ(camera("CAM3").Compression(), 0);
    EXPECT_EQ(camera("TOIT").Compression(), 2);
    EXPECT_EQ(camera("CAM1").Audio(), 1);
    EXPECT_EQ(camera("CAM2").Audio(), 1);
    EXPECT_EQ(camera("CAM3").Audio(), 0);
    ASSERT_EQ(t.NbEnregistreurs, 1);
    EXPECT_EQ(t.ParametresEnregistreurs[0].AdresseServeur(), "127.0.0.1");
    EXPECT_EQ(t.ParametresEnregistreurs[0].PortMoteurPlaques(), 0);
    EXPECT_EQ(t.ParametresEnregistreurs[0].AccesAnonyme(), 1);
    // Sets make the order of the channels irrelevant. A channel holding an unknown id adds a value
    // that ids lacks, and a camera on no channel leaves one missing from voies.
    std::set<int32_t> voies, ids;
    for (size_t i = 0; i < 16; ++i) {
        voies.insert(t.ParametresEnregistreurs[0].CamerasVoies(i));
        ids.insert(t.ParametresCameras[i].Id());
    }
    EXPECT_EQ(voies, ids) << "every camera on a channel of the recorder";
    EXPECT_EQ(t.NbPlans, 2) << "the demo plan and the plan its button shows";
    for (int32_t n : {t.NbPeripheriques, t.NbDestinataires, t.NbAlarmes, t.NbCaisses, t.NbPlaques, t.NbAcces,
                      t.NbMesures, t.NbRecoFaces, t.NbTelecommandes, t.NbTransmetteurs, t.NbMonitorings})
        EXPECT_EQ(n, 1);
    const ParametresMonitoring& m = t.ParametresMonitorings[0];
    ASSERT_EQ(m.NbEcrans(), NbEcransDemo);
    EXPECT_EQ(m.Ecran(0).HorsCycle() + m.Ecran(1).HorsCycle(), 0);
    EXPECT_EQ(m.Ecran(2).HorsCycle(), 1) << "the plan screen is out of the cycle";
    // Records point at each other by Id(), not by position in their table: the pane holds the
    // plan's id, and the plan's icons hold camera and device ids.
    EXPECT_EQ(m.Ecran(2).Volets().entier(0, VueEcran::VoletPlan), t.ParametresPlans[0].Id());
    EXPECT_EQ(t.ParametresPlans[0].ImagePlan(), PlanDemo);
    EXPECT_EQ(t.ParametresPlans[0].IconesCameras().entier(0, ParametresPlan::IconeId), camera("CAM1").Id());
    // The plan's controls: the device's output and input, the show-plan and preset buttons.
    const ParametresPlan& plan = t.ParametresPlans[0];
    EXPECT_EQ(plan.IconesCommandes().entier(0, ParametresPlan::IconeId), t.ParametresPeripheriques[0].Id());
    EXPECT_EQ(plan.IconesEtats().nbEntrees(), 1u);
    ASSERT_EQ(plan.Boutons().nbEntrees(), 2u);
    EXPECT_EQ(plan.Boutons().entier(0, ParametresPlan::BoutonCible), t.ParametresPlans[1].Id());
    // What BoutonCible refers to depends on the button: entry 0 holds the id of a plan, while
    // entry 1, of kind 2, holds the id of a camera.
    EXPECT_EQ(plan.Boutons().octet(1, ParametresPlan::BoutonGenre), 2);
    EXPECT_EQ(plan.Boutons().entier(1, ParametresPlan::BoutonCible), camera("CAM5").Id());
    EXPECT_EQ(plan.Boutons().octet(1, ParametresPlan::BoutonTexte), 'p');
    // The points the search tabs ask for: a register of the first kind, an access point and a
    // face point, each filmed by one camera.
    EXPECT_EQ(t.ParametresCaisses[0].Modele(), 0);
    EXPECT_EQ(t.ParametresControlesAcces[0].Libelle(), "Porte A") << "the name of the recordings' access events";
    // The lists hold ids, so each one is paired with the label of the camera expected, which the
    // loop turns into an id through the lookup above.
    const std::pair<zr8::ListeEnregistrementConst, const char*> points[] = {
        {t.ParametresCaisses[0].ListeCameras(), "CAM4"},
        {t.ParametresControlesAcces[0].ListeCameras(), "CAM2"},
        {t.ParametresRecoFaces[0].ListeCameras(), "CAM3"}};
    for (const auto& [liste, nom] : points) {
        ASSERT_EQ(liste.nbEntrees(), 1u) << nom;
        EXPECT_EQ(liste.entier(0), camera(nom).Id()) << nom;
    }
}

TEST_F(ConfigurationDemoTest, OptionsAddUsersAndThePlatePort)
{
    OptionsDemo o;
    std::vector<std::string> restants;
    std::string erreur;
    // The parser takes the option words into o and leaves the others in restants, here only the
    // root folder.
    ASSERT_TRUE(LitOptionsDemo({"--users", "--plate-port=8500", "--operator-cameras=3", "racine"}, o, restants, erreur));
    EXPECT_EQ(restants, std::vector<std::string>{"racine"});
    ecritPuisCharge(o);
    const TablesParametres& t = Tables();
    ASSERT_EQ(t.NbUtilisateurs, 2);
    EXPECT_EQ(t.ParametresUtilisateurs[0].DroitAdministrer(), 1);
    EXPECT_EQ(t.ParametresUtilisateurs[1].DroitAdministrer(), 0);
    EXPECT_EQ(t.ParametresEnregistreurs[0].PortMoteurPlaques(), 8500);
    // The second user sees the cameras 1 to 3, with the four rights of a row.
    const auto droits = t.ParametresUtilisateurs[1].DroitsCameras();
    // Goes one row past the three cameras asked for: i = 2 must give id 3 with its rights, and i =
    // 3 must give id 0 without them.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(droits.entier(i), i < 3 ? int32_t(i + 1) : 0) << i;
        // The id takes bytes 0 to 3 of a row and the rights bytes 4 to 7; the first and the last
        // of the four are read.
        EXPECT_EQ(droits.octet(i, 4) && droits.octet(i, 7), i < 3) << i;
    }
}

// A demo beside a user's programs: the recorder, reload and dispatcher ports of its own, the
// other ports of the record as the demo's.
TEST_F(ConfigurationDemoTest, OptionsGiveTheRecorderItsPorts)
{
    OptionsDemo o;
    std::vector<std::string> restants;
    std::string erreur;
    ASSERT_TRUE(LitOptionsDemo({"--recorder-port=46001", "--reload-port=46002", "--dispatcher-port=46003", "racine"}, o,
                               restants, erreur));
    ecritPuisCharge(o);
    const ParametresEnregistreur& r = Tables().ParametresEnregistreurs[0];
    EXPECT_EQ(r.PortRedistributionVideo(), 46001);
    EXPECT_EQ(r.PortAlarmeConfiguration(), 46002);
    EXPECT_EQ(r.PortAlarmeMonitoring(), 46003);
    // Writes over the same root with default options: the ports must return to the demo's, with
    // nothing left from the first write. The tables are refilled here, so the record is fetched
    // again below instead of going through r.
    ecritPuisCharge({});
    EXPECT_EQ(Tables().ParametresEnregistreurs[0].PortRedistributionVideo(), 6000);
    EXPECT_EQ(Tables().ParametresEnregistreurs[0].PortAlarmeConfiguration(), 8000);
    EXPECT_EQ(Tables().ParametresEnregistreurs[0].PortAlarmeMonitoring(), 6666);
}

// The settings program's preview on the demo needs no right an ordinary account lacks: every
// camera has the demo's HTTP port, which any user may bind (the system's default start of the
// unprivileged ports is 1024), and the demo serves a camera at each loopback place; an option
// moves them (a camera of the network gets no stand-in).
TEST_F(ConfigurationDemoTest, TheCamerasAreOnAPortAnyUserMayBind)
{
    // Checked at compile time, so a constant out of range stops the build.
    static_assert(PortHttpCamerasDemo >= 1024 && PortHttpCamerasDemo <= 65535);
    ecritPuisCharge({});
    for (int i = 0; i < Tables().NbCameras; ++i)
        EXPECT_EQ(Tables().ParametresCameras[size_t(i)].PortHttp(), PortHttpCamerasDemo) << i;
    const std::string port = std::to_string(PortHttpCamerasDemo);
    // Sixteen cameras give two entries. An entry is the address and the port joined by a space,
    // and the comparison fixes their order too.
    EXPECT_EQ(PlacesCamerasDemo(racine.path()), (std::vector<std::string>{"127.0.0.1 " + port, "127.0.0.2 " + port}));

    OptionsDemo o;
    std::vector<std::string> restants;
    std::string erreur;
    ASSERT_TRUE(LitOptionsDemo({"--camera-port=46080", "racine"}, o, restants, erreur)) << erreur;
    ecritPuisCharge(o);
    EXPECT_EQ(Tables().ParametresCameras[15].PortHttp(), 46080);
    // Moves the third camera off loopback. The list must stay at the same two places, which other
    // cameras still hold, and gain no third.
    Tables().ParametresCameras[2].FixeAdresse("192.0.2.10");
    // PlacesCamerasDemo is given a root, so the change made in memory has to be saved to its files
    // first.
    ASSERT_TRUE(SauveParametresCameras(racine / "DONNEES"));
    EXPECT_EQ(PlacesCamerasDemo(racine.path()), (std::vector<std::string>{"127.0.0.1 46080", "127.0.0.2 46080"}));
    EXPECT_TRUE(PlacesCamerasDemo(racine / "absent").empty());
}

// A fresh demo root holds the recorder's drives with every camera's storage folder, which the
// settings program's folder pickers open on, before any recording is made.
TEST_F(ConfigurationDemoTest, TheRootHoldsTheRecordersDrivesWithEveryCamerasFolder)
{
    // Overrides a value inherited from the environment, which could place the drives outside this
    // test's root.
    zr8::test::ScopedEnv drives{"ZR8_DRIVES", ""};
    ecritPuisCharge({});
    EXPECT_EQ(zr8::recorderDrivesRoot(), racine / "drives");
    for (int i = 0; i < Tables().NbCameras; ++i) {
        const std::string dossier = Tables().ParametresCameras[size_t(i)].DossierStockage();
        // The conversion yields no value for a path without a local place, hence the ASSERT before
        // it is dereferenced. The way back must then give the stored spelling exactly.
        const auto local = zr8::localPathOfRecorderPath(dossier);
        ASSERT_TRUE(local) << dossier;
        EXPECT_TRUE(fs::is_directory(*local)) << dossier;
        EXPECT_EQ(zr8::recorderPathOfLocalPath(*local), dossier) << "named on disk as stored";
    }
}

TEST(OptionsDemo, BadWordsAreRefused)
{
    // The words cover an option without its value, a port of 0, ports above 65535 (65536 is the
    // first), a value that is no number, a value given to a plain switch, camera counts outside
    // the demo's 16, and an unknown option.
    for (const char* mot : {"--plate-port", "--plate-port=0", "--plate-port=70000", "--plate-port=x", "--users=1",
                            "--operator-cameras=17", "--operator-cameras=-1", "--recorder-port=0",
                            "--reload-port=65536", "--dispatcher-port=x", "--camera-port=0", "--camera-port=65536",
                            "--autre"}) {
        // Fresh for each word, so that the error text checked below can only come from that word.
        OptionsDemo o;
        std::vector<std::string> restants;
        std::string erreur;
        EXPECT_FALSE(LitOptionsDemo({mot}, o, restants, erreur)) << mot;
        EXPECT_FALSE(erreur.empty());
    }
    EXPECT_NE(AideOptionsDemo().find("--plate-port"), std::string::npos);
}

TEST_F(ConfigurationDemoTest, TheRecorderStandInServesTheDemoCamerasOnItsPort)
{
    ASSERT_TRUE(EcritConfigurationDemo(racine.path(), {}));
    std::string erreur;
    // Reads the DONNEES folder directly, without the table load of ecritPuisCharge.
    const auto configuration = LitConfigurationEnregistreur(racine / "DONNEES", erreur);
    ASSERT_TRUE(configuration) << erreur;
    EXPECT_EQ(configuration->port, 6000);
    ASSERT_EQ(configuration->cameras.size(), 16u);
    EXPECT_EQ(configuration->cameras[0].libelle, "CAM1");
    EXPECT_EQ(configuration->cameras[0].codec, CodecFlux::H264);
    EXPECT_EQ(configuration->cameras[1].codec, CodecFlux::Mjpeg);
    EXPECT_EQ(configuration->cameras[2].codec, CodecFlux::Mpeg4);
    EXPECT_EQ(configuration->portDispatcheur, 6666) << "where it sends the demo's alarms";
    OptionsDemo o;
    // Sets the field without going through the option words; the file is then written and read
    // again, and the new port must come back.
    o.PortDispatcheur = 46666;
    ASSERT_TRUE(EcritConfigurationDemo(racine.path(), o));
    EXPECT_EQ(LitConfigurationEnregistreur(racine / "DONNEES", erreur)->portDispatcheur, 46666);
}

// The demo makes each camera's thumbnail under the name the programs give its label, a renamed
// camera's too.
TEST_F(ConfigurationDemoTest, TheThumbnailsAreNamedAfterTheCamerasLabels)
{
    ASSERT_TRUE(EcritConfigurationDemo(racine.path(), {}));
    const std::vector<std::string> vignettes = VignettesCamerasDemo(racine.path());
    ASSERT_EQ(vignettes.size(), 16u);
    EXPECT_EQ(vignettes[0], "1 CAM1.bmp");
    // The number before the label starts at 1, so index 9 carries 10.
    EXPECT_EQ(vignettes[9], "10 COULOIR.bmp");
    EXPECT_EQ(vignettes[15], "16 TOIT.bmp");
    // Unlike PlacesCamerasDemo, which returns an empty list for an absent root, this one falls
    // back on the demo's own names.
    EXPECT_EQ(VignettesCamerasDemo(racine / "absent"), vignettes) << "a root without cameras: the demo's";
    // Changes the saved files, so the next call must read them anew. The camera keeps its number 2
    // and only the label part of the name changes.
    ASSERT_TRUE(zr8::test::RenommeCamera(racine / "DONNEES", "CAM2", "ENTREE2"));
    const std::vector<std::string> apres = VignettesCamerasDemo(racine.path());
    EXPECT_NE(std::find(apres.begin(), apres.end(), "2 ENTREE2.bmp"), apres.end());
}
