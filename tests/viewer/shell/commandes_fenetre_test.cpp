// The main window's commands on Qt's offscreen platform: the settings button, the playback and
// live switches, the kiosk tools with stub programs in the program folder that record their
// arguments, the user's settings file in a temporary configuration folder, the overlay
// opacity, and the named screens saved and loaded through a scripted chooser.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

#include "ecrans_utilisateur.h"
#include "fenetre_lecteur_test.h"
#include "services/recorder/configuration_demo.h"
#include "viewer/panes/analyse_magneto.h"
#include "viewer/panes/copie_camera.h"
#include "viewer/panes/verrou_voie.h"
#include "platform/clock.h"
#include "support/attente.h"
#include "support/dialogue_modal.h"
#include "support/fake_clock.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/shell/annexes/choix_fichier.h"
#include "viewer/shell/commandes_fenetre.h"
#include "viewer/shell/ecran_utilisateur.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/shell/etats/listes_etats.h"
#include "viewer/shell/modes_lecteur.h"
#include "libs/store/historique.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace fs = std::filesystem;
using namespace ecrans_test;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

// The tests search the settings file for this text to tell whether the policy is in place.
const std::string LigneVerrou = "DisableTaskmgr=1";

// The fixture gives each test a fake clock, empty tables, a temporary configuration folder and
// stub programs. A test first sets the shared state (rights, start options, recorder), then builds
// the window with FenetreCommandes and calls its command handlers directly; results are read from
// that state, the scripted boxes, the journal and the .args files.
class Commandes_ : public FenetreLecteurTest {
protected:
    // Settings are looked up under XDG_CONFIG_HOME, so pointing it into racine keeps the tests
    // away from the real settings of the account that runs them.
    Commandes_() : configEnv_("XDG_CONFIG_HOME", (racine / "config").string())
    {
        zr8::setClock(&horloge);
        ChoisitDossierHistorique(racine / "DONNEES");
        VideTables();
        // Each of these needs a stub, since the absence of an .args file means "not started" only
        // if a start would have left one.
        for (const char* programme : {"zozivezo", "ZR8_ReglagePlaques", "taskmgr", "explorer", "xdg-open"})
            Stub(programme);
    }
    ~Commandes_() override
    {
        // The window goes first, while the clock it uses is still installed; the clock is then
        // withdrawn before horloge, a member, is destroyed.
        fenetre.reset();
        zr8::setClock(nullptr);
        // This flag is shared state that outlives the fixture, so it is put back for the next
        // test.
        Mosaique().PleinEcran = 0;
    }

    // A program of the program folder that writes its arguments, one a line, to <name>.args.
    void Stub(const std::string& nom, const std::string& avant = "")
    {
        // `avant` runs before the arguments are written, so a stub whose `avant` never returns
        // leaves no .args file. The rename at the end makes the file appear complete.
        writeFile(racine / nom, "#!/bin/sh\n" + avant + "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/" + nom +
                                    ".args.tmp\"\nmv \"$(dirname \"$0\")/" + nom + ".args.tmp\" \"$(dirname \"$0\")/" +
                                    nom + ".args\"\n");
        fs::permissions(racine / nom, fs::perms::owner_all);
    }
    bool Lance(const std::string& nom) { return zr8::test::waitUntil([&] { return fs::exists(racine / (nom + ".args")); }); }
    bool JamaisLance(const std::string& nom) { return !fs::exists(racine / (nom + ".args")); }

