// The main menu of the settings window: its items in order with their names and captions, the
// items that forward to a command, help, the on-screen keyboard, the camera discovery and the
// language switch.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <filesystem>

#include "platform/cp1252.h"
#include "tests/support/attente.h"
#include "tests/support/scripted_messages.h"
#include "tests/zozivezo/window/fenetre_test.h"
#include "tests/zozivezo/window/hote_test.h"
#include "libs/store/langue.h"
#include "zozivezo/window/d_recherche_cameras.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/logique/liens.h"

namespace fs = std::filesystem;

namespace {

// "menu > item = object name" for every entry, submenus included, in order.
void liste(QMenu* menu, const QString& chemin, QStringList& lignes)
{
    // Entries are walked depth first: a submenu's own line comes before its items, whose path then
    // starts with, for example, "&Fichier > Caméras > ".
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        // An entry that opens a submenu is identified by the QMenu's object name, not by that of
        // the action standing for it.
        const QString nom = a->menu() ? a->menu()->objectName() : a->objectName();
        lignes << chemin + a->text() + " = " + nom;
        if (a->menu())
            liste(a->menu(), chemin + a->text() + " > ", lignes);
    }
}

// Fixture that records program starts instead of making them. The window is not built in SetUp, so
// a test can first change the settings or files that its construction reads.
class MenuPrincipal : public FormReglageTest {
protected:
    zr8::test::ScriptedMessages boites;
    // One element per start, each holding the program name followed by its arguments.
    std::vector<std::vector<std::string>> lances;
    std::unique_ptr<TFormReglage> fenetre;

    void SetUp() override
    {
        FormReglageTest::SetUp();
        Langue() = TablesLangue{}; // the default texts, whatever an earlier test loaded
        Etat().ModeLimite = 0;
        // Returning true reports a successful start to the caller. The function captures this
        // fixture, so it must not stay installed after the test.
        FixeLanceurLiens([this](const std::vector<std::string>& argv) {
            lances.push_back(argv);
            return true;
        });
        // Both settings stay on the loopback network, which keeps the discovery's traffic on this
        // machine.
        TDRechercheCameras::Parametres().broadcast = "127.255.255.255";
        TDRechercheCameras::Parametres().interfaceMulticast = "127.0.0.1";
    }
    void TearDown() override
    {
        // The window goes first, while the base fixture's set-up still stands; left to the
        // member's destructor, it would outlive the base TearDown.
        fenetre.reset();
        // Drops the recorder, which would otherwise point to a destroyed fixture.
        FixeLanceurLiens(nullptr);
        Etat().ModeLimite = 0;
        FormReglageTest::TearDown();
    }
    // The fixture owns the window and the reference is valid until the next call or TearDown. A
    // second call builds the new window before it destroys the old one.
    TFormReglage& ouvre()
    {
        fenetre = std::make_unique<TFormReglage>(nullptr, std::vector<std::string>{});
        return *fenetre;
    }
};

