// The whole start-up load on data folders written byte by byte.
#include <gtest/gtest.h>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "tests/libs/store/chargement/configuration_cassee.h"
#include "tests/libs/store/chargement/octets_test.h"
#include "libs/store/actions_differees.h"
#include "libs/store/chargement/chargement_configuration.h"
#include "libs/store/chargement/etat_chargement.h"
#include "libs/store/corrections/corrections.h"
#include "libs/store/dossiers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/sauvegarde_images.h"
#include "libs/store/tables/controles_chargement.h"
#include "libs/store/tables/tables_parametres.h"

namespace fs = std::filesystem;
using zr8::ansi;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

// Gives each test its own root folder and resets the program-wide state that the load reads and
// fills: tables, start-up values, correction counters and installed checks. The tests write the
// data files themselves, then run the load.
class Chargement_ : public ::testing::Test {
protected:
    // racine_ is declared before racineEnv_ and so is built first, which means its path exists
    // when the environment variable is set.
    Chargement_() : racineEnv_("ZR8_ROOT", racine_.path().string())
    {
        Etat().NomProgramme = "zozivezo";
        Etat().MemoMessagesCible = nullptr;
        Etat().Dossiers = DossiersDe(racine_.path());
        VideTables();
        Chargement() = ValeursChargement{};
        FixeDestinations({});
        // A test that calls InstalleCorrections must not leave its checks to the next one, whose
        // expected counts and flags may differ.
        ControlesChargement() = ControlesParametres{};
        fs::create_directories(donnees());
    }
    // This body runs before the members are destroyed, so the shared state lets go of the folder
    // paths while the temporary folder object still exists.
    ~Chargement_() override
    {
        VideTables();
        Etat().Dossiers = {};
    }

    fs::path racine() const { return racine_.path(); }
    fs::path donnees() const { return racine_ / "DONNEES"; }
    // The load copies the reference pictures here, beside the data folder.
    fs::path sauvegarde() const { return racine_ / "DONNEES.TMP"; }
    // The journal's texts, without their time stamps.
    std::vector<std::string> journal() const
    {
        // Drops the first 20 characters of each line. A line shorter than that would make substr
        // throw and fail the test.
        std::vector<std::string> lignes;
        std::istringstream in(readFile(racine_ / "zozivezo.log"));
        for (std::string l; std::getline(in, l);)
            lignes.push_back(l.substr(20));
        return lignes;
    }

    // Collects the message boxes raised by the load, so that a test can check their number, text,
    // title and style.
    zr8::test::ScriptedMessages boites;

private:
    zr8::test::TempFolder racine_;
    zr8::test::ScopedEnv racineEnv_;
};

} // namespace