    // Builds the window from the shared state as it stands at the call. A second call builds the
    // new window before the previous one is destroyed, and references to the old one are then
    // dead. `fin` stands in for the end of the process, so a test can count it.
    TLecteurPrincipale& FenetreCommandes(std::function<void()> fin = {})
    {
        OptionsLecteur options;
        options.Bus = bus.get();
        options.CommandesPrincipales.FinProcessus = std::move(fin);
        fenetre = std::make_unique<TLecteurPrincipale>(options);
        return *fenetre;
    }
    // Answers the screen-file chooser that the next click opens: `nomChoisi` typed or picked and
    // OK, or Cancel when it is empty.
    void Repond()
    {
        // This has to be set up before the click: the chooser is modal, so the click does not
        // return until the handler has closed it.
        zr8::test::pendantDialogue<TDChoixFichier>([this](TDChoixFichier& d) {
            // An editable list marks the save chooser and a fixed one the load chooser; the
            // two-site test checks the order true, false.
            choixSauvegarde.push_back(d.ChoixEcran->isEditable());
            if (nomChoisi.empty())
                return d.BoutonAnnulerClick();
            // In the load chooser a name that is not listed gives index -1, which leaves nothing
            // selected when OK is pressed.
            const QString nom = QString::fromStdString(nomChoisi);
            if (d.ChoixEcran->isEditable())
                d.ChoixEcran->setEditText(nom);
            else
                d.ChoixEcran->setCurrentIndex(d.ChoixEcran->findText(nom));
            d.BoutonOKClick();
        });
    }
    void Sauve(TLecteurPrincipale& f)
    {
        Repond();
        f.CommandesPrincipales->BoutonSauveEcranClick();
    }
    void Charge(TLecteurPrincipale& f)
    {
        Repond();
        f.CommandesPrincipales->BoutonChoixEcranClick();
    }
    // Logs on "agent", the name that also appears in the display file agent.ini. A test that wants
    // another right changes it after this call.
    void Connecte(bool administrer = true)
    {
        ParametresUtilisateur& u = Droits().FicheUtilisateur;
        u.FixeLogin("agent");
        u.FixeDroitAdministrer(administrer ? 1 : 0);
        Droits().UtilisateurIdentifie = 1;
    }
    std::string Journal() const { return readFile(racine / "DONNEES" / "historique.txt"); }
    // The tabs on both sides make the action match as a whole field, so a longer text that merely
    // contains it does not count.
    bool AuJournal(const std::string& action) const { return Journal().find("\t" + action + "\tV\t") != std::string::npos; }
    fs::path Reglages() const { return racine / "config" / "zr8" / "zr8.ini"; }
    std::vector<int> Numeros() const
    {
        std::vector<int> n;
        for (const auto& b : boites.shown)
            n.push_back(b.numeroMessage);
        return n;
    }

    zr8::test::FakeClock horloge;
    zr8::test::ScriptedMessages boites;
    std::vector<bool> choixSauvegarde;
    std::string nomChoisi;

private:
    zr8::test::ScopedEnv configEnv_;
};