TEST_F(MenuPrincipal, TheMenuBarHoldsEveryItemInOrderWithItsNameAndDefaultCaption)
{
    fs::remove(racine / "langue" / "multilingue.xml"); // the form's own captions
    ouvre();
    EXPECT_EQ(fenetre->menuBar()->objectName(), "MenuPrincipal");
    QStringList lignes;
    // Every entry of the bar must carry a menu, since its name is read without a check.
    for (QAction* a : fenetre->menuBar()->actions()) {
        lignes << a->text() + " = " + a->menu()->objectName();
        liste(a->menu(), a->text() + " > ", lignes);
    }
    // The names are compared letter for letter, odd spellings included, and "&" marks the keyboard
    // mnemonic. Comparing the whole list at once also fixes the order.
    const QStringList attendues = {
        "&Fichier = MenuFichier",
        "&Fichier > Recherche de caméras = Rechercjedecamras1",
        "&Fichier > Clavier virtuel = Claviervirtuel1",
        "&Fichier > Exportation multi-sites = Exportationmultisites1",
        "&Fichier > Envoyer = MenuFichierEnvoi",
        "&Fichier > Utilisateurs = MenuUtilisateurs",
        "&Fichier > Utilisateurs > Ajouter utilisateur = MenuUtilAjout",
        "&Fichier > Utilisateurs > Supprimer utilisateur = MenuUtilSuppr",
        "&Fichier > Caméras = MenuCamera",
        "&Fichier > Caméras > Ajouter caméra = MenuCameraAjout",
        "&Fichier > Caméras > Supprimer caméra = MenuCameraSuppr",
        "&Fichier > Caméras > Dupliquer caméra = MenuCameraDupliq",
        "&Fichier > Monitoring = MenuMonitor",
        "&Fichier > Monitoring > Créer écran = MenuMonitorAjout",
        "&Fichier > Monitoring > Supprimer écran = MenuMonitorSuppr",
        "&Fichier > Plans = MenuPlan",
        "&Fichier > Plans > Ajouter plan = MenuPlanAjout",
        "&Fichier > Plans > Supprimer plan = MenuPlanSuppr",
        "&Fichier > Périphériques = MenuPeriph",
        "&Fichier > Périphériques > Ajouter périphérique = MenuPeriphAjout",
        "&Fichier > Périphériques > Supprimer périphérique = MenuPeriphSuppr",
        "&Fichier > Sorties programmées = MenuTCdes",
        "&Fichier > Sorties programmées > Ajouter = MenuTCdeAjout",
        "&Fichier > Sorties programmées > Supprimer = MenuTCdeSupprimer",
        "&Fichier > Alarmes = MenuAlarmes",
        "&Fichier > Alarmes > Ajouter = MenuAlarmesAjout",
        "&Fichier > Alarmes > Supprimer = MenuAlarmesSuppr",
        "&Fichier > Alarmes > Exporter = Exporter1",
        "&Fichier > Destinataires = MenuDestinataires",
        "&Fichier > Destinataires > Ajouter destinataire = MenuDestinatairesAjout",
        "&Fichier > Destinataires > Supprimer destinataire = MenuDestinataireSuppr",
        "&Fichier > Plaques d'immatriculation = MenuPlaques",
        "&Fichier > Plaques d'immatriculation > Ajouter plaque = MenuPlaqueAjout",
        "&Fichier > Plaques d'immatriculation > Supprimer plaque = MenuPlaqueSuppr",
        "&Fichier > Caisses = MenuCaisses",
        "&Fichier > Caisses > Ajouter caisse = MenuCaisseAjout",
        "&Fichier > Caisses > Supprimer caisse = MenuCaisseSuppr",
        "&Fichier > Contrôles d'accès = MenuAcces",
        "&Fichier > Contrôles d'accès > Ajouter contrôle accès = MenuAccesAjout",
        "&Fichier > Contrôles d'accès > Supprimer contrôle d'accès = MenuAccesSuppr",
        "&Fichier > Points de mesures = MenuMesures",
        "&Fichier > Points de mesures > Ajouter = MenuMesuresAjouter",
        "&Fichier > Points de mesures > Supprimer = MenuMesuresSupprimer",
        "&Fichier > Reconnaissance faciale = MenuRecoFaces",
        "&Fichier > Reconnaissance faciale > Ajouter = MenuRecoFacesAjouter",
        "&Fichier > Reconnaissance faciale > Supprimer = MenuRecoFacesSupprimer",
        "&Fichier > &Quitter = MenuQuitter",
        "Langue = MenuLangues",
        "Langue > Français = MenuLang1",
        "Langue > English = MenuLang2",
        "Langue > Deutsch = MenuLang3",
        "Skins = MenuSkins",
        "Skins > Définir = MenuSkinDef",
        "? = MenuAide",
        "? > à propos de... = MenuAideVersion",
        "? > Aide = MenuAideF1",
    };
    EXPECT_EQ(lignes, attendues);
    EXPECT_TRUE(fenetre->MenuLang1->isChecked());
    // The walk above does not look at visibility, so the Skins entries are listed although their
    // menu is hidden.
    EXPECT_FALSE(fenetre->MenuSkins->menuAction()->isVisible());
    EXPECT_EQ(fenetre->MenuAideF1->shortcut(), QKeySequence(Qt::Key_F1));
    // The camera popup is not part of the menu bar, so it has to be found by name. Its duplicate
    // command comes second, whereas the bar's camera submenu has it last.
    auto* popup = fenetre->findChild<QMenu*>("PopupMenuCam");
    ASSERT_NE(popup, nullptr);
    QStringList items;
    for (QAction* a : popup->actions())
        items << a->text() + " = " + a->objectName();
    EXPECT_EQ(items, (QStringList{"Ajouter caméra = MenuCamAjouter", "Dupliquer caméra = MenuCamDupliquer",
                                  "Supprimer caméra = MenuCamSupprimer"}));
}