TEST_F(Chargement_, BrokenConfigurationIsRepairedReportedAndJournalled)
{
    zr8::test::EcritConfigurationCassee(donnees());
    ASSERT_TRUE(ChargeEtVerifieParametres());

    // The 15 corrections made over twelve groups lead to a single box; the detail per group goes
    // to the journal only.
    ASSERT_EQ(boites.shown.size(), 1u);
    // The box receives its text in the Windows ANSI code page, hence ansi(), while the same
    // sentence is compared as UTF-8 in the journal below.
    EXPECT_EQ(boites.shown[0].texte, ansi("Des problèmes d'intégrité référentielle ont été corrigés"));
    EXPECT_EQ(boites.shown[0].titre, ansi("Intégrité référentielle"));
    EXPECT_EQ(boites.shown[0].style, zr8::BoiteOk);
    for (int g = 0; g < NbGroupesIntegrite; ++g)
        EXPECT_EQ(Chargement().CorrectionsIntegrite[std::size_t(g)], zr8::test::CorrectionsConfigurationCassee[std::size_t(g)]) << g;
    // The repairs exist only in memory at this point, so the configuration must be flagged as
    // modified for a save to be due.
    EXPECT_EQ(Tables().ConfigModifiee.load(), 1);
    EXPECT_EQ(journal(), (std::vector<std::string>{
                             "Des problèmes d'intégrité référentielle ont été corrigés", // UTF-8
                             "Enregistreurs: 1 correction(s)",
                             "Caméras: 1 correction(s)",
                             "Utilisateurs: 1 correction(s)",
                             "Alarmes: 3 correction(s)",
                             "Monitorings: 1 correction(s)",
                             "Destinataires: 1 correction(s)",
                             "Plans: 2 correction(s)",
                             "Points de vente: 1 correction(s)",
                             "Plaques: 1 correction(s)",
                             "Contrôles d'accès: 1 correction(s)",
                             "Points de mesures: 1 correction(s)",
                             "Reconnaissance faciale: 1 correction(s)",
                         }));

    // The start-up values of the recorder record, the picture backup, the deferred actions
    // (the removal of a folder in use, written in another case, is dropped).
    EXPECT_EQ(Destinations().PortDispatcheur, 6666);
    EXPECT_EQ(Destinations().PortGestionAlarmes, 6003);
    EXPECT_EQ(Destinations().AdresseGestionAlarmes, "127.0.0.1");
    // Two cameras are loaded, but only CAM1 has a picture in the data folder, so the index has one
    // line.
    EXPECT_EQ(readFile(sauvegarde() / "index.lst"), "CAM1.bmp\r\n");
    // The data folder's list held two removals. The one for cam1 names the folder of camera CAM1
    // and is dropped, which leaves one line in the working copy.
    EXPECT_EQ(readFile(donnees() / "~filemanager.txt"), "RemoveDir\tc:\\stockage\\ancienne\r\n");
    // The files themselves are written back only by the next save.
    EXPECT_EQ(Tables().ParametresEnregistreurs[0].CamerasVoies(119), 0);
    // Still the size of one recorder record.
    EXPECT_EQ(fs::file_size(donnees() / "enregistreurs_v1.dat"), 7805u);
}

TEST_F(Chargement_, LongAlarmManagementAddressIsCutTo20Characters)
{
    // A recorder with one channel. The ports sit at 2751 and 2795 and the alarm address at 2755;
    // its 31 characters end before the second port, so the record itself is well formed.
    zr8::test::Octets r(7805);
    r.entier(4, 1).entier(79, 1).entier(2751, 7001).entier(2795, 7003).texte(2755, "alarmes.exemple-tres-long.local");
    writeFile(donnees() / "enregistreurs_v1.dat", r.octets());
    ASSERT_TRUE(ChargeEtVerifieParametres());
    EXPECT_TRUE(boites.shown.empty());
    EXPECT_EQ(Destinations().PortDispatcheur, 7001);
    EXPECT_EQ(Destinations().PortGestionAlarmes, 7003);
    // "alarmes." is 8 characters, "exemple" brings it to 15 and "-tres" to 20, where the cut
    // falls.
    EXPECT_EQ(Destinations().AdresseGestionAlarmes, "alarmes.exemple-tres");
}

TEST_F(Chargement_, EveryFailingStepIsListedInOneBoxAndTheLoadStops)
{
    // Starts from data that would load with repairs, then damages three things. The five stray
    // bytes follow two whole camera records, which is why two cameras are still counted at the
    // end.
    zr8::test::EcritConfigurationCassee(donnees());
    // A camera file and a plan file cut inside a record, and a backup folder that is a file.
    writeFile(donnees() / "cameras_v1.dat", readFile(donnees() / "cameras_v1.dat") + "court");
    // 100 bytes is less than one plan record of 5871 bytes.
    writeFile(donnees() / "plans_v1.dat", std::string(100, '\0'));
    // A plain file under the backup folder's name prevents that folder from being created.
    writeFile(sauvegarde(), "pas un dossier");

    EXPECT_FALSE(ChargeEtVerifieParametres());
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].titre, "Initialisation");
    EXPECT_EQ(boites.shown[0].style, zr8::BoiteOk);
    EXPECT_EQ(boites.shown[0].texte, ansi("Erreur lors du chargement des paramètres des Caméras\r\n"
                                          "Erreur lors du chargement des paramètres des Plans\r\n"
                                          "Erreur lors du chargement des images de références et vignettes\r\n"));
    // No repair run, no start-up values, no working copy of the deferred actions.
    EXPECT_EQ(Chargement().CorrectionsIntegrite, (std::array<int32_t, NbGroupesIntegrite>{}));
    // These are the values that were in place before the load, not the dispatcher port 6666 and
    // the address held in the recorder file.
    EXPECT_EQ(Destinations().PortDispatcheur, 6001);
    EXPECT_EQ(Destinations().PortGestionAlarmes, 6003);
    EXPECT_EQ(Destinations().AdresseGestionAlarmes, "");
    EXPECT_FALSE(fs::exists(donnees() / "~filemanager.txt"));
    // Every loader still ran.
    EXPECT_EQ(Tables().NbCameras, 2);
    EXPECT_EQ(Tables().NbAlarmes, 1);
    EXPECT_EQ(Tables().NbRecoFaces, 1);
}

