// The backup and restore page on Qt's offscreen platform, on a temporary root that the demo
// writer fills, with the shipped French texts, scripted boxes and a scripted folder picker.
#include <QTest>
#include <gtest/gtest.h>
#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <sys/resource.h>

#include "libs/store/actions_differees.h"
#include "libs/store/chargement/chargement_configuration.h"
#include "libs/store/corrections/corrections.h"
#include "libs/store/dossiers.h"
#include "libs/store/chargement/etat_chargement.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/enregistrements/parametres_plaque.h"
#include "libs/store/etat_programme.h"
#include "libs/store/ini/fichier_ini.h"
#include "libs/store/mots_de_passe.h"
#include "libs/store/preparation_mots_de_passe.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/verrous.h"
#include "platform/cp1252.h"
#include "services/recorder/configuration_demo.h"
#include "tests/support/gui_app.h"
#include "tests/support/ports_de_test.h"
#include "tests/support/racine_demo.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/souris.h"
#include "tests/support/temp_folder.h"
#include "tests/zozivezo/pages/backup/fichiers_racine.h"
#include "zozivezo/pages/backup/contenu_backup.h"
#include "zozivezo/pages/backup/form_backup.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/window/logique/multilingue.h"

namespace fs = std::filesystem;

namespace {

using namespace zr8::test;
using zr8::ansi;

// Clicks through the backup and restore page, or calls its methods, and checks four traces: the
// files of a temporary root, the tables in memory, the boxes shown, and the hooks that receive
// report lines, tree rebuilds and reload orders. A backup writes one XML document into the chosen
// folder. A restore asks first, scans and checks that document, tries its files, then puts them in
// place, loads the tables again and orders a reload. Most tests save a backup, change the root,
// restore, and compare pictures of the files taken before and after.
constexpr int StyleQuestion = zr8::BoiteOuiNon | zr8::BoiteIconeQuestion; // 36
constexpr int StyleExclamation = zr8::BoiteIconeAttention;                // 48
const std::string Declaration = "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\r\n";

// With 0 as the start position, rfind tests the beginning of the text only, so it does not search
// the whole document when the prefix is missing.
bool commencePar(const std::string& texte, const std::string& debut) { return texte.rfind(debut, 0) == 0; }

// Gives each test a root of its own, a loaded configuration and a shown page. The members are
// built in the order written: the root folder exists before the two environment variables that
// point into it, and both are set before SetUp runs. The page comes last since it depends on all
// the rest.
class PageBackup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The Qt application has to exist before any widget is made.
        guiApp();
        CopieRacineDemo(racine.path());
        ASSERT_TRUE(zr8::test::EcritDemoDeTest(racine.path()));
        VideTables();
        Etat().NomProgramme = "zozivezo";
        // The folders must point into the temporary root before anything is loaded, as the loads
        // below take their paths from this state.
        Etat().Dossiers = DossiersDe(racine.path());
        Etat().Reglages = ReglagesProgramme{};
        CreeSemaphores();
        // The callback returns a fixed address, so what the corrections receive does not depend on
        // the network of the machine that runs the tests.
        InstalleCorrections([] { return std::string("127.0.0.1"); });
        LitIniEtMotsDePasse(); // as the start: the demo's clear passwords are scrambled once
        ASSERT_TRUE(ChargeEtVerifieParametres());
        ASSERT_TRUE(ChargeMultilingue(racine.path()));
        // This hook and the two below stand in for the host program and only record what they are
        // told. They hold the address of the fixture, so TearDown has to remove them before it
        // goes.
        Etat().MemoMessagesCible = [this](const std::string& ligne) { rapports.push_back(ligne); };
        ActionsHoteFiches().RemplitArbre = [this](int index) { reconstructions.push_back(index); };
        ActionsHoteFiches().EnvoieReload = [this] { ++reloads; };
        // Forgets whatever boxes the load showed, so that a test counts from its own first box.
        boites.shown.clear();
        page = std::make_unique<TFormBackup>(nullptr);
        // Replaces the folder dialog, which would wait for a user. It notes the folder the dialog
        // would open on and returns the prepared choice; an empty choice stands for a cancelled
        // dialog.
        page->ChoixDossier = [this](QWidget*, const QString& depart) {
            departsChoix.push_back(depart);
            return choix;
        };
        page->resize(900, 500);
        ASSERT_TRUE(montre(*page));
    }
    void TearDown() override
    {
        // The page goes first, while the hooks and the tables it may use still exist, and its
        // destruction marks the form as closed.
        page.reset();
        ActionsHoteFiches() = {};
        Etat().MemoMessagesCible = nullptr;
        VideTables();
    }
    // The folder chosen with "...".
    void choisit(const fs::path& dossier)
    {
        // The choice is set before the click because the click runs the picker hook at once.
        choix = QString::fromStdString(dossier.string());
        cliqueCentre(*page->BtnSelRep);
    }
    // Selects what the OK button does, 1 for the backup and 2 for the restore, and refreshes the
    // captions that follow from it.
    void mode(int m)
    {
        page->ModeBackup = m;
        ASSERT_TRUE(page->AfficheModeBackup());
    }
    void ok() { cliqueCentre(*page->ButtonOk); }
    static fs::path backupDe(const fs::path& dossier) { return dossier / "backup_quelvo.xml"; }

    TempFolder racine;
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    // Scratch folders go under the temporary root too, where the trial load's leftovers can be
    // looked for.
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    ScriptedMessages boites;
    std::vector<std::string> rapports;
    std::vector<int> reconstructions;
    int reloads = 0;
    std::vector<QString> departsChoix;
    QString choix;
    std::unique_ptr<TFormBackup> page;
};

TEST_F(PageBackup, OpensOnTheProgramsBackupsFolderAndMarksItselfOpen)
{
    EXPECT_EQ(page->EditRep->text().toStdString(), (racine / "Backups").string());
    EXPECT_TRUE(FicheDeClasse(ClasseFiche::TFormBackup).Ouverte);
    EXPECT_EQ(FicheDeClasse(ClasseFiche::TFormBackup).Page, page.get());
    EXPECT_TRUE(page->AfficheDonnees());
    // The page has no record of its own to save, so its load and its validation succeed without a
    // box and leave the modified flag down.
    EXPECT_TRUE(page->ValideDonnees(true));
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_TRUE(boites.shown.empty());
    // The form's entry outlives the page, so it has to be marked closed by the destruction.
    // TearDown's second reset then finds an empty pointer and does nothing.
    page.reset();
    EXPECT_FALSE(FicheDeClasse(ClasseFiche::TFormBackup).Ouverte) << "FormDestroy";
}