TEST_F(MenuPrincipal, TheForwardingItemsReachTheirCommands)
{
    ouvre();
    Etat().ModeLimite = 1; // the duplication's first refusal shows that it ran
    for (const char* nom : {"MenuCamDupliquer", "MenuCameraDupliq"})
        fenetre->findChild<QAction*>(nom)->trigger();
    // One refusal per trigger gives two boxes; the assertion also protects the access to index 1.
    ASSERT_EQ(boites.shown.size(), 2u);
    EXPECT_EQ(boites.shown[1].texte, zr8::ansi("Opération interdite"));
    Etat().ModeLimite = 0;

    fenetre->Claviervirtuel1->trigger();
    EXPECT_EQ(lances, (std::vector<std::vector<std::string>>{{"clavier"}}));
    // The two refusals are still recorded, so they are dropped before the help item's single box
    // is counted.
    boites.shown.clear();
    fenetre->MenuAideF1->trigger();
    EXPECT_EQ(boites.shown.size(), 1u) << "the help item: no document here";
    dialogues.clear();
    fenetre->MenuAideVersion->trigger();
    EXPECT_EQ(dialogues, std::vector<ClasseFiche>{ClasseFiche::TFormAProposDe});
}

TEST_F(MenuPrincipal, TheDiscoveryRunsInFullModeAndHoldsTheFocusMessageOff)
{
    // The message handler recognises the focus message by this number, which lets the test deliver
    // it by hand.
    Etat().MessageZozivezoGetFocus = 4242;
    ouvre().showMinimized();
    // Starts at 1 so that the 0 read during the dialogue proves the command cleared it.
    TDRechercheCameras::ReglageAutomatique = 1;
    // The flags take 0 or 1, so a remaining -1 would mean that the dialogue hook never ran.
    int enCours = -1, complete = -1, automatique = -1;
    bool resteReduite = false;
    // Runs while the dialogue is open. The values have to be copied here because the running flag
    // is back to 0 once the menu command returns.
    pendantDialogue = [&](QDialog&) {
        enCours = TDRechercheCameras::RechercheEnCours;
        complete = TDRechercheCameras::RechercheComplete;
        automatique = TDRechercheCameras::ReglageAutomatique;
        fenetre->ApplicationEvents1Message(4242, 0, 0);
        resteReduite = fenetre->isMinimized();
    };
    fenetre->Rechercjedecamras1->trigger();
    EXPECT_EQ(dialogues, std::vector<ClasseFiche>{ClasseFiche::TDRechercheCameras});
    EXPECT_EQ(enCours, 1);
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(automatique, 0);
    EXPECT_TRUE(resteReduite) << "the window stays where it is while the discovery is open";
    EXPECT_EQ(TDRechercheCameras::RechercheEnCours, 0);
    fenetre->ApplicationEvents1Message(4242, 0, 0);
    EXPECT_FALSE(fenetre->isMinimized()) << "afterwards the focus message brings it back";
}

TEST_F(MenuPrincipal, HelpOpensTheDocumentOfTheLanguage)
{
    // German has no row of its own kind: it opens the same document as English.
    struct {
        const char* langue;
        const char* fichier;
    } const cas[] = {
        {"Francais", "zr8_reglage.pdf"}, {"English", "zr8_reglage_en.pdf"}, {"Deutsch", "zr8_reglage_en.pdf"}};
    ouvre();
    fs::create_directories(racine / "documents");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        const fs::path document = racine / "documents" / c.fichier;
        zr8::test::writeFile(document, "%PDF");
        // The language is read at each click, so one window serves all three cases.
        Etat().Reglages.LangueInterface = c.langue;
        lances.clear();
        fenetre->MenuAideF1Click();
        EXPECT_EQ(lances, (std::vector<std::vector<std::string>>{{"xdg-open", document.string()}}));
        // English and German share a file name, so each pass removes its document and the next one
        // has to rely on the file it wrote itself.
        fs::remove(document);
    }
    EXPECT_TRUE(boites.shown.empty());
}