// With the settings window's messages pane registered (a load after a restore), the loaders'
// texts for the developer reach the journal and the trace only; the user reads the box.
TEST_F(Chargement_, TheLoadersDeveloperTextsStayOutOfTheMessagesPane)
{
    std::vector<std::string> pane;
    // The callback holds a reference to the local vector, so it must be removed from the shared
    // state before this test returns.
    Etat().MemoMessagesCible = [&](const std::string& ligne) { pane.push_back(ligne); };
    Etat().ModeDebug = 1;
    zr8::test::EcritConfigurationCassee(donnees());
    writeFile(donnees() / "cameras_v1.dat", readFile(donnees() / "cameras_v1.dat") + "court");
    EXPECT_FALSE(ChargeEtVerifieParametres());
    // Both settings are put back before the first ASSERT below, since a failing ASSERT leaves the
    // test at once and would skip them.
    Etat().ModeDebug = 0;
    Etat().MemoMessagesCible = nullptr;

    EXPECT_EQ(pane, std::vector<std::string>{});
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, ansi("Erreur lors du chargement des paramètres des Caméras\r\n"));
    const std::vector<std::string> lignes = journal();
    // Has to be an ASSERT: the next lines index the vector.
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0], "erreur : ChargeParametresCameras");
    // rfind with position 0 tests for a prefix. The end of the line is left open.
    EXPECT_EQ(lignes[1].rfind("erreur: read, ChargeParametresCameras", 0), 0u) << lignes[1];
    EXPECT_NE(readFile(racine() / "zozivezo.txt").find("erreur: read, ChargeParametresCameras"), std::string::npos)
        << "and the trace";
}

TEST_F(Chargement_, ConsistentConfigurationShowsNoBox)
{
    zr8::test::EcritConfigurationCassee(donnees());
    ASSERT_TRUE(ChargeEtVerifieParametres());
    // The first load has shown its own repair box, which must not be counted for the second one.
    boites.shown.clear();
    // Loaded again from what the repairs left (written back as a save would).
    std::string cameras;
    // Joins the repaired records end to end, which is the layout of the camera file.
    for (int i = 0; i < Tables().NbCameras; ++i)
        cameras += zr8::test::octetsDe(Tables().ParametresCameras[std::size_t(i)]);
    writeFile(donnees() / "cameras_v1.dat", cameras);
    // These files still hold the dangling references, because the first load corrected the tables
    // in memory only. The device file stays, so the input that CAM2 uses can still be looked up.
    for (const char* f : {"enregistreurs_v1.dat", "utilisateurs_v1.dat", "plans_v1.dat", "monitorings_v1.dat",
                          "destinataires_v1.dat", "alarmes_v1.dat", "caisses_v1.dat", "plaques_v1.dat",
                          "acces_v1.dat", "mesures_v1.dat", "recofaces_v1.dat"})
        fs::remove(donnees() / f);
    ASSERT_TRUE(ChargeEtVerifieParametres());
    EXPECT_TRUE(boites.shown.empty());
    // The first load left counts in all twelve groups, so zeros here also show that each load
    // starts its counters afresh.
    EXPECT_EQ(Chargement().CorrectionsIntegrite, (std::array<int32_t, NbGroupesIntegrite>{}));
}