TEST_F(PageBackup, TheModeGivesTheCaptions)
{
    mode(1);
    EXPECT_EQ(page->windowTitle(), "Sauvegarde de la configuration");
    EXPECT_EQ(page->LabelForm->text(), "Sauvegarde de la configuration");
    EXPECT_EQ(page->ButtonOk->Caption(), "Sauvegarder");
    mode(2);
    EXPECT_EQ(page->windowTitle(), "Restauration de la configuration");
    EXPECT_EQ(page->LabelForm->text(), "Restauration de la configuration");
    EXPECT_EQ(page->ButtonOk->Caption(), "Restaurer");
}

TEST_F(PageBackup, TypingIntoTheFolderChangesNothingAndThePickerDoes)
{
    const QString avant = page->EditRep->text();
    page->EditRep->setFocus();
    // Characters, deletion in both directions and a paste are tried one after the other, since
    // each reaches the edit field by another key path.
    QTest::keyClicks(page->EditRep, "abc");
    QTest::keyClick(page->EditRep, Qt::Key_Backspace);
    QTest::keyClick(page->EditRep, Qt::Key_Home);
    QTest::keyClick(page->EditRep, Qt::Key_Delete);
    QTest::keyClick(page->EditRep, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page->EditRep->text(), avant);

    choix.clear(); // cancelled
    cliqueCentre(*page->BtnSelRep);
    EXPECT_EQ(page->EditRep->text(), avant);
    ASSERT_EQ(departsChoix.size(), 1u);
    EXPECT_EQ(departsChoix[0], avant) << "the picker opens on the folder shown";
    choisit(racine / "ailleurs");
    EXPECT_EQ(page->EditRep->text().toStdString(), (racine / "ailleurs").string());
}

TEST_F(PageBackup, BackupIntoAMissingFolderAnsweredYesCreatesItWithTheDeclaration)
{
    mode(1);
    // A single answer is enough: it goes to the question about the folder, and the closing box
    // asks nothing.
    boites.answers = {zr8::ReponseOui};
    ok();
    const fs::path dossier = racine / "Backups";
    ASSERT_TRUE(fs::is_directory(dossier));
    const std::string document = readFile(backupDe(dossier));
    EXPECT_TRUE(commencePar(document, Declaration));
    EXPECT_EQ(LitBackup(document).erreur, "");
    ASSERT_EQ(boites.shown.size(), 2u);
    // The texts of the boxes are in the ANSI code page while this source is UTF-8, so expected
    // texts with accents have to pass through ansi.
    EXPECT_EQ(boites.shown[0].texte, ansi("Le dossier n'existe pas. Le créer ?"));
    EXPECT_EQ(boites.shown[0].titre, "Dossier");
    EXPECT_EQ(boites.shown[0].style, StyleQuestion);
    EXPECT_EQ(boites.shown[1].texte, ansi("Opération terminée"));
    EXPECT_EQ(boites.shown[1].titre, "Sauvegarde");
    EXPECT_EQ(boites.shown[1].style, zr8::BoiteOk);
    EXPECT_TRUE(rapports.empty());
    EXPECT_TRUE(reconstructions.empty()) << "the backup leaves the tree alone";
}

TEST_F(PageBackup, BackupIntoAMissingFolderAnsweredNoDoesNothing)
{
    boites.answers = {zr8::ReponseNon};
    EXPECT_FALSE(page->SauveConfiguration());
    EXPECT_FALSE(fs::exists(racine / "Backups"));
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].style, StyleQuestion);
}

TEST_F(PageBackup, AFolderThatCannotBeCreatedIsNamedInMessage14)
{
    // A plain file stands where a parent folder is needed, so the creation fails whatever rights
    // the tests run with.
    writeFile(racine / "fichier", "x");
    const fs::path dossier = racine / "fichier" / "sous";
    choisit(dossier);
    boites.answers = {zr8::ReponseOui};
    EXPECT_FALSE(page->SauveConfiguration());
    ASSERT_EQ(boites.shown.size(), 2u);
    EXPECT_EQ(boites.shown[1].texte, ansi("Impossible de créer le dossier ") + dossier.string());
    EXPECT_EQ(boites.shown[1].titre, ansi("Erreur pendant l'opération"));
    EXPECT_EQ(boites.shown[1].style, zr8::BoiteOk);
    EXPECT_EQ(readFile(racine / "fichier"), "x");
    EXPECT_FALSE(fs::exists(dossier));
}

TEST_F(PageBackup, ABackupFileThatIsAFolderGivesTheErrorBox)
{
    const fs::path dossier = racine / "sauvegardes";
    // The backup's own file name is taken by a folder, which no written or renamed file can
    // replace.
    fs::create_directories(backupDe(dossier));
    choisit(dossier);
    EXPECT_FALSE(page->SauveConfiguration());
    ASSERT_EQ(boites.shown.size(), 1u) << "the folder exists: no question";
    EXPECT_EQ(boites.shown[0].texte, ansi("Sauvegarde: Erreur pendant l'opération"));
    EXPECT_EQ(boites.shown[0].titre, "Sauvegarde");
    EXPECT_EQ(boites.shown[0].style, StyleExclamation);
    EXPECT_TRUE(fs::is_directory(backupDe(dossier)));
}

TEST_F(PageBackup, AnExistingBackupIsReplaced)
{
    const fs::path dossier = racine / "sauvegardes";
    fs::create_directories(dossier);
    writeFile(backupDe(dossier), "<config><a>ancien</a></config>\r\n");
    choisit(dossier);
    EXPECT_TRUE(page->SauveConfiguration());
    // The start of the new root element is checked as well as the declaration, so a file holding
    // the declaration alone would not pass for a backup.
    EXPECT_TRUE(commencePar(readFile(backupDe(dossier)), Declaration + "<configuration_quelvo version=\"1\""));
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, ansi("Opération terminée"));
}

TEST_F(PageBackup, AFolderOfThreeHundredCharactersIsRefused)
{
    const fs::path dossier = racine / std::string(300, 'd');
    choisit(dossier);
    EXPECT_EQ(page->EditRep->text().size(), qsizetype(dossier.string().size()));
    // Two answers are scripted although the backup shows one box: the restore further down needs a
    // yes to its own question.
    boites.answers = {zr8::ReponseOui, zr8::ReponseOui};
    EXPECT_FALSE(page->SauveConfiguration());
    ASSERT_EQ(boites.shown.size(), 1u) << "refused before the question";
    EXPECT_EQ(boites.shown[0].texte, ansi("Impossible de créer le dossier ") + dossier.string());
    EXPECT_EQ(boites.shown[0].titre, ansi("Erreur pendant l'opération"));

    boites.shown.clear();
    EXPECT_FALSE(page->RestaureConfiguration());
    ASSERT_EQ(rapports.size(), 1u);
    EXPECT_EQ(rapports[0], "Cannot open file \"" + backupDe(dossier).string() + "\". File name too long");
    // The tree is rebuilt even though the file could not be opened. Once the question has been
    // answered yes, a failed read still goes through the rebuild.
    EXPECT_EQ(reconstructions, std::vector<int>{0});
    ASSERT_EQ(boites.shown.size(), 2u);
    EXPECT_EQ(boites.shown[1].texte, ansi("Erreur pendant l'opération"));
}

