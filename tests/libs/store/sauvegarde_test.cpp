// The whole save: nothing without a logged-on user, every saver run, all or nothing, the failure
// box, the journal line and the commit of the deferred folder actions.
#include <map>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/libs/store/dossier_sauvegarde.h"
#include "libs/store/actions_differees.h"
#include "libs/store/chargement/chargement_configuration.h"
#include "libs/store/dossiers.h"
#include "libs/store/ensemble_fichiers.h"
#include "libs/store/sauvegarde_configuration.h"
#include "libs/store/textes.h"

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
    // The content of every file of the data folder, by name.
    std::map<std::string, std::string> contenus() const
    {
        std::map<std::string, std::string> fichiers;
        for (const auto& e : fs::directory_iterator(racine / "DONNEES"))
            if (e.is_regular_file())
                fichiers[e.path().filename().string()] = zr8::test::readFile(e.path());
        return fichiers;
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

// A saver that fails commits nothing: every file stays as the last save left it (the working copy
// of the deferred actions and the general file included), and the box names each file and why.
TEST_F(Sauvegarde, FailingSaversAreListedInOneBoxAndNoFileChanges)
{
    camera(1, "CAM1", 1);
    ASSERT_TRUE(SauveTousParametres());
    const std::string generalAvant = general();
    // A folder where two files should be: their replacement fails.
    for (const char* nom : {"plans_v1.dat", "telecommandes_v1.dat"}) {
        fs::remove(racine / "DONNEES" / nom);
        fs::create_directories(racine / "DONNEES" / nom / "x");
    }
    const std::map<std::string, std::string> avant = contenus();
    camera(2, "CAM2", 2);
    ASSERT_TRUE(AjouteActionDifferee("RemoveDir\td:\\stock\\vieille"));
    const std::string travail = zr8::test::readFile(racine / "DONNEES" / "~filemanager.txt");
    EXPECT_FALSE(SauveTousParametres());
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].titre, "Initialisation");
    EXPECT_EQ(boites.shown[0].style, zr8::BoiteOk);
    const std::string raison = " " + TexteErreurSysteme(EISDIR) + "\r\n";
    EXPECT_EQ(boites.shown[0].texte, zr8::ansi("sauvegarde plans: erreur\r\nsauvegarde télécommandes: erreur\r\n") +
                                         (racine / "DONNEES" / "plans_v1.dat").string() + raison +
                                         (racine / "DONNEES" / "telecommandes_v1.dat").string() + raison +
                                         zr8::ansi("Aucun fichier n'a été modifié\r\n"));
    std::map<std::string, std::string> apres = contenus();
    EXPECT_EQ(apres["~filemanager.txt"], travail);
    apres.erase("~filemanager.txt");
    EXPECT_EQ(apres, avant); // no file changed, none added, no temporary file left
    EXPECT_EQ(general(), generalAvant);
    EXPECT_TRUE(fs::is_directory(racine / "DONNEES" / "plans_v1.dat"));
}

// The renames never start without the marker on disk: a marker that cannot be written fails the
// save, which changes no file and says so.
TEST_F(Sauvegarde, AMarkerThatCannotBeWrittenChangesNoFile)
{
    camera(1, "CAM1", 1);
    ASSERT_TRUE(SauveTousParametres());
    fs::create_directories(MarqueurEnsemble(racine / "DONNEES") / "x");
    const std::map<std::string, std::string> avant = contenus();
    camera(2, "CAM2", 2);
    EXPECT_FALSE(SauveTousParametres());
    EXPECT_EQ(contenus(), avant);
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_NE(boites.shown[0].texte.find(MarqueurEnsemble(racine / "DONNEES").string()), std::string::npos)
        << boites.shown[0].texte;
    EXPECT_NE(boites.shown[0].texte.find(zr8::ansi("Aucun fichier n'a été modifié")), std::string::npos);
}

// A stopped save whose completion fails keeps its marker, so that the next load tries again, and
// the load says which file it could not put in place.
TEST_F(Sauvegarde, ACompletionThatFailsKeepsItsMarkerAndSaysSo)
{
    Etat().Dossiers = DossiersDe(racine.path());
    const fs::path donnees = racine / "DONNEES";
    camera(1, "CAM1", 1);
    ASSERT_TRUE(SauveTousParametres());
    zr8::test::writeFile(donnees / "plans_v1.dat.AAAAAA", "");
    zr8::test::writeFile(MarqueurEnsemble(donnees), "plans_v1.dat.AAAAAA\tplans_v1.dat\r\n");
    fs::remove(donnees / "plans_v1.dat");
    fs::create_directories(donnees / "plans_v1.dat" / "x");
    VideTables();
    EXPECT_FALSE(ChargeEtVerifieParametres());
    EXPECT_TRUE(fs::exists(MarqueurEnsemble(donnees)));
    EXPECT_TRUE(fs::exists(donnees / "plans_v1.dat.AAAAAA"));
    const std::string ligne = zr8::ansi("Sauvegarde interrompue de la configuration non terminée : ") +
                              (donnees / "plans_v1.dat").string() + " " + TexteErreurSysteme(EISDIR);
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_NE(boites.shown[0].texte.find(ligne), std::string::npos) << boites.shown[0].texte;
    EXPECT_NE(zr8::test::readFile(racine / "zozivezo.log").find(zr8::cp1252ToUtf8(ligne)), std::string::npos);
}

TEST_F(Sauvegarde, FailedDeferredActionsAreListed)
{
    ASSERT_TRUE(AjouteActionDifferee("RemoveDir\td:\\stock\\vieille"));
    fs::create_directories(racine / "DONNEES" / "filemanager.txt" / "x");
    EXPECT_FALSE(SauveTousParametres());
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, zr8::ansi("sauvegarde actions différées: erreur\r\n") +
                                         (racine / "DONNEES" / "filemanager.txt").string() + " " +
                                         TexteErreurSysteme(EISDIR) + zr8::ansi("\r\nAucun fichier n'a été modifié\r\n"));
    // The working copy stays for the next save.
    EXPECT_EQ(zr8::test::readFile(racine / "DONNEES" / "~filemanager.txt"), "RemoveDir\td:\\stock\\vieille\r\n");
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
