// The whole save: nothing without a logged-on user, every saver run, the failure box, the
// journal line and the commit of the deferred folder actions.
#include <sys/wait.h>
#include <unistd.h>

#include "tests/libs/store/dossier_sauvegarde.h"
#include "libs/store/actions_differees.h"
#include "libs/store/chargement/chargement_configuration.h"
#include "libs/store/dossiers.h"
#include "libs/store/ensemble_fichiers.h"
#include "libs/store/sauvegarde_configuration.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> FichiersParametres = {
    "acces_v1.dat",
    "alarmes_v1.dat",
    "cameras_v1.dat",
    "caisses_v1.dat",
    "destinataires_v1.dat",
    "enregistreurs_v1.dat",
    "feries_v1.dat",
    "mesures_v1.dat",
    "monitorings_v1.dat",
    "peripheriques_v2.dat",
    "plans_v1.dat",
    "plaques_v1.dat",
    "recofaces_v1.dat",
    "telecommandes_v1.dat",
    "transmetteurs_v1.dat",
    "utilisateurs_v1.dat",
};

class Sauvegarde : public DossierSauvegarde {
protected:
    std::vector<std::string> donnees() const
    {
        std::vector<std::string> noms;
        for (const auto& e : fs::directory_iterator(racine / "DONNEES"))
            noms.push_back(e.path().filename().string());
        std::sort(noms.begin(), noms.end());
        return noms;
    }
};

TEST_F(Sauvegarde, NoUserLoggedOnWritesNothing)
{
    Etat().UtilisateurConnecte = 0;
    camera(1, "CAM1", 1);
    ASSERT_TRUE(AjouteActionDifferee("RemoveDir\td:\\stock\\vieille"));
    EXPECT_TRUE(SauveTousParametres());
    EXPECT_EQ(donnees(), std::vector<std::string>{"~filemanager.txt"});
    EXPECT_FALSE(fs::exists(fichierGeneral));
    EXPECT_FALSE(fs::exists(racine / "zozivezo.log"));
    EXPECT_TRUE(boites.shown.empty());
}

TEST_F(Sauvegarde, EveryFileTheJournalLineAndTheDeferredActions)
{
    ParametresCamera& c = camera(1, "CAM1", 1);
    c.FixeMotDePasse("motdepasse-camera");
    ASSERT_TRUE(AjouteActionDifferee("RemoveDir\td:\\stock\\vieille"));
    EXPECT_TRUE(SauveTousParametres());
    // The plates file is written only when this program's plate table changed: here it did not.
    std::vector<std::string> attendus = FichiersParametres;
    std::erase(attendus, std::string("plaques_v1.dat"));
    attendus.push_back("filemanager.txt");
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(donnees(), attendus);
    EXPECT_EQ(zr8::test::readFile(racine / "DONNEES" / "filemanager.txt"), "RemoveDir\td:\\stock\\vieille\r\n");
    EXPECT_EQ(journal(), std::vector<std::string>{"Sauvegarde de la configuration"});
    EXPECT_EQ(zr8::test::readFile(racine / "zozivezo.log").find("motdepasse"), std::string::npos);
    EXPECT_TRUE(boites.shown.empty());
    // The copies the general file is made from.
    EXPECT_EQ(t.AdresseEnregistreurCsv, "192.168.1.10");
    EXPECT_EQ(t.CheminFichierGeneralCsv, "c:\\zr8\\general.csv");
}

TEST_F(Sauvegarde, FailingSaversAreListedInOneBoxAndTheOthersStillRun)
{
    camera(1, "CAM1", 1);
    // A folder where two files should be: their replacement fails.
    fs::create_directories(racine / "DONNEES" / "plans_v1.dat" / "x");
    fs::create_directories(racine / "DONNEES" / "telecommandes_v1.dat" / "x");
    t.ParametresEnregistreurs[0].FixeCheminFichierGeneral("general.csv");
    EXPECT_FALSE(SauveTousParametres());
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].titre, "Initialisation");
    EXPECT_EQ(boites.shown[0].style, zr8::BoiteOk);
    EXPECT_EQ(boites.shown[0].texte, zr8::ansi("sauvegarde plans: erreur\r\nsauvegarde télécommandes: erreur\r\n"
                                               "Fichier général multi-quelvo INACCESSIBLE\r\n"));
    for (const std::string& f : FichiersParametres) {
        const bool attendu = f != "plans_v1.dat" && f != "telecommandes_v1.dat" && f != "plaques_v1.dat";
        EXPECT_EQ(fs::is_regular_file(racine / "DONNEES" / f), attendu) << f;
    }
}

TEST_F(Sauvegarde, FailedDeferredActionsAreListed)
{
    ASSERT_TRUE(AjouteActionDifferee("RemoveDir\td:\\stock\\vieille"));
    fs::create_directories(racine / "DONNEES" / "filemanager.txt" / "x");
    EXPECT_FALSE(SauveTousParametres());
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, zr8::ansi("sauvegarde actions différées: erreur\r\n"));
}

// A save that stops (the process ends) after its first rename: the next load completes the set,
// so that the camera added with its channel is found in both files and stays on its channel.
TEST_F(Sauvegarde, AStopBetweenTwoRenamesLoadsTheWholeNewSet)
{
    Etat().Dossiers = DossiersDe(racine.path());
    const fs::path donnees = racine / "DONNEES";
    camera(1, "CAM1", 1);
    ASSERT_TRUE(SauveTousParametres());
    camera(2, "CAM2", 2);
    ASSERT_TRUE(AjouteActionDifferee("RemoveDir\td:\\stock\\vieille"));
    const pid_t fils = ::fork();
    ASSERT_GE(fils, 0);
    if (fils == 0) {
        int renommes = 0;
        SauveTousParametres([&renommes](const char* de, const char* vers) {
            if (renommes++ == 1)
                ::_exit(0); // the program stops between the first and the second rename
            return std::rename(de, vers);
        });
        ::_exit(1);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
    ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    ASSERT_TRUE(fs::exists(MarqueurEnsemble(donnees)));

    VideTables();
    ASSERT_TRUE(ChargeEtVerifieParametres());
    EXPECT_TRUE(boites.shown.empty()); // no repair was needed
    ASSERT_EQ(t.NbCameras, 2);
    EXPECT_EQ(t.ParametresCameras[1].Libelle(), "CAM2");
    EXPECT_EQ(t.ParametresEnregistreurs[0].CamerasVoies(0), 1);
    EXPECT_EQ(t.ParametresEnregistreurs[0].CamerasVoies(1), 2);
    EXPECT_EQ(zr8::test::readFile(donnees / "filemanager.txt"), "RemoveDir\td:\\stock\\vieille\r\n");
    EXPECT_FALSE(fs::exists(MarqueurEnsemble(donnees)));
    for (const auto& e : fs::directory_iterator(donnees)) // no temporary file is left
        EXPECT_EQ(e.path().filename().string().find(".dat."), std::string::npos) << e.path();
}

} // namespace