TEST_F(PageBackup, RestoreAnsweredNoScansNothingAndLeavesTheTree)
{
    mode(2);
    fs::create_directories(racine / "Backups");
    writeFile(backupDe(racine / "Backups"), "<a>1</a>");
    // A count left at 5 makes the reset visible: after a refusal it has to read 0, while the
    // callback count shows that no scan ran.
    page->XmlScanner.NombreContenus = 5;
    int chemins = 0;
    page->XmlScanner.SurChemin = [&](const std::string&) { ++chemins; };
    boites.answers = {zr8::ReponseNon};
    ok();
    EXPECT_EQ(page->XmlScanner.NombreContenus, 0);
    EXPECT_EQ(chemins, 0);
    EXPECT_TRUE(reconstructions.empty());
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, ansi("Remplacer la configuration par celle du fichier ? Les plaques "
                                          "d'immatriculation connues sont remplacées aussi : celles ajoutées depuis "
                                          "la sauvegarde sont perdues."));
    EXPECT_EQ(boites.shown[0].titre, "Confirmation");
    EXPECT_EQ(boites.shown[0].style, zr8::BoiteOuiNon);
}

TEST_F(PageBackup, RestoreOfTheBackupsOwnFileRebuildsTheTreeAndSaysDone)
{
    boites.answers = {zr8::ReponseOui};
    ASSERT_TRUE(page->SauveConfiguration());
    const auto avant = FichiersConfiguration(racine.path());
    // The number of files in the document is taken from the backup itself, as the closing box has
    // to announce that same number.
    const std::size_t fichiers = LitBackup(readFile(backupDe(racine / "Backups"))).fichiers.size();
    boites.shown.clear();
    mode(2);
    // The flag is raised and the camera file damaged on purpose, so that the restore has something
    // to put right: the flag must fall back to 0 and the file must regain its bytes.
    Tables().ConfigModifiee = 1;
    writeFile(racine / "DONNEES" / "cameras_v1.dat", "abimé");
    boites.answers = {zr8::ReponseOui};
    ok();
    EXPECT_EQ(Differences(FichiersConfiguration(racine.path()), avant), std::vector<std::string>{});
    EXPECT_GT(Tables().NbCameras, 0) << "the tables are loaded again";
    EXPECT_EQ(Tables().ConfigModifiee.load(), 0);
    EXPECT_EQ(reconstructions, std::vector<int>{0});
    // One reload order for the whole restore, not one for each file.
    EXPECT_EQ(reloads, 1);
    ASSERT_EQ(boites.shown.size(), 2u);
    EXPECT_EQ(boites.shown[1].texte, ansi("Opération terminée : ") + std::to_string(fichiers) + ansi(" fichiers restaurés"));
    EXPECT_EQ(boites.shown[1].titre, "Restauration de la configuration");
    EXPECT_EQ(boites.shown[1].style, zr8::BoiteOk);
    EXPECT_TRUE(rapports.empty());
}

// A plate added since the backup (the plates editor writes straight into its file) goes with
// the restore: the question says so before anything changes, in each language of the program.
TEST_F(PageBackup, TheRestoreQuestionSaysTheKnownPlatesAreReplacedToo)
{
    boites.answers = {zr8::ReponseOui};
    ASSERT_TRUE(page->SauveConfiguration());
    const fs::path plaques = racine / "DONNEES" / "plaques_v1.dat";
    const std::string sauvegardees = readFile(plaques);
    // A whole plate record is appended to the file's bytes, the way an addition made after the
    // backup would appear.
    ParametresPlaque ajoutee;
    ajoutee.FixeId(99);
    ajoutee.FixePlaque("AJ-999-AJ");
    ajoutee.FixeNumeroWiegand(5000);
    writeFile(plaques, sauvegardees + std::string(reinterpret_cast<const char*>(ajoutee.octets()), ParametresPlaque::Taille));
    const std::string avecAjout = readFile(plaques);
    mode(2);
    const struct {
        const char *langue, *phrase;
    } langues[] = {{"Francais", "Les plaques d'immatriculation connues sont remplacées aussi : celles ajoutées depuis la "
                                "sauvegarde sont perdues."},
                   {"English", "The known number plates are replaced too: plates added since the backup are lost."},
                   {"Deutsch", "Die bekannten Kennzeichen werden ebenfalls ersetzt"}};
    // Each language is answered no, so the files stay as they are and the same question can be
    // asked again in the next one. For German only the start of the phrase is compared.
    for (const auto& [langue, phrase] : langues) {
        Etat().Reglages.LangueInterface = langue;
        // Changing the setting is not enough: the texts are loaded again for the new language to
        // take effect.
        ASSERT_TRUE(ChargeMultilingue(racine.path()));
        boites.shown.clear();
        boites.answers = {zr8::ReponseNon};
        EXPECT_FALSE(page->RestaureConfiguration());
        ASSERT_EQ(boites.shown.size(), 1u) << langue;
        EXPECT_NE(boites.shown[0].texte.find(ansi(phrase)), std::string::npos) << boites.shown[0].texte;
    }
    // Back to French before the real restore, so that what follows does not depend on the last
    // language of the loop.
    Etat().Reglages.LangueInterface = "Francais";
    ASSERT_TRUE(ChargeMultilingue(racine.path()));
    EXPECT_EQ(readFile(plaques), avecAjout) << "\"Non\" changes nothing";
    boites.shown.clear();
    boites.answers = {zr8::ReponseOui};
    EXPECT_TRUE(page->RestaureConfiguration());
    EXPECT_EQ(readFile(plaques), sauvegardees) << "the plate added since the backup is gone, as the question said";
}