TEST_F(Commandes_, TheSettingsButtonOpensThePlatesEditorOnAClientAndTheSettingsOtherwise)
{
    struct Cas {
        const char* quoi;
        bool plaques, local, distant;
        bool editeurPlaques, reglage;
        std::vector<int> boites;
    };
    // The plates right leads to the plates editor only away from the recorder's PC; there, the
    // second row goes to the settings. Without that right a client needs remote administration, or
    // it gets text 175.
    const Cas cas[] = {
        {"plates right on a client PC", true, false, true, true, false, {}},
        {"plates right on the recorder's PC", true, true, false, false, true, {}},
        {"client with remote administration", false, false, true, false, true, {}},
        {"client without remote administration", false, false, false, false, false, {175}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The stub's trace and the journal of the previous case are removed, or they would count
        // for this one.
        fs::remove(racine / "ZR8_ReglagePlaques.args");
        fs::remove(racine / "DONNEES" / "historique.txt");
        boites.shown.clear();
        Connecte();
        Droits().FicheUtilisateur.FixeAdministrerPlaques(c.plaques ? 1 : 0);
        Visu().Mots.EnregistreurLocal = c.local;
        Lecteur().Enregistreur.FixeReglageDistant(c.distant ? 1 : 0);
        TLecteurPrincipale& f = FenetreCommandes();
        // 9 and 0 differ so that the saving shows: the remembered mosaic becomes 9 only when the
        // click takes the settings path.
        Live().MosaiqueCourante = 9;
        Live().MosaiqueMemorisee = 0;
        f.CommandesPrincipales->BoutonZozivezoClick();
        EXPECT_EQ(f.Etats->TimerReglage->isActive(), c.reglage);
        EXPECT_EQ(Live().MosaiqueMemorisee, c.reglage ? 9 : 0);
        EXPECT_EQ(AuJournal("Demande r\xC3\xA9glage plaques"), c.editeurPlaques);
        if (c.editeurPlaques)
            EXPECT_TRUE(Lance("ZR8_ReglagePlaques"));
        else
            EXPECT_TRUE(JamaisLance("ZR8_ReglagePlaques"));
        EXPECT_EQ(Numeros(), c.boites);
        // Stopped before it can fire, which is what lets the check after the loop expect that the
        // settings program never ran.
        f.Etats->TimerReglage->stop();
    }
    EXPECT_TRUE(JamaisLance("zozivezo")) << "the settings program is the timer's to start";
}

TEST_F(Commandes_, PlaybackOutsideTheScheduleDoesNothingAndInsideSavesTheDisplay)
{
    Connecte();
    // With the schedule in force and no quarter hour allowed, every moment is outside it, whatever
    // the clock says.
    Droits().FicheUtilisateur.FixeGestionPlanning(1); // no allowed quarter hour
    TLecteurPrincipale& f = FenetreCommandes();
    InitModeLive(f, 1, true);
    f.CommandesPrincipales->BoutonMagnetoClick();
    EXPECT_EQ(Lecteur().ModeLive, 1);
    EXPECT_TRUE(boites.shown.empty());
    EXPECT_FALSE(fs::exists(racine / "DONNEES" / "agent.ini"));

    // Only the schedule changes between the two clicks, so the second result can be put down to
    // it.
    Droits().FicheUtilisateur.FixeGestionPlanning(0);
    f.CommandesPrincipales->BoutonMagnetoClick();
    EXPECT_EQ(Lecteur().ModeLive, 0);
    EXPECT_TRUE(fs::exists(racine / "DONNEES" / "agent.ini"));
    EXPECT_FALSE(fs::exists(racine / "DONNEES" / "agent.ecr")) << "without the window file";
    EXPECT_TRUE(AuJournal("Passage en Magn\xC3\xA9to"));
}

TEST_F(Commandes_, NobodyLoggedOnGetsText166OnlyFromTheButton)
{
    TLecteurPrincipale& f = FenetreCommandes();
    PasseEnMagneto(f, false);
    EXPECT_TRUE(boites.shown.empty());
    PasseEnMagneto(f, true);
    EXPECT_EQ(Numeros(), std::vector<int>{166});
    // The refusal comes before the display is saved, so no file is left behind for the unnamed
    // user.
    EXPECT_FALSE(fs::exists(racine / "DONNEES" / "all_visu.ini"));
}

TEST_F(Commandes_, MonitoringBringsBackTheMosaicOfTheUser)
{
    Connecte();
    TLecteurPrincipale& f = FenetreCommandes();
    InitModeLive(f, 1, true);
    ChoisitMosaique(7, 0, 0);
    PasseEnMagneto(f, true);
    ASSERT_EQ(Lecteur().ModeLive, 0);
    // Playback must have moved away from mosaic 7, or finding 7 again after the return would prove
    // nothing.
    ASSERT_NE(Live().MosaiqueCourante, 7);
    // Returning to live has to withdraw this permission, so it is set by hand to make the
    // withdrawal visible.
    EtatAnalyse().PermissionEchantillon = 1; // a motion re-analysis samples pane 0
    f.CommandesPrincipales->BoutonLiveClick();
    EXPECT_EQ(EtatAnalyse().PermissionEchantillon.load(), 0);
    EXPECT_EQ(Lecteur().ModeLive, 1);
    EXPECT_EQ(Live().MosaiqueCourante, 7);
    EXPECT_TRUE(AuJournal("Passage en Monitoring"));
}

TEST_F(Commandes_, StartedForPlaybackOnlyMonitoringEndsTheViewerAndItsDispatcher)
{
    Visu().Mots.DemarrageMagneto = 1;
    // The stub sleeps for a minute, far longer than the test, so it is gone at the check only if
    // the viewer ended it.
    Stub("zr8_dis", "exec sleep 60\n");
    Lecteur().ProcessusDispatcheur = std::make_unique<zr8::ChildProgram>(racine / "zr8_dis", std::vector<std::string>{});
    // Kept because the click destroys the object that knows the pid.
    const pid_t dispatcheur = Lecteur().ProcessusDispatcheur->pid();
    int fins = 0;
    TLecteurPrincipale& f = FenetreCommandes([&fins] { ++fins; });
    f.CommandesPrincipales->BoutonLiveClick();
    EXPECT_EQ(fins, 1);
    EXPECT_FALSE(Lecteur().ProcessusDispatcheur);
    // Signal 0 only tests that the pid exists, and an ended but uncollected child still counts as
    // existing; the call fails only once the viewer has waited for it.
    EXPECT_NE(::kill(dispatcheur, 0), 0) << "the dispatcher was ended";
    // The viewer ends instead of switching, so the journal gets no line for a change of mode.
    EXPECT_FALSE(AuJournal("Passage en Monitoring"));
}

// Sleeps until the stub task manager has copied the settings file, so that the test sees the
// file as the task manager found it.
class AttendTaskmgr final : public zr8::Clock {
public:
    explicit AttendTaskmgr(fs::path vu) : vu_(std::move(vu)) {}
    int64_t nowMs() override { return 0; }
    // The requested duration is ignored: the sleep lasts until the copy exists or waitUntil gives
    // up. The viewer's pause between starting the program and restoring the policy thus cannot end
    // too early on a slow machine.
    void sleepMs(int64_t) override { zr8::test::waitUntil([&] { return fs::exists(vu_); }); }

private:
    fs::path vu_;
};

TEST_F(Commandes_, OnALockedDownPcTheTaskManagerRunsWithoutThePolicyWhichComesBackAfter)
{
    // The copy is made under another name and renamed, because the clock above lets the viewer go
    // on as soon as vu.ini exists.
    Stub("taskmgr", "cat \"$XDG_CONFIG_HOME/zr8/zr8.ini\" > \"$(dirname \"$0\")/vu.tmp\"; mv \"$(dirname \"$0\")/vu.tmp\" "
                    "\"$(dirname \"$0\")/vu.ini\"\n");
    AttendTaskmgr attente(racine / "vu.ini");
    // Replaces the fixture's clock before the window is built, so the pause in the click goes
    // through AttendTaskmgr.
    zr8::setClock(&attente);
    // The presence of this file is what switches on the removal of the policy; the next test
    // leaves it out and finds the settings file never created.
    writeFile(racine / "DONNEES" / "quelvo.sec", "");
    fs::create_directories(Reglages().parent_path());
    // The unrelated section with Cle=2 shows that only the policy line is taken out while the rest
    // of the file stays.
    writeFile(Reglages(), "[Autre]\r\nCle=2\r\n[" + std::string(SectionPolitiqueSysteme) + "]\r\n" + LigneVerrou + "\r\n");
    Connecte();
    TLecteurPrincipale& f = FenetreCommandes();
    f.CommandesPrincipales->askManager1Click();
    ASSERT_TRUE(fs::exists(racine / "vu.ini"));
    EXPECT_EQ(readFile(racine / "vu.ini").find(LigneVerrou), std::string::npos) << "absent while the program starts";
    EXPECT_NE(readFile(racine / "vu.ini").find("Cle=2"), std::string::npos);
    EXPECT_NE(readFile(Reglages()).find(LigneVerrou), std::string::npos) << "written back after";
    EXPECT_TRUE(AuJournal("Utilisation du gestionnaire de t\xC3\xA2" "ches"));
    fenetre.reset(); // its threads hold the clock
}

TEST_F(Commandes_, WithoutTheMarkerTheSettingsFileIsUntouched)
{
    Connecte();
    TLecteurPrincipale& f = FenetreCommandes();
    f.CommandesPrincipales->askManager1Click();
    EXPECT_TRUE(Lance("taskmgr"));
    EXPECT_FALSE(fs::exists(Reglages()));
}

TEST_F(Commandes_, TheKioskToolsAreRefusedSilently)
{
    struct Cas {
        const char* quoi;
        // Each case starts from a state in which the tools are allowed and breaks one condition. A
        // plain function pointer is enough because the lambdas capture nothing.
        void (*pose)();
    };
    const Cas cas[] = {
        {"multi-site mode", [] { Visu().Mots.ModeMultiSites = 1; }},
        {"outside the schedule", [] { Droits().FicheUtilisateur.FixeGestionPlanning(1); }},
        {"open access", [] { Droits().AccesLibre = 1; }},
        {"without Administrer", [] { Droits().FicheUtilisateur.FixeDroitAdministrer(0); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Rights and mode start afresh so that one case's condition does not also refuse the next.
        Droits() = DroitsVisu{};
        Visu().Mots.ModeMultiSites = 0;
        Connecte();
        // Runs after Connecte, which would otherwise set the Administrer right again and undo the
        // last case.
        c.pose();
        TLecteurPrincipale& f = FenetreCommandes();
        f.CommandesPrincipales->askManager1Click();
        f.CommandesPrincipales->Explorer1Click();
    }
    EXPECT_TRUE(JamaisLance("taskmgr"));
    EXPECT_TRUE(JamaisLance("explorer"));
    // Logging on through Connecte writes no journal line, so a missing file means that none of the
    // refused clicks wrote one.
    EXPECT_FALSE(fs::exists(racine / "DONNEES" / "historique.txt"));
    EXPECT_TRUE(boites.shown.empty());

    // The counter-check: the same user with no condition broken gets the explorer, so the refusals
    // above come from the conditions and not from the set-up.
    Droits() = DroitsVisu{};
    Visu().Mots.ModeMultiSites = 0;
    Connecte();
    FenetreCommandes().CommandesPrincipales->Explorer1Click();
    EXPECT_TRUE(Lance("explorer"));
    EXPECT_TRUE(AuJournal("Utilisation de l'explorateur"));
}

TEST_F(Commandes_, HelpOpensTheManualAndTheKeyboardRunsOnlyAnExecutableBatchFile)
{
    TLecteurPrincipale& f = FenetreCommandes();
    f.CommandesPrincipales->AideClick();
    ASSERT_TRUE(Lance("xdg-open"));
    EXPECT_EQ(readFile(racine / "xdg-open.args"), (racine / "Documents" / "zr8_visualisateur.pdf").string() + "\n");

    // writeFile alone does not make the script executable, so the first click must leave no
    // clavier.vu; the permission added before the second click is the only difference.
    writeFile(racine / "clavier.bat", "#!/bin/sh\ntouch \"$(dirname \"$0\")/clavier.vu\"\n");
    f.CommandesPrincipales->Claviervirtuel1Click();
    // A short wait is used because here the expected result is that nothing happens, and the full
    // delay would be spent each time.
    EXPECT_FALSE(zr8::test::waitUntil([&] { return fs::exists(racine / "clavier.vu"); }, 200)) << "not executable";
    fs::permissions(racine / "clavier.bat", fs::perms::owner_all);
    f.CommandesPrincipales->Claviervirtuel1Click();
    EXPECT_TRUE(zr8::test::waitUntil([&] { return fs::exists(racine / "clavier.vu"); }));
}

TEST_F(Commandes_, TheOpacityBarReachesTheBackgroundWindowsOfThePresentFamily)
{
    FenetresDonnees donnees;
    // Only the keyboard family is marked present; the measurement windows exist too, so the test
    // can see that they are left alone.
    donnees.Familles.ClaviersPresents = true;
    for (int n = 1; n <= NombreFenetresSource; ++n) {
        donnees.FenetresClaviers.push_back(std::make_unique<TDClaviers>(n));
        donnees.FenetresMesures.push_back(std::make_unique<TDMesures>(n));
    }
    TLecteurPrincipale& f = FenetreCommandes();
    // The window holds a plain pointer to this local object, and the window outlives the test
    // body. The pointer is therefore cleared at the end, before `donnees` is destroyed.
    f.Formes.Donnees = &donnees;
    f.OpaciteLEO->setValue(200);
    // Moving the bar only arms the timer; the opacity reaches the windows when the timer's handler
    // runs, which the test calls itself.
    EXPECT_TRUE(f.TimerLEO->isActive());
    f.CommandesPrincipales->TimerLEOTimer();
    EXPECT_FALSE(f.TimerLEO->isActive());
    // Qt holds the opacity as a fraction from 0 to 1, so 200 is kept as about 0.784 and has to be
    // scaled back and rounded to compare.
    auto alpha = [](const auto& fenetre) { return qRound(fenetre->windowOpacity() * 255); };
    for (int i = 0; i < NombreFenetresSource; ++i) {
        SCOPED_TRACE(i + 1);
        // The background windows start at index 16, which is window 17; window 16, at index 15,
        // keeps full opacity.
        EXPECT_EQ(alpha(donnees.FenetresClaviers[i]), i >= 16 ? 200 : 255);
        EXPECT_EQ(alpha(donnees.FenetresMesures[i]), 255) << "a family that is not present";
    }
    f.Formes.Donnees = nullptr;
}

TEST_F(Commandes_, ANamedScreenBringsBackTheMosaicAndTheCamerasOfTwoSites)
{
    Visu().Mots.ModeMultiSites = 1;
    Droits().AccesLibre = 1;
    // Both cameras have key 12, so only the site name can tell them apart when the screen is
    // loaded.
    AjouteCamera("Nord", "Quai", 12);
    AjouteCamera("Sud", "Porte", 12);
    TLecteurPrincipale& f = FenetreCommandes();
    InitModeLive(f, 1, false);
    ChoisitMosaique(2, 0, 0);
    VoieCamera(1, "Sud", 12);
    nomChoisi = "ronde";
    Sauve(f);
    // The 15 characters are three lines: mosaic 2, then -1 for the empty pane 0, then pane 1 as
    // site and key. They count 3 + 4 + 8 with the line ends.
    EXPECT_EQ(readFile(racine / "DONNEES" / "ronde.moz").substr(0, 15), "2\r\n-1\r\nSud:12\r\n");

    // The mosaic and the memory of panes are wiped so that what is found after loading must come
    // from the file.
    ChoisitMosaique(0, 0, 0);
    Live().MemoireMosaique.fill(-1);
    Charge(f);
    EXPECT_EQ(choixSauvegarde, (std::vector<bool>{true, false}));
    EXPECT_EQ(Live().MosaiqueCourante, 2);
    EXPECT_EQ(Live().MosaiqueMemorisee, 2);
    EXPECT_EQ(Live().MemoireMosaique[1], 12);
    EXPECT_EQ(TableVoies[1].CleCamera, 12);
    EXPECT_STREQ(TableVoies[1].NomSite, "Sud") << "the camera of its own site";
    // Loading finds the cameras in the table as it is; the two added by hand would be lost if it
    // were read again.
    EXPECT_EQ(NombreCameras, 2) << "the camera table is not rebuilt";
    EXPECT_EQ(Lecteur().ModeLive, 1);
    EXPECT_TRUE(f.TimerNettoie->isActive());
    EXPECT_TRUE(boites.shown.empty());
}

TEST_F(Commandes_, SavingOverANamedScreenAsksAndANoKeepsTheChooserOpen)
{
    Droits().AccesLibre = 1;
    TLecteurPrincipale& f = FenetreCommandes();
    InitModeLive(f, 1, false);
    writeFile(racine / "DONNEES" / "ronde.moz", "ancien");
    ChoisitMosaique(2, 0, 0);
    std::vector<std::string> vus;
    zr8::test::pendantDialogue<TDChoixFichier>([&](TDChoixFichier& d) {
        vus.push_back(d.windowTitle().toStdString());
        d.ChoixEcran->setEditText("ronde");
        // One chooser gets two OK clicks. After No it must still be open, and after Yes it must
        // close, each time with the file unchanged.
        for (const auto reponse : {zr8::ReponseNon, zr8::ReponseOui}) {
            boites.answers = {reponse};
            d.BoutonOKClick();
            vus.push_back(d.isVisible() ? "ouvert" : "ferme");
            vus.push_back(readFile(racine / "DONNEES" / "ronde.moz").substr(0, 3));
        }
    });
    f.CommandesPrincipales->BoutonSauveEcranClick();
    // The second "anc" is the point of the order: the chooser only settles the name, and the file
    // is written after it has closed.
    EXPECT_EQ(vus, (std::vector<std::string>{"Choix de l'\xC3\xA9" "cran", "ouvert", "anc", "ferme", "anc"}));
    EXPECT_EQ(boites.shown.size(), 2u);
    EXPECT_EQ(readFile(racine / "DONNEES" / "ronde.moz").substr(0, 3), "2\r\n") << "written once accepted";
}

TEST_F(Commandes_, AMissingNamedScreenLeavesEveryPaneStopped)
{
    TLecteurPrincipale& f = FenetreCommandes();
    // Pane 2 is made to look busy, so the loop below shows that the failed load really stopped it.
    TableVoies[2].VoieActive = 1;
    TableVoies[2].IndexCamera = 0;
    nomChoisi = "absent";
    Charge(f);
    EXPECT_EQ(Numeros(), std::vector<int>{190});
    for (int voie = 0; voie < 16; ++voie) {
        EXPECT_EQ(TableVoies[voie].VoieActive, 0);
        EXPECT_EQ(TableVoies[voie].IndexCamera, -1);
    }
    EXPECT_FALSE(f.TimerNettoie->isActive());

    // A folder with the screen's file name makes the write fail whatever rights the account has,
    // and since the name exists the overwrite question comes first.
    fs::create_directories(racine / "DONNEES" / "bloque.moz");
    nomChoisi = "bloque";
    boites.answers = {zr8::ReponseOui}; // written over
    Sauve(f);
    // The first save adds two boxes: -1 is the overwrite question, which is shown without a
    // message number, and 191 reports the failed write.
    EXPECT_EQ(Numeros(), (std::vector<int>{190, -1, 191})) << "the screen cannot be written";
    // An empty name makes Repond press Cancel.
    nomChoisi.clear();
    Sauve(f);
    EXPECT_EQ(boites.shown.size(), 3u) << "a cancelled chooser does nothing";
}

TEST_F(Commandes_, TheOptionBoxesAndTheDisplayTabAct)
{
    TLecteurPrincipale& f = FenetreCommandes();
    f.CbToujoursVisible->setChecked(true);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    f.CbToujoursVisible->setChecked(false);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt signals a box only when its state changes, so ticking it first guarantees that the untick
    // below is acted on.
    f.cbFlagGestionJoystick->setChecked(true);
    f.cbFlagGestionJoystick->setChecked(false);
    EXPECT_EQ(Droits().GestionJoystick, 0);

    // setFixedHeight sets the minimum and maximum together, so a maximum of 68 afterwards can only
    // come from the click.
    f.GroupeAlarmes->setFixedHeight(200);
    ListesEtats().ModeEtatsAffichage = false;
    f.CommandesPrincipales->BoutonAffichageClick();
    EXPECT_EQ(f.GroupeAlarmes->maximumHeight(), 68);
    EXPECT_TRUE(ListesEtats().ModeEtatsAffichage);
    EXPECT_FALSE(f.ListeEtats->isHidden());
    EXPECT_TRUE(f.ListeAlarmes->isHidden());
}

TEST_F(Commandes_, OnAMultiSiteRootTheSavedScreenBringsBackTheOtherSitesCamera)
{
    ASSERT_TRUE(EcritConfigurationDemo(racine.path(), {}));
    const fs::path donnees = racine / "DONNEES";
    for (const char* site : {"SITE1", "SITE2"}) {
        fs::create_directories(donnees / site);
        // Both sites receive the same camera files, so the site name is what separates a camera
        // from its twin.
        for (const char* fichier : {"cameras_v1.dat", "enregistreurs_v1.dat"})
            fs::copy_file(donnees / fichier, donnees / site / fichier);
    }
    writeFile(donnees / "sites_v2.ini", "0\r\n\r\n12500\r\n2\r\nSITE1\r\n127.0.0.1\r\n6000\r\nSITE2\r\n127.0.0.2\r\n6000\r\n");
    ChargeSites();
    Visu().Mots.ModeMultiSites = 1;
    Droits().AccesLibre = 1;
    TLecteurPrincipale& f = FenetreCommandes();
    InitModeLive(f, 1, true);
    // The count confirms that both sites were loaded before a camera is picked by its index.
    ASSERT_EQ(NombreCameras, 32);
    // A copy, so the comparisons at the end do not depend on what the table holds after the load.
    const FicheCamera camera = TableCameras[5];
    // The test is only worth something with a camera of the second site, so the choice of index 5
    // is checked.
    ASSERT_STREQ(camera.NomSite, "SITE2");
    ChoisitMosaique(2, 0, 0);
    // The pane's record is changed under its own lock because other threads of the viewer use it.
    SousVerrouVoie(1, [&camera](FicheVoie& v) {
        CopieCameraVoie(camera, v);
        v.VoieActive = 1; // as shown: the sweep of idle panes leaves it alone
    });
    nomChoisi = "ronde";
    Sauve(f);

    ChoisitMosaique(0, 0, 0);
    // The change of mosaic has emptied pane 1, so the camera found there later was restored from
    // the saved screen.
    ASSERT_EQ(TableVoies[1].CleCamera, -1);
    Charge(f);
    EXPECT_EQ(Live().MosaiqueCourante, 2);
    EXPECT_STREQ(TableVoies[1].NomSite, "SITE2");
    EXPECT_STREQ(TableVoies[1].NomCamera, camera.NomCamera);
    EXPECT_EQ(TableVoies[1].CleCamera, camera.CleCamera);
    EXPECT_EQ(TableVoies[0].CleCamera, -1) << "an empty pane stays empty";
}

} // namespace
