// The backup's content without widgets, on a temporary root holding the demo configuration: a
// backup then a restore into a changed copy gives back every file byte for byte, and a damaged
// document is refused whole with what is wrong.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

#include "libs/store/etat_programme.h"
#include "libs/store/dossiers.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/verrou_ensemble.h"
#include "platform/cp1252.h"
#include "services/recorder/configuration_demo.h"
#include "tests/support/racine_demo.h"
#include "tests/support/temp_folder.h"
#include "tests/zozivezo/pages/backup/fichiers_racine.h"
#include "zozivezo/pages/backup/contenu_backup.h"
#include "zozivezo/pages/backup/fichier_backup.h"

namespace fs = std::filesystem;

namespace {

using namespace zr8::test;

constexpr char General[] = "c:\\zr8\\General.csv";

class ContenuSauvegarde : public ::testing::Test {
protected:
    void SetUp() override
    {
        CopieRacineDemo(racine.path());
        ASSERT_TRUE(EcritConfigurationDemo(racine.path(), OptionsDemo{}));
        VideTables();
        Etat().NomProgramme = "zozivezo";
        Etat().Dossiers = DossiersDe(racine.path());
        // The files that are not part of every demo: INI, look, deferred actions, general file.
        writeFile(racine / "zozivezo.INI", "[Skin]\r\nTitleFont=Arial\r\n");
        writeFile(racine / "DONNEES" / "visualisateur.lck", "1\r\n2\r\n");
        writeFile(racine / "DONNEES" / "filemanager.txt", "RemoveDir\tc:\\ancien\r\n");
        // The recorder names a general multi-site file, which the backup holds too.
        const fs::path enregistreurs = racine / "DONNEES" / "enregistreurs_v1.dat";
        auto e = LitEnregistrements<ParametresEnregistreur>(enregistreurs);
        ASSERT_TRUE(e && !e->empty());
        (*e)[0].FixeCheminFichierGeneral(General);
        std::string octets;
        for (const ParametresEnregistreur& r : *e)
            octets.append(reinterpret_cast<const char*>(r.octets()), ParametresEnregistreur::Taille);
        writeFile(enregistreurs, octets);
        Tables().CheminFichierGeneralCsv = General;
        fs::create_directories(racine / "drives" / "c" / "zr8");
        writeFile(racine / "drives" / "c" / "zr8" / "General.csv", std::string("a;b\r\n\0\xff", 7));
    }
    void TearDown() override { VideTables(); }

    // The configuration files and the general multi-site file.
    Contenus etat() const
    {
        Contenus c = FichiersConfiguration(racine.path());
        c["General.csv"] = readFile(racine / "drives" / "c" / "zr8" / "General.csv");
        return c;
    }