TEST_F(PageBackup, ADeclarationOnlyFileRestoresNothingAndSaysSo)
{
    fs::create_directories(racine / "Backups");
    writeFile(backupDe(racine / "Backups"), Declaration);
    const auto avant = FichiersConfiguration(racine.path());
    boites.answers = {zr8::ReponseOui};
    // A document without any element counts as a success, unlike a foreign or damaged one. The
    // user still gets an exclamation box and a report line, and no reload is ordered as no file
    // changed.
    EXPECT_TRUE(page->RestaureConfiguration());
    EXPECT_EQ(Differences(FichiersConfiguration(racine.path()), avant), std::vector<std::string>{});
    EXPECT_EQ(page->XmlScanner.NombreContenus, 0);
    EXPECT_EQ(reloads, 0);
    ASSERT_EQ(rapports.size(), 1u);
    EXPECT_NE(rapports[0].find("aucune configuration"), std::string::npos) << rapports[0];
    ASSERT_EQ(boites.shown.size(), 2u);
    EXPECT_EQ(boites.shown[1].texte, ansi("Opération terminée"));
    EXPECT_EQ(boites.shown[1].titre, ansi("Opération terminée"));
    EXPECT_EQ(boites.shown[1].style, StyleExclamation);
}

TEST_F(PageBackup, ADamagedFileChangesNoFileAndReportsWhatIsWrong)
{
    boites.answers = {zr8::ReponseOui};
    ASSERT_TRUE(page->SauveConfiguration());
    const std::string bon = readFile(backupDe(racine / "Backups"));
    const std::string racineXml = Declaration + "<configuration_quelvo version=\"1\">";
    // The map is ordered by name, so the cases do not run in the order written. Each one therefore
    // has to leave the camera file as it found it.
    const std::map<std::string, std::string> cas = {
        {"truncated", bon.substr(0, bon.size() * 2 / 3)},
        {"a name with ..", racineXml + "<fichier dossier=\"donnees\" nom=\"../x.dat\">AAAA</fichier></configuration_quelvo>"},
        {"a payload that does not decode",
         racineXml + "<fichier dossier=\"donnees\" nom=\"cameras_v1.dat\">A!AA</fichier></configuration_quelvo>"},
        {"a foreign root element", Declaration + "<sauvegarde><fichier>AAAA</fichier></sauvegarde>"},
    };
    for (const auto& [nom, document] : cas) {
        writeFile(backupDe(racine / "Backups"), document);
        // Two pictures are taken: this one serves to put the camera file back at the end of the
        // case, the next one, taken after the damage, is what the refused restore must leave.
        const auto avant = FichiersConfiguration(racine.path());
        // A changed file, so that a restore that wrote anything would show.
        writeFile(racine / "DONNEES" / "cameras_v1.dat", "changé");
        const auto change = FichiersConfiguration(racine.path());
        rapports.clear();
        boites.shown.clear();
        boites.answers = {zr8::ReponseOui};
        // An edit not yet sent is simulated: a refused restore must not clear the flag, since the
        // tables in memory still hold that edit.
        Tables().ConfigModifiee = 1;
        EXPECT_FALSE(page->RestaureConfiguration()) << nom;
        EXPECT_EQ(Differences(FichiersConfiguration(racine.path()), change), std::vector<std::string>{}) << nom << ": no file changed";
        EXPECT_EQ(Tables().ConfigModifiee.load(), 1) << nom;
        ASSERT_EQ(rapports.size(), 1u) << nom;
        EXPECT_NE(rapports[0].find(ansi("rien n'est changé")), std::string::npos) << nom << ": " << rapports[0];
        ASSERT_EQ(boites.shown.size(), 2u) << nom;
        EXPECT_EQ(boites.shown[1].texte, ansi("Erreur pendant l'opération")) << nom;
        EXPECT_EQ(boites.shown[1].titre, "Erreur") << nom;
        // Puts the good camera file back for the next case.
        writeFile(racine / "DONNEES" / "cameras_v1.dat", avant.at((fs::path("DONNEES") / "cameras_v1.dat").string()));
    }
    EXPECT_EQ(reloads, 0);
}