TEST_F(MenuPrincipal, TheF1KeyOpensTheEnglishDocument)
{
    const fs::path document = racine / "documents" / "zr8_reglage_en.pdf";
    fs::create_directories(document.parent_path());
    zr8::test::writeFile(document, "%PDF");
    Etat().Reglages.LangueInterface = "English";
    Etat().UtilisateurConnecte = 1; // shown without the log-on
    ouvre().show();
    fenetre->activateWindow();
    // A shortcut fires only in the active window, so the key must wait for the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    lances.clear();
    // Goes through the action's shortcut, where the previous test calls the handler directly.
    QTest::keyClick(fenetre.get(), Qt::Key_F1);
    EXPECT_EQ(lances, (std::vector<std::vector<std::string>>{{"xdg-open", document.string()}}));
}

TEST_F(MenuPrincipal, AMissingDocumentGivesTheBoxWithItsFullPath)
{
    Etat().Reglages.LangueInterface = "English";
    ouvre().MenuAideF1Click();
    EXPECT_TRUE(lances.empty());
    ASSERT_EQ(boites.shown.size(), 1u);
    const fs::path chemin = racine / "documents" / "zr8_reglage_en.pdf";
    EXPECT_EQ(boites.shown[0].texte, "Fichier introuvable:\r\n\r\n" + chemin.string());
    EXPECT_EQ(boites.shown[0].titre, "Aide (F1)");
    EXPECT_EQ(boites.shown[0].numeroMessage, 93);
}

// The keyboard program is found beside the test program; PATH holds none.
TEST_F(MenuPrincipal, TheKeyboardBesideTheProgramIsStartedAMissingOneIsSilent)
{
    // Removes the recorder set by the fixture, so this test really starts a program.
    FixeLanceurLiens(nullptr);
    const fs::path stub = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "clavier";
    const fs::path vu = racine / "clavier.vu";
    ScopedEnv chemin{"PATH", (racine / "vide").string()};
    // The started program inherits this variable and learns from it which file to create.
    ScopedEnv marque{"ZR8_TEST_CLAVIER", vu.string()};
    // A stub left by an interrupted run would make the first click find a program.
    fs::remove(stub);
    ouvre().Claviervirtuel1Click();
    EXPECT_TRUE(boites.shown.empty());

    // The script only creates an empty file. It needs nothing from PATH, since the shell is given
    // by its full path and ":" is built into it.
    zr8::test::writeFile(stub, "#!/bin/sh\n: > \"$ZR8_TEST_CLAVIER\"\n");
    fs::permissions(stub, fs::perms::owner_all);
    fenetre->Claviervirtuel1Click();
    // The click does not wait for the program, so the file may appear a little later.
    EXPECT_TRUE(zr8::test::waitUntil([&] { return fs::exists(vu); }));
    fs::remove(stub);
}

// A window whose open page refuses its commit.
class LangueRefusee : public zr8::test::HoteTest {
protected:
    zr8::test::ScriptedMessages boites;
};

TEST_F(LangueRefusee, ALanguageSwitchWhosePageCheckFailsChangesNothing)
{
    Etat().Reglages.LangueInterface = "Francais";
    form->AppliqueLibelles();
    ASSERT_TRUE(choisit("CAMERA", "5", "SETUP"));
    // Both flags matter: the page has an edit to commit, and its check refuses it.
    page()->DonneesModifiees = true;
    page()->ControleOk = false;
    const QString titre = form->MenuLangues->title();
    const std::size_t noeuds = arbre().ListBoxTreeData.Lignes.size();
    // Triggering a checkable action ticks it before the command runs, so a refused switch has to
    // put the ticks back.
    form->MenuLang2->trigger();
    EXPECT_EQ(Etat().Reglages.LangueInterface, "Francais");
    EXPECT_TRUE(form->MenuLang1->isChecked());
    EXPECT_FALSE(form->MenuLang2->isChecked()) << "the clicked item does not stay ticked";
    EXPECT_EQ(form->MenuLangues->title(), titre);
    EXPECT_EQ(arbre().ListBoxTreeData.Lignes.size(), noeuds);

    // The page is still open with its edit, and only the check's answer changes. The switch that
    // now succeeds shows that the refusal came from the check.
    page()->ControleOk = true;
    form->MenuLang2->trigger();
    EXPECT_EQ(Etat().Reglages.LangueInterface, "English");
    EXPECT_FALSE(form->MenuLang1->isChecked());
    EXPECT_TRUE(form->MenuLang2->isChecked());
}

} // namespace