    TempFolder racine;
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    ScopedEnv drives{"ZR8_DRIVES", (racine / "drives").string()};
};

TEST_F(ContenuSauvegarde, ARestoreIntoAChangedCopyGivesBackEveryFileByteForByte)
{
    const fs::path sauvegardes = racine / "Backups";
    fs::create_directories(sauvegardes);
    writeFile(CheminBackup(sauvegardes), "ancienne");
    std::string erreur;
    ASSERT_TRUE(EcritBackup(sauvegardes, "2026-12-16T10:00:00", erreur)) << erreur;
    const auto avant = etat();
    const std::string document = readFile(CheminBackup(sauvegardes));
    EXPECT_EQ(document.rfind("<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\r\n<configuration_quelvo version=\"1\" "
                             "date=\"2026-12-16T10:00:00\">\r\n", 0), 0u);

    const LectureBackup lecture = LitBackup(document);
    ASSERT_EQ(lecture.erreur, "");
    EXPECT_FALSE(lecture.sansConfiguration);
    std::map<std::string, int> parDossier;
    for (const FichierBackup& f : lecture.fichiers)
        ++parDossier[f.nom];
    EXPECT_EQ(parDossier.count("cameras_v1.dat"), 1u);
    EXPECT_EQ(parDossier.count("peripheriques_v2.dat"), 1u);
    EXPECT_EQ(parDossier.count("filemanager.txt"), 1u);
    EXPECT_EQ(parDossier.count("visualisateur.lck"), 1u);
    EXPECT_EQ(parDossier.count("zozivezo.INI"), 1u);
    EXPECT_EQ(parDossier.count("c:\\zr8\\General.csv"), 1u);

    // The copy is changed: files rewritten, one removed, the general file emptied.
    writeFile(racine / "DONNEES" / "cameras_v1.dat", "abimé");
    writeFile(racine / "zozivezo.INI", "[Skin]\r\n");
    fs::remove(racine / "DONNEES" / "visualisateur.lck");
    writeFile(racine / "drives" / "c" / "zr8" / "General.csv", "");
    ASSERT_EQ(Differences(etat(), avant).size(), 4u);
    ASSERT_TRUE(RestaureFichiers(lecture.fichiers, erreur)) << erreur;
    EXPECT_EQ(Differences(etat(), avant), std::vector<std::string>{}) << "every file back, no temporary file left";
}

// The rename of the last but one file fails: the files already put in place (one of them a file
// the copy had lost) get their content of before back.
TEST_F(ContenuSauvegarde, ARestoreWhoseRenameFailsPartwayLeavesEveryFileAsItWas)
{
    std::vector<FichierBackup> fichiers;
    std::string erreur;
    ASSERT_TRUE(LitFichiersConfiguration(fichiers, erreur));
    writeFile(racine / "DONNEES" / "cameras_v1.dat", "abimé");
    writeFile(racine / "zozivezo.INI", "[Skin]\r\n");
    fs::remove(racine / "DONNEES" / "visualisateur.lck");
    const auto avant = etat();
    std::size_t appels = 0;
    const bool ok = RestaureFichiers(fichiers, erreur, [&](const char* de, const char* vers) {
        if (++appels == fichiers.size() - 1) {
            errno = EIO;
            return -1;
        }
        return std::rename(de, vers);
    });
    EXPECT_FALSE(ok);
    ASSERT_GT(appels, 3u);
    EXPECT_NE(erreur.find("zozivezo.INI"), std::string::npos) << erreur;
    EXPECT_EQ(Differences(etat(), avant), std::vector<std::string>{}) << "every file as before, no temporary file left";
}

// By the time the rename of the last but one file fails, the camera file has become a folder that
// its old content cannot be renamed over: the text names it and the copy that keeps its old
// content; the other files are as they were.
TEST_F(ContenuSauvegarde, ARollBackThatFailsNamesTheFileNotPutBack)
{
    std::vector<FichierBackup> fichiers;
    std::string erreur;
    ASSERT_TRUE(LitFichiersConfiguration(fichiers, erreur));
    const fs::path cameras = racine / "DONNEES" / "cameras_v1.dat";
    writeFile(cameras, "abimé");
    std::size_t appels = 0;
    const bool ok = RestaureFichiers(fichiers, erreur, [&](const char* de, const char* vers) {
        if (++appels < fichiers.size() - 1)
            return std::rename(de, vers);
        fs::remove(cameras);
        fs::create_directories(cameras / "occupe");
        errno = EIO;
        return -1;
    });
    EXPECT_FALSE(ok);
    std::vector<fs::path> copies;
    for (const auto& e : fs::directory_iterator(racine / "DONNEES"))
        if (e.path().filename().string().rfind("cameras_v1.dat.", 0) == 0)
            copies.push_back(e.path());
    ASSERT_EQ(copies.size(), 1u) << "the old content's copy stays beside its file";
    EXPECT_EQ(readFile(copies[0]), "abimé");
    const std::string ligne = zr8::ansi("\r\nNon remis en état : ") + cameras.string() +
                              zr8::ansi(" (ancien contenu gardé dans ") + copies[0].string() + ")";
    EXPECT_EQ(erreur.find("\r\n"), erreur.find(ligne)) << erreur;
    EXPECT_EQ(erreur.size() - erreur.find(ligne), ligne.size()) << "the only file not put back: " << erreur;
}

// A restore replaces the data folder's files under the lock of its set: a save stopped half-way
// is completed first, so that it never lands over the restored files later; one whose completion
// fails refuses the restore, which then changes nothing.
TEST_F(ContenuSauvegarde, ARestoreFirstCompletesAStoppedSaveOrIsRefused)
{
    std::vector<FichierBackup> fichiers;
    std::string erreur;
    ASSERT_TRUE(LitFichiersConfiguration(fichiers, erreur));
    const auto sauvegardes = etat();
    const fs::path donnees = racine / "DONNEES";
    writeFile(donnees / "cameras_v1.dat.AAAAAA", "sauvegarde arrêtée");
    writeFile(MarqueurEnsemble(donnees), "cameras_v1.dat.AAAAAA\tcameras_v1.dat\r\n");
    ASSERT_TRUE(RestaureFichiers(fichiers, erreur)) << erreur;
    EXPECT_FALSE(fs::exists(MarqueurEnsemble(donnees)));
    EXPECT_EQ(Differences(etat(), sauvegardes), std::vector<std::string>{});

    // A stopped save whose file cannot be put in place.
    writeFile(donnees / "autre.dat.AAAAAA", "");
    fs::create_directories(donnees / "autre.dat" / "x");
    writeFile(MarqueurEnsemble(donnees), "autre.dat.AAAAAA\tautre.dat\r\n");
    writeFile(donnees / "cameras_v1.dat", "abimé");
    const auto avant = etat();
    EXPECT_FALSE(RestaureFichiers(fichiers, erreur));
    EXPECT_NE(erreur.find((donnees / "autre.dat").string()), std::string::npos) << erreur;
    EXPECT_EQ(Differences(etat(), avant), std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(MarqueurEnsemble(donnees)));
}

// The files a restore leaves as they are: those on disk that the backup does not hold; a file
// that exists nowhere is not named.
TEST_F(ContenuSauvegarde, TheFilesABackupLacksAreNamed)
{
    std::vector<FichierBackup> fichiers;
    std::string erreur;
    ASSERT_TRUE(LitFichiersConfiguration(fichiers, erreur));
    EXPECT_EQ(FichiersLaissesTelsQuels(fichiers), std::vector<std::string>{});
    std::erase_if(fichiers, [](const FichierBackup& f) {
        return f.nom == "visualisateur.lck" || f.nom == General || f.nom == "filemanager.txt";
    });
    fs::remove(racine / "DONNEES" / "filemanager.txt");
    EXPECT_EQ(FichiersLaissesTelsQuels(fichiers), (std::vector<std::string>{"visualisateur.lck", General}));
}

TEST_F(ContenuSauvegarde, ADamagedDocumentIsRefusedWithWhatIsWrong)
{
    std::vector<FichierBackup> fichiers;
    std::string erreur;
    ASSERT_TRUE(LitFichiersConfiguration(fichiers, erreur));
    const std::string bon = ComposeBackup(fichiers, "d");
    auto avec = [](const std::string& fichier) {
        return std::string(ContenuBackup) + "<configuration_quelvo version=\"1\">" + fichier + "</configuration_quelvo>";
    };
    struct Cas {
        const char* nom;
        std::string document;
        const char* attendu;
    };
    const std::vector<Cas> cas = {
        {"truncated", bon.substr(0, bon.size() / 2), "fichier illisible"},
        {"cut at the end", bon.substr(0, bon.size() - 3), "fichier illisible"},
        {"a name with ..", avec("<fichier dossier=\"donnees\" nom=\"../cameras_v1.dat\">AAAA</fichier>"), "nom de fichier"},
        {"a name outside the list", avec("<fichier dossier=\"donnees\" nom=\"autre.dat\">AAAA</fichier>"), "nom de fichier"},
        {"a recorder path with ..", avec("<fichier dossier=\"enregistreur\" nom=\"c:\\..\\x\">AAAA</fichier>"), "nom de fichier"},
        {"an unknown folder", avec("<fichier dossier=\"racine\" nom=\"cameras_v1.dat\">AAAA</fichier>"), "dossier inconnu"},
        {"a payload that does not decode", avec("<fichier dossier=\"donnees\" nom=\"cameras_v1.dat\">@@@@</fichier>"), "contenu illisible"},
        {"a payload cut short", avec("<fichier dossier=\"donnees\" nom=\"cameras_v1.dat\">QUJD=</fichier>"), "contenu illisible"},
        {"a file twice", avec("<fichier dossier=\"donnees\" nom=\"feries_v1.dat\"></fichier>"
                              "<fichier dossier=\"donnees\" nom=\"feries_v1.dat\"></fichier>"), "en double"},
        {"an element inside a file", avec("<fichier dossier=\"donnees\" nom=\"feries_v1.dat\"><a/></fichier>"), "fichier illisible"},
        {"a foreign element", avec("<camera>1</camera>"), "inconnu"},
        {"a foreign root element", std::string(ContenuBackup) + "<config><camera>CAM1</camera></config>", "pas une sauvegarde"},
        {"another version", std::string(ContenuBackup) + "<configuration_quelvo version=\"2\"/>", "version inconnue : 2"},
        {"garbage after the root", bon + "<", "fichier illisible"},
        {"a general file the recorder does not name",
         avec("<fichier dossier=\"enregistreur\" nom=\"c:\\zr8\\autre.csv\">AAAA</fichier>"), "nom de fichier"},
    };
    for (const Cas& c : cas) {
        const LectureBackup l = LitBackup(c.document);
        EXPECT_NE(l.erreur.find(zr8::ansi(c.attendu)), std::string::npos) << c.nom << ": " << l.erreur;
        EXPECT_FALSE(l.sansConfiguration) << c.nom;
    }
    for (const std::string& vide : {std::string(ContenuBackup), std::string(), std::string("  \r\n")}) {
        const LectureBackup l = LitBackup(vide);
        EXPECT_TRUE(l.sansConfiguration);
        EXPECT_EQ(l.erreur, "");
    }
    const LectureBackup l = LitBackup(avec("<fichier dossier=\"donnees\" nom=\"feries_v1.dat\"></fichier>"));
    ASSERT_EQ(l.erreur, "") << "an empty file is a file";
    ASSERT_EQ(l.fichiers.size(), 1u);
    EXPECT_EQ(l.fichiers[0].octets, "");
}

} // namespace