// Files written by this process may grow to `octets` at most, with SIGXFSZ ignored so that a
// write past it fails with EFBIG: a folder where the backup cannot be written, even for root.
class LimiteFichiers {
public:
    explicit LimiteFichiers(rlim_t octets)
    {
        // The limit in force is kept so that the destructor can give it back.
        getrlimit(RLIMIT_FSIZE, &avant_);
        // The signal is ignored before the limit is lowered. Its default action ends the process,
        // so an oversized write in between would stop the whole test run.
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = avant_;
        // Only the soft limit is lowered. The hard limit stays as it was, which lets an
        // unprivileged process raise the soft one again afterwards.
        r.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~LimiteFichiers()
    {
        // The reverse order of the constructor: the limit is lifted while the signal is still
        // ignored.
        setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit avant_{};
    void (*signal_)(int) = nullptr;
};

TEST_F(PageBackup, ABackupThatCannotBeWrittenKeepsTheEarlierOneAndShowsTheError)
{
    const fs::path dossier = racine / "Backups";
    fs::create_directories(dossier);
    writeFile(backupDe(dossier), "sauvegarde précédente");
    bool sauve = true;
    {
        // The limit holds for the backup alone. Leaving the inner scope lifts it before the
        // checks, which could otherwise fail to write their own output past 1024 bytes.
        const LimiteFichiers limite(1024);
        sauve = page->SauveConfiguration();
    }
    EXPECT_FALSE(sauve);
    EXPECT_EQ(readFile(backupDe(dossier)), "sauvegarde précédente");
    EXPECT_EQ(fs::directory_iterator(dossier)->path(), backupDe(dossier)) << "no temporary file left";
    ASSERT_EQ(rapports.size(), 1u);
    // This is the system's text for EFBIG, which shows that the backup failed on the write itself
    // and that the cause reached the report.
    EXPECT_NE(rapports[0].find("File too large"), std::string::npos) << rapports[0];
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, ansi("Sauvegarde: Erreur pendant l'opération"));
    EXPECT_EQ(boites.shown[0].style, StyleExclamation);
}

TEST_F(PageBackup, RestoreOfElementsHoldingTextGivesMessage17)
{
    fs::create_directories(racine / "Backups");
    writeFile(backupDe(racine / "Backups"),
              "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\r\n<config><camera>CAM1</camera><vide/></config>\r\n");
    boites.answers = {zr8::ReponseOui};
    // ExecuteBackup chooses between backup and restore from this value. It is set directly as the
    // captions play no part here.
    page->ModeBackup = 2;
    EXPECT_FALSE(page->ExecuteBackup());
    // The text of camera and the empty element vide make two. The scan counts the whole document
    // even though its root element then has it refused.
    EXPECT_EQ(page->XmlScanner.NombreContenus, 2);
    ASSERT_EQ(rapports.size(), 1u);
    EXPECT_NE(rapports[0].find("pas une sauvegarde de configuration : config"), std::string::npos) << rapports[0];
    EXPECT_EQ(reconstructions, std::vector<int>{0});
    ASSERT_EQ(boites.shown.size(), 2u);
    EXPECT_EQ(boites.shown[1].texte, ansi("Erreur pendant l'opération"));
    EXPECT_EQ(boites.shown[1].titre, "Erreur");
    EXPECT_EQ(boites.shown[1].style, zr8::BoiteOk);
}

TEST_F(PageBackup, RestoreOfAMissingFileReportsItThenRebuildsAndGivesTheError)
{
    boites.answers = {zr8::ReponseOui};
    page->ModeBackup = 2;
    EXPECT_FALSE(page->ExecuteBackup());
    ASSERT_EQ(rapports.size(), 1u);
    EXPECT_EQ(rapports[0], "Cannot open file \"" + backupDe(racine / "Backups").string() +
                               "\". No such file or directory");
    EXPECT_EQ(reconstructions, std::vector<int>{0});
    // The first box is the question: it is asked before the file is looked for, so a missing file
    // only comes to light after the yes.
    ASSERT_EQ(boites.shown.size(), 2u) << "the report is not a box";
    EXPECT_EQ(boites.shown[1].texte, ansi("Erreur pendant l'opération"));
    EXPECT_EQ(boites.shown[1].titre, "Erreur");
}

TEST_F(PageBackup, RestoreRunsThePathThroughNestedElements)
{
    fs::create_directories(racine / "Backups");
    writeFile(backupDe(racine / "Backups"), "<a><b><c/></b></a>");
    std::vector<std::string> chemins;
    // The page's own scanner gets the recording callback. It stays in place for the second restore
    // below, so only the list has to be emptied between the two.
    page->XmlScanner.SurChemin = [&](const std::string& c) { chemins.push_back(c); };
    boites.answers = {zr8::ReponseOui};
    EXPECT_FALSE(page->RestaureConfiguration()) << "not a backup";
    // The empty element c never enters the path, so a.b is the deepest step. In the second
    // document c has a start and an end tag, and a.b.c appears.
    EXPECT_EQ(chemins, (std::vector<std::string>{"a", "a.b", "a", ""})) << "c is an empty element";
    EXPECT_EQ(page->XmlScanner.NombreContenus, 1) << "the empty element c";

    writeFile(backupDe(racine / "Backups"), "<a><b><c>1</c></b></a>");
    chemins.clear();
    boites.answers = {zr8::ReponseOui};
    EXPECT_FALSE(page->RestaureConfiguration());
    EXPECT_EQ(chemins, (std::vector<std::string>{"a", "a.b", "a.b.c", "a.b", "a", ""}));
    EXPECT_EQ(page->XmlScanner.CheminBalise(), "");
    EXPECT_EQ(page->XmlScanner.ProfondeurBalise(), 0);
}

TEST_F(PageBackup, ATopLevelMonitoringElementLeavesTheMonitoringTableAsItWas)
{
    const TablesParametres& t = Tables();
    ASSERT_GT(t.NbMonitorings, 0);
    // The pointer looks straight into the live table, so reading through it after the restore
    // gives the bytes of that moment. The copy below keeps those of before.
    const auto* debut = reinterpret_cast<const char*>(&t.ParametresMonitorings);
    const std::string avant(debut, sizeof t.ParametresMonitorings);
    const int32_t nombreAvant = t.NbMonitorings;
    fs::create_directories(racine / "Backups");
    writeFile(backupDe(racine / "Backups"), "<monitoring><ecran>1</ecran></monitoring><!-- fin -->");
    boites.answers = {zr8::ReponseOui};
    Tables().ConfigModifiee = 0;
    // The document is refused as a whole, and neither the table, its count nor the modified flag
    // may move because of an element that bears a known name.
    EXPECT_FALSE(page->RestaureConfiguration()) << "not a backup";
    EXPECT_EQ(page->XmlScanner.MonitoringRestaure, 0);
    EXPECT_EQ(std::string(debut, sizeof t.ParametresMonitorings), avant);
    EXPECT_EQ(t.NbMonitorings, nombreAvant);
    EXPECT_EQ(Tables().ConfigModifiee.load(), 0);
}

// Rewrites record 0 of a parameter file of the test root.
template <class Enregistrement>
void changeEnregistrement0(const fs::path& fichier, const std::function<void(Enregistrement&)>& change)
{
    // The whole file is read and written back, with only the first record changed, so the other
    // records keep their bytes and their places.
    auto enregistrements = LitEnregistrements<Enregistrement>(fichier);
    // A failed assertion leaves this helper only, before it writes anything; the calling test goes
    // on with the file as it was.
    ASSERT_TRUE(enregistrements && !enregistrements->empty()) << fichier;
    change(enregistrements->front());
    std::string octets;
    for (const Enregistrement& e : *enregistrements)
        octets.append(reinterpret_cast<const char*>(e.octets()), Enregistrement::Taille);
    writeFile(fichier, octets);
}

struct GestionAlarmes {
    const char* adresse;
    int32_t port;
};

// Sets the address and two ports of the first recorder record, the second port being one above the
// first: 7013 gives 7014, and 0 gives 1. This keeps the two apart in the expected values.
void changeGestionAlarmes(const fs::path& racine, GestionAlarmes g)
{
    changeEnregistrement0<ParametresEnregistreur>(racine / "DONNEES" / "enregistreurs_v1.dat",
                                                  [g](ParametresEnregistreur& r) {
                                                      r.FixeAdresseGestionAlarmes(g.adresse);
                                                      r.FixePortGestionAlarmes(g.port);
                                                      r.FixePortAlarmeMonitoring(g.port + 1);
                                                  });
}

// The acquisition and analysis reports send to the alarm manager and the dispatcher of the
// restored recorder record at once; the configuration shows as modified exactly when the load
// had to correct the restored files.
TEST_F(PageBackup, ARestoreTakesTheRestoredAlarmManagerWithoutARestart)
{
    struct Cas {
        const char* nom;
        GestionAlarmes sauvegarde;
        DestinationsEvenements attendu;
        // The expected modified flag: 1 when the load had to change a value of the restored files,
        // 0 when it took them as they were.
        uint8_t modifiee;
    };
    // In the second case the backup holds port 0. The load replaces it with 6003, while the
    // dispatcher port 0 + 1 = 1 is kept, hence {1, 6003}.
    const std::vector<Cas> cas = {
        {"valid values", {"10.1.2.3", 7013}, {7014, 7013, "10.1.2.3"}, 0},
        {"a port the load corrects", {"10.1.2.4", 0}, {1, 6003, "10.1.2.4"}, 1},
    };
    mode(2);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        changeGestionAlarmes(racine.path(), c.sauvegarde);
        boites.answers = {zr8::ReponseOui};
        ASSERT_TRUE(page->SauveConfiguration());
        // The program runs on another configuration when the restore begins.
        changeGestionAlarmes(racine.path(), {"10.9.9.9", 7500});
        // Loads the other configuration into memory, and the assertion below makes sure it took
        // effect. Without it the restored address could be a value left over from the backup step.
        ASSERT_TRUE(ChargeEtVerifieParametres());
        ASSERT_EQ(Destinations().AdresseGestionAlarmes, "10.9.9.9");
        reloads = 0;
        boites.shown.clear();
        boites.answers = {zr8::ReponseOui};
        ok();
        const DestinationsEvenements d = Destinations();
        EXPECT_EQ(d.AdresseGestionAlarmes, c.attendu.AdresseGestionAlarmes);
        EXPECT_EQ(d.PortGestionAlarmes, c.attendu.PortGestionAlarmes);
        EXPECT_EQ(d.PortDispatcheur, c.attendu.PortDispatcheur);
        EXPECT_EQ(Tables().ConfigModifiee.load(), c.modifiee);
        EXPECT_EQ(reloads, 1);
        // Two boxes in both cases, the question and the closing one: a corrected port is not put
        // to the user the way lost camera references are.
        ASSERT_EQ(boites.shown.size(), 2u);
        EXPECT_EQ(boites.shown[1].titre, "Restauration de la configuration");
    }
}