TEST_F(Chargement_, DeferredActionsAndPictureBackupOfTheLoadedTables)
{
    zr8::test::EcritConfigurationCassee(donnees());
    ASSERT_TRUE(ChargeEtVerifieParametres());

    // CAM2 is deleted then created again in another case before the save: its removal goes.
    ASSERT_TRUE(AjouteActionDifferee(LigneSuppressionDossier("C:\\STOCKAGE\\CAM2")));
    // No camera uses this folder, so its removal is kept through the save, unlike the one for
    // CAM2.
    ASSERT_TRUE(AjouteActionDifferee(LigneSuppressionDossier("c:\\stockage\\cam7")));
    // The root of a drive is refused as a folder to remove.
    EXPECT_FALSE(AjouteActionDifferee(LigneSuppressionDossier("c:\\")));
    ASSERT_TRUE(SauveActionsDifferees());
    // The save checks the folders in use without regard to case: C:\STOCKAGE\CAM2 is the folder of
    // camera 2 and disappears from the list.
    EXPECT_EQ(readFile(donnees() / "filemanager.txt"),
              "RemoveDir\tc:\\stockage\\ancienne\r\nRemoveDir\tc:\\stockage\\cam7\r\n");
    // Once saved, the list lives in filemanager.txt and the working copy is gone.
    EXPECT_FALSE(fs::exists(donnees() / "~filemanager.txt"));

    // Quitting without saving puts the thumbnail of the load back; the end empties the backup.
    const std::string vignette = readFile(donnees() / "CAM1.bmp");
    // Stands for a picture changed during the session; the copy made by the load must win over it.
    writeFile(donnees() / "CAM1.bmp", "BM modifiee");
    ASSERT_TRUE(RestaureImagesCameras());
    EXPECT_EQ(readFile(donnees() / "CAM1.bmp"), vignette);
    VideSauvegardeImages();
    // Only the content goes. is_empty would throw if the folder itself had been deleted.
    EXPECT_TRUE(fs::is_empty(sauvegarde()));
    ASSERT_TRUE(SupprimeActionsDifferees());
}

TEST_F(Chargement_, EmptyDataFolderWithTheLoadChecksInstalled)
{
    // The function passed in supplies the machine's address. It comes back below as the alarm
    // management address of the recorder that the load creates.
    InstalleCorrections([] { return std::string("192.168.1.20"); });
    ASSERT_TRUE(ChargeEtVerifieParametres());
    EXPECT_TRUE(boites.shown.empty());
    EXPECT_EQ(Tables().NbEnregistreurs, 1);
    EXPECT_EQ(Tables().NbCameras, 0);
    // The defaults of the fresh recorder record.
    EXPECT_EQ(Destinations().PortDispatcheur, 6666);
    EXPECT_EQ(Destinations().PortGestionAlarmes, 6003);
    EXPECT_EQ(Destinations().AdresseGestionAlarmes, "192.168.1.20");
    // Filling in defaults is not counted as an integrity correction, so no box appears even though
    // the configuration is marked as modified.
    EXPECT_EQ(Chargement().CorrectionsIntegrite, (std::array<int32_t, NbGroupesIntegrite>{}));
    // The checks filled the defaults: the configuration is modified.
    EXPECT_EQ(Tables().ConfigModifiee.load(), 1);
    EXPECT_EQ(readFile(sauvegarde() / "index.lst"), "");
    EXPECT_FALSE(fs::exists(donnees() / "~filemanager.txt"));
}

TEST_F(Chargement_, BrokenConfigurationWithTheLoadChecksInstalled)
{
    InstalleCorrections([] { return std::string("127.0.0.1"); });
    zr8::test::EcritConfigurationCassee(donnees());
    ASSERT_TRUE(ChargeEtVerifieParametres());
    ASSERT_EQ(boites.shown.size(), 1u);
    // The counts are the same as without the installed checks: these must neither repair a broken
    // reference first nor add a correction of their own.
    for (int g = 0; g < NbGroupesIntegrite; ++g)
        EXPECT_EQ(Chargement().CorrectionsIntegrite[std::size_t(g)],
                  zr8::test::CorrectionsConfigurationCassee[std::size_t(g)]) << g;
}