// A backup whose committed actions remove the folder of one of its own cameras: the line never
// reaches the committed file the recorder reads after the reload, nor the working copy.
TEST_F(PageBackup, ARestoredRemovalOfAFolderARestoredCameraUsesIsDropped)
{
    const fs::path cameras = racine / "DONNEES" / "cameras_v1.dat";
    const auto enregistrements = LitEnregistrements<ParametresCamera>(cameras);
    ASSERT_TRUE(enregistrements && !enregistrements->empty());
    // The folder is taken from the first camera of the demo, so the removal line below is sure to
    // name one that a restored camera uses.
    const std::string dossierCamera = enregistrements->front().DossierStockage();
    ASSERT_FALSE(dossierCamera.empty());
    const fs::path valide = racine / "DONNEES" / "filemanager.txt";
    // These folders belong to no restored camera, so the two lines have to come through unchanged
    // and in this order.
    const std::string autre = "RemoveDir\tc:\\zr8\\ancienne\r\nRenameDir\tc:\\zr8\\a\tc:\\zr8\\b\r\n";
    writeFile(valide, "RemoveDir\t" + dossierCamera + "\r\n" + autre);
    boites.answers = {zr8::ReponseOui};
    ASSERT_TRUE(page->SauveConfiguration());
    // The committed file is emptied after the backup, so that the lines found later can only come
    // from the restore.
    writeFile(valide, "");

    mode(2);
    boites.answers = {zr8::ReponseOui};
    ok();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(readFile(valide), autre);
    // The working copy is rebuilt from the filtered text as well. Otherwise the next send would
    // commit the dropped line again.
    EXPECT_EQ(readFile(racine / "DONNEES" / "~filemanager.txt"), autre);

    // A backup without committed actions leaves the file in place, filtered the same way.
    fs::remove(valide);
    boites.answers = {zr8::ReponseOui};
    ASSERT_TRUE(page->SauveConfiguration());
    // Written after the backup, so the restore does not hold this file. Its removal line is still
    // dropped, since the filter works on the committed file in place when the backup brings none.
    writeFile(valide, "RemoveDir\t" + dossierCamera + "\r\n" + autre);
    boites.answers = {zr8::ReponseOui};
    ok();
    EXPECT_EQ(readFile(valide), autre);
}

// A backup taken before the viewer's look file existed: the restore keeps the look file as it is
// and says so in its report.
TEST_F(PageBackup, TheReportNamesTheFilesTheBackupDidNotHold)
{
    const fs::path look = racine / "DONNEES" / "visualisateur.lck";
    // The look file is removed for the time of the backup only and written again afterwards, which
    // makes it a file on disk that the backup lacks.
    fs::remove(look);
    boites.answers = {zr8::ReponseOui};
    ASSERT_TRUE(page->SauveConfiguration());
    writeFile(look, "1\r\n2\r\n");
    mode(2);
    boites.shown.clear();
    boites.answers = {zr8::ReponseOui, zr8::ReponseOk};
    ok();
    EXPECT_EQ(readFile(look), "1\r\n2\r\n");
    ASSERT_EQ(boites.shown.size(), 2u);
    const std::string& texte = boites.shown[1].texte;
    EXPECT_EQ(texte.rfind(ansi("Opération terminée : "), 0), 0u) << texte;
    // The comparison runs from the first line break to the end of the text, so it also proves that
    // no other file is named.
    EXPECT_EQ(texte.substr(texte.find("\r\n")), ansi("\r\nAbsents de la sauvegarde, laissés tels quels : visualisateur.lck"));
}

// A backup taken under another password scrambling table brings its INI with it: the table is
// read again with the restored INI, so a password saved after the restore reads back with it, as
// the recorder and the other programs read it with that INI.
TEST_F(PageBackup, APasswordSavedAfterARestoreIsScrambledWithTheRestoredTable)
{
    const std::string texteTable = "3,1,4,1,5,9,2,6,5,3,5,8,9,7,9,3,2,3,8,4,6";
    // The text is parsed into a table of its own, which serves as the reference further down
    // without depending on the table the program uses at that moment.
    const std::optional<TableBrouillage> restauree = LitTableBrouillage(texteTable);
    ASSERT_TRUE(restauree);
    // Writes the table's text into the program's INI, leaving the table in memory untouched: the
    // file and the memory are changed separately in this test.
    auto fixeTable = [this](const std::string& texte) {
        FichierIni ini(racine / "zozivezo.INI");
        ini.EcritTexte(SectionTableBrouillage, CleTableBrouillage, texte);
        ASSERT_TRUE(ini.Enregistre());
    };
    fixeTable(texteTable);
    boites.answers = {zr8::ReponseOui};
    ASSERT_TRUE(page->SauveConfiguration());
    // The program runs with the default table when the restore begins.
    fixeTable("");
    // Sets the table in memory as well, so that finding the restored one later can only be the
    // work of the restore.
    ChoisitTableBrouillage(TableBrouillageParDefaut());

    mode(2);
    boites.answers = {zr8::ReponseOui, zr8::ReponseOk};
    ok();
    ASSERT_EQ(reloads, 1);
    EXPECT_TRUE(TableBrouillageCourante() == *restauree);
    std::array<uint8_t, TailleChampMotDePasse> champ{};
    EcritMotDePasse(champ.data(), "nouveau"); // as the user page saves a password
    // The field is read with the reference table given by hand. It gives the password back only if
    // the write above used that same table.
    EXPECT_EQ(LitMotDePasse(champ.data(), *restauree), "nouveau");
    // The current table outlives the fixture and TearDown does not reset it, so the default is put
    // back for the tests that follow.
    ChoisitTableBrouillage(TableBrouillageParDefaut());
}

// A picture backup that fails once the restored files are in place is told, and the program
// still takes everything else of those files: the values kept from the recorder record, and the
// working copy of the deferred actions, rebuilt from the restored committed file (else the next
// send would commit the working copy of before over it).
TEST_F(PageBackup, APictureBackupFailingAfterARestoreStillTakesTheRestoredFiles)
{
    const fs::path valide = racine / "DONNEES" / "filemanager.txt";
    const std::string restaurees = "RenameDir\tc:\\zr8\\a\tc:\\zr8\\b\r\n";
    changeGestionAlarmes(racine.path(), {"10.1.2.3", 7013});
    writeFile(valide, restaurees);
    boites.answers = {zr8::ReponseOui};
    ASSERT_TRUE(page->SauveConfiguration());
    changeGestionAlarmes(racine.path(), {"10.9.9.9", 7500});
    fs::remove(valide);
    ASSERT_TRUE(ChargeEtVerifieParametres());
    // Leaves a pending removal in the working copy only. The restore must replace that copy, so
    // this line must not be found there afterwards.
    ASSERT_TRUE(AjouteActionDifferee(LigneSuppressionDossier("c:\\zr8\\ancien"))); // not sent yet
    fs::remove(racine / "DONNEES.TMP" / "index.lst");
    // The index file of the pictures becomes a folder with something in it, which can be neither
    // written as a file nor replaced by one. The picture backup then fails while the restore of
    // the data files can still succeed.
    fs::create_directories(racine / "DONNEES.TMP" / "index.lst" / "occupe");

    mode(2);
    boites.shown.clear();
    // Three answers for three boxes: the question, the picture error, and the closing box of the
    // restore, which still comes.
    boites.answers = {zr8::ReponseOui, zr8::ReponseOk, zr8::ReponseOk};
    ok();
    EXPECT_EQ(Destinations().AdresseGestionAlarmes, "10.1.2.3");
    EXPECT_EQ(readFile(valide), restaurees);
    // The working copy equals the restored committed file, so the pending removal of c:\zr8\ancien
    // is gone.
    EXPECT_EQ(readFile(racine / "DONNEES" / "~filemanager.txt"), restaurees);
    EXPECT_EQ(reloads, 1);
    ASSERT_EQ(boites.shown.size(), 3u);
    EXPECT_EQ(boites.shown[1].titre, "Initialisation");
    EXPECT_EQ(boites.shown[1].texte, ansi("Erreur lors du chargement des images de références et vignettes\r\n"));
    EXPECT_EQ(boites.shown[2].titre, "Restauration de la configuration");
}

// The bytes of a table and its count, to see that nothing in memory changed.
template <class Table> std::string octetsDe(const Table& table, int32_t nombre)
{
    return std::string(reinterpret_cast<const char*>(&table), sizeof table) + std::to_string(nombre);
}

// One string for the camera, user, recorder and plate tables, the number of loaded plates and the
// modified flag. The tests compare it with == inside EXPECT_TRUE because a failed EXPECT_EQ would
// print all these bytes.
std::string memoire()
{
    const TablesParametres& t = Tables();
    return octetsDe(t.ParametresCameras, t.NbCameras) + octetsDe(t.ParametresUtilisateurs, t.NbUtilisateurs) +
           octetsDe(t.ParametresEnregistreurs, t.NbEnregistreurs) + octetsDe(t.ParametresPlaques, t.NbPlaques) +
           std::to_string(t.PlaquesChargees.size()) + std::to_string(t.ConfigModifiee.load());
}

// A backup whose camera file ends with a record cut short passes the backup's own checks, but
// would not load: it is refused with the load's message before any file is replaced. The files
// (the working copy of the deferred actions included), the tables and the values kept from them
// stay, the recorder is not told to reload, and the scratch folder of the trial is gone.
TEST_F(PageBackup, ABackupWhoseFilesWouldNotLoadChangesNothing)
{
    const fs::path cameras = racine / "DONNEES" / "cameras_v1.dat";
    const std::string bon = readFile(cameras);
    // Five extra bytes after the last whole record leave a piece too short to be one. The backup
    // carries the file's bytes without looking at records, so only a load can notice.
    writeFile(cameras, bon + "coupe");
    boites.answers = {zr8::ReponseOui};
    ASSERT_TRUE(page->SauveConfiguration());
    // The good file is put back before the picture of the files is taken, so the damage exists in
    // the backup alone.
    writeFile(cameras, bon);
    ASSERT_TRUE(AjouteActionDifferee(LigneRenommageDossier("c:\\zr8\\a", "c:\\zr8\\b")));
    Tables().ConfigModifiee = 1; // an edit not yet sent
    const auto fichiersAvant = FichiersConfiguration(racine.path());
    // Makes sure that the working copy is part of the picture, as the comparison below would
    // otherwise say nothing about it.
    ASSERT_TRUE(fichiersAvant.count((fs::path("DONNEES") / "~filemanager.txt").string()));
    const std::string memoireAvant = memoire();
    const std::string adresseAvant = Destinations().AdresseGestionAlarmes;

    mode(2);
    boites.shown.clear();
    boites.answers = {zr8::ReponseOui, zr8::ReponseOk, zr8::ReponseOk};
    EXPECT_FALSE(page->RestaureConfiguration());
    EXPECT_EQ(Differences(FichiersConfiguration(racine.path()), fichiersAvant), std::vector<std::string>{});
    EXPECT_TRUE(memoire() == memoireAvant) << "the tables are those of before the restore";
    EXPECT_EQ(Destinations().AdresseGestionAlarmes, adresseAvant);
    EXPECT_EQ(reloads, 0);
    // The question, then the load's own message naming the cameras, then the restore's error box.
    ASSERT_EQ(boites.shown.size(), 3u);
    EXPECT_EQ(boites.shown[1].titre, "Initialisation");
    EXPECT_NE(boites.shown[1].texte.find(ansi("des Caméras")), std::string::npos) << boites.shown[1].texte;
    EXPECT_EQ(boites.shown[2].texte, ansi("Erreur pendant l'opération"));
    ASSERT_FALSE(rapports.empty()) << "the loader's lines, then the restore's";
    EXPECT_NE(rapports.back().find(ansi("rien n'est changé")), std::string::npos) << rapports.back();
    // The trial load leaves its work folder empty. The iterator throws if the folder does not
    // exist, so the test also fails when the trial never made it.
    for (const auto& e : fs::directory_iterator(racine / "run" / "work"))
        ADD_FAILURE() << "left in the work folder: " << e.path();
}

} // namespace

namespace {

// A backup of the test root whose camera file keeps its first `nombre` records: cut at a record
// boundary, it passes every check of the backup and of the load, and the load then removes the
// references to the cameras it lost.
void coupeCamerasDuBackup(const fs::path& backup, std::size_t nombre)
{
    // The document is decoded, changed and composed again rather than cut as text, so the result
    // is a well-formed backup whose payloads all decode.
    LectureBackup lecture = LitBackup(readFile(backup));
    ASSERT_EQ(lecture.erreur, "");
    for (FichierBackup& f : lecture.fichiers)
        if (f.dossier == DossierBackup::Donnees && f.nom == "cameras_v1.dat") {
            // Makes sure there is something to cut: with no more than the wanted number of
            // records, resize would keep the file whole or fill it with zero bytes.
            ASSERT_GT(f.octets.size(), nombre * ParametresCamera::Taille);
            f.octets.resize(nombre * ParametresCamera::Taille);
        }
    writeFile(backup, ComposeBackup(lecture.fichiers, "2026-12-17T10:00:00"));
}

} // namespace

// The backups the program makes load without any correction: they restore without a question.
// A backup that lost half its cameras is told as such, with what the load would remove, before
// anything is put in place: "Non" leaves every file, the tables and the recorder alone; "Oui"
// restores it, corrections and all.
TEST_F(PageBackup, ABackupTheLoadWouldCorrectIsRestoredOnlyWhenTheUserAgrees)
{
    mode(2);
    boites.answers = {zr8::ReponseOui};
    ASSERT_TRUE(page->SauveConfiguration());
    boites.shown.clear();
    // Only the question and the closing box are expected. An additional question about corrections
    // would take the second answer and raise the count of boxes.
    boites.answers = {zr8::ReponseOui, zr8::ReponseOk};
    ok();
    ASSERT_EQ(boites.shown.size(), 2u) << "the program's own backup: no question";
    EXPECT_EQ(boites.shown[1].titre, "Restauration de la configuration");
    ASSERT_EQ(reloads, 1);

    const int32_t nbCameras = Tables().NbCameras;
    // The figures below rest on this: 16 cameras less the 8 kept give the 8 missing ones that the
    // question has to announce.
    ASSERT_EQ(nbCameras, 16);
    coupeCamerasDuBackup(backupDe(racine / "Backups"), 8);
    const auto fichiersAvant = FichiersConfiguration(racine.path());
    const std::string memoireAvant = memoire();
    reloads = 0;
    reconstructions.clear();
    boites.shown.clear();
    // Yes to replacing the configuration, then no to the corrections: the second question comes
    // only after the backup has been read and tried.
    boites.answers = {zr8::ReponseOui, zr8::ReponseNon};
    EXPECT_FALSE(page->RestaureConfiguration());
    EXPECT_EQ(Differences(FichiersConfiguration(racine.path()), fichiersAvant), std::vector<std::string>{});
    EXPECT_TRUE(memoire() == memoireAvant) << "the tables are those of before the restore";
    EXPECT_EQ(reloads, 0);
    // A refusal at this point leaves the tree alone, unlike a failed restore, which rebuilds it.
    EXPECT_TRUE(reconstructions.empty());
    ASSERT_EQ(boites.shown.size(), 2u) << "nothing more after the answer";
    const zr8::DemandeMessage question = boites.shown[1];
    EXPECT_EQ(question.titre, "Restauration de la configuration");
    EXPECT_EQ(question.style, StyleQuestion);
    EXPECT_EQ(question.numeroMessage, 131);
    const std::string& texte = question.texte;
    EXPECT_EQ(texte.rfind(ansi("La configuration de cette sauvegarde n'est pas cohérente"), 0), 0u) << texte;
    EXPECT_NE(texte.find(ansi("\r\nCaméras citées mais absentes : 8 (numéros ")), std::string::npos) << texte;
    EXPECT_NE(texte.find(ansi("\r\nRéférences retirées : ")), std::string::npos) << texte;
    EXPECT_NE(texte.find("(Enregistreurs "), std::string::npos) << texte;
    EXPECT_NE(texte.find(ansi("\r\n\r\nRestaurer avec ces corrections ? Non : rien n'est changé.")), std::string::npos)
        << texte;

    // The same question in the program's other languages, from the language table.
    struct Langue {
        const char *langue, *debut, *enregistreurs;
    };
    // Each language goes through the whole restore up to the second question and is refused there,
    // so the files can be compared once after the loop.
    for (const auto& [langue, debut, enregistreurs] :
         {Langue{"English", "The configuration of this backup is not consistent", "(Recorders "},
          Langue{"Deutsch", "Die Konfiguration dieser Sicherung ist nicht stimmig", "(Rekorder "}}) {
        Etat().Reglages.LangueInterface = langue;
        ASSERT_TRUE(ChargeMultilingue(racine.path()));
        boites.shown.clear();
        boites.answers = {zr8::ReponseOui, zr8::ReponseNon};
        EXPECT_FALSE(page->RestaureConfiguration());
        ASSERT_EQ(boites.shown.size(), 2u) << langue;
        EXPECT_EQ(boites.shown[1].texte.rfind(debut, 0), 0u) << boites.shown[1].texte;
        EXPECT_NE(boites.shown[1].texte.find(enregistreurs), std::string::npos) << boites.shown[1].texte;
    }
    Etat().Reglages.LangueInterface = "Francais";
    ASSERT_TRUE(ChargeMultilingue(racine.path()));
    EXPECT_EQ(Differences(FichiersConfiguration(racine.path()), fichiersAvant), std::vector<std::string>{});

    boites.shown.clear();
    // Four answers are given, but the number of boxes is not checked here; the test looks only at
    // the last one, which announces the end of the restore.
    boites.answers = {zr8::ReponseOui, zr8::ReponseOui, zr8::ReponseOk, zr8::ReponseOk};
    EXPECT_TRUE(page->RestaureConfiguration());
    EXPECT_EQ(Tables().NbCameras, 8);
    // The file on disk holds exactly eight records, so the cut camera file itself was put in place
    // and the missing cameras were not filled in again.
    EXPECT_EQ(readFile(racine / "DONNEES" / "cameras_v1.dat").size(), 8 * ParametresCamera::Taille);
    EXPECT_EQ(reloads, 1);
    ASSERT_FALSE(boites.shown.empty());
    EXPECT_EQ(boites.shown.back().texte.rfind(ansi("Opération terminée : "), 0), 0u) << boites.shown.back().texte;
}
