/*
 * Runs the settings window TFormReglage on Qt's offscreen platform and checks it from outside: its
 * widgets, the shared state in Etat(), the log and the INI file. The fixture gives each test its
 * own root folder, resets the shared state and tables, and writes a minimal language file. A test
 * then puts what it needs into Etat() or Tables() before it builds the form, because creation and
 * the first show() read those values. Results that depend on timers or posted messages are awaited
 * with attend, which keeps the event loop turning.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "platform/bus/bus.h"
#include "platform/bus/qt/bus_qt.h"
#include "support/scripted_messages.h"
#include "support/langue_minimale.h"
#include "support/temp_folder.h"
#include "zozivezo/entree.h"
#include "zozivezo/store/dossiers.h"
#include "zozivezo/store/etat_programme.h"
#include "zozivezo/store/ini/fichier_ini.h"
#include "zozivezo/store/messages.h"
#include "zozivezo/store/tables/tables_parametres.h"
#include "zozivezo/store/verrous.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/connexion_automatique.h"
#include "zozivezo/window/form_reglage.h"

using zr8::test::readFile;
using zr8::test::ScopedEnv;
using zr8::test::TempFolder;

namespace {

// The application object lives until the process ends and is never destroyed: destroyed among
// the static objects, after Qt's own once windows have been shown, it crashes the exit.
void application()
{
    static int argc = 1;
    static char nom[] = "test_main_window";
    static char* argv[] = {nom, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

// Processes events until the condition holds or ten seconds have passed, then evaluates it once
// more, so a change made by the last pass still counts. A plain sleep would not do: timers and
// queued messages are delivered only while the loop runs.
template <class Condition> bool attend(Condition condition)
{
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

class FormReglageTest : public ::testing::Test {
protected:
    // Declared before the two environment settings because their initialisers read its path, and
    // members are built in declaration order. Destruction runs the other way, so the folder
    // outlives both settings.
    TempFolder racine;
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};

    void SetUp() override
    {
        application();
        Etat().NomProgramme = "zozivezo";
        Etat().FlagFinApplication = 0;
        Etat().UtilisateurConnecte = 0;
        Etat().Dossiers = DossiersDe(racine.path());
        // Etat() is shared by the whole process, so the settings and the look are replaced by
        // fresh values here; a test changes them afterwards, before it creates its form.
        Etat().Reglages = ReglagesProgramme{};
        Etat().Reglages.TitreFenetre = "ZR8";
        Etat().Look = ValeursLook{};
        CreeSemaphores();
        VideTables();
        // The window loads its language file at creation; without one it closes.
        zr8::test::EcritLangueMinimale(racine.path());
    }
    void TearDown() override
    {
        VideTables();
        // An orderly close leaves this flag at 1, which the next test in the process would
        // otherwise find.
        Etat().FlagFinApplication = 0;
    }
    std::string journal() { return readFile(racine / "zozivezo.log"); }
};

} // namespace

TEST_F(FormReglageTest, CreationSetsTheProgramValues)
{
    // Neither starting value is the expected one (-1 and 1 against 0), so the checks below prove
    // that the constructor wrote both.
    Etat().IndexVoieApercu = -1;
    Etat().UtilisateurConnecte = 1;
    {
        TFormReglage form(nullptr, {});
        EXPECT_EQ(FormReglage(), &form);
        EXPECT_EQ(Etat().IndexVoieApercu.load(), 0);
        EXPECT_EQ(Etat().UtilisateurConnecte.load(), 0);
        AfficheMessage("ligne du memo", "", 0, false);
        // The text reaches the memos through the event loop, hence the wait; one message must
        // appear in both of them.
        EXPECT_TRUE(attend([&] { return form.MemoMessages->toPlainText() == "ligne du memo"; }));
        EXPECT_TRUE(attend([&] { return form.MemoJournal->toPlainText() == "ligne du memo"; }));
    }
    // The block above has destroyed the form, which must take back its global pointer and both
    // message targets, or a later message would reach a dead window.
    EXPECT_EQ(FormReglage(), nullptr);
    EXPECT_FALSE(Etat().MemoMessagesCible);
    EXPECT_FALSE(Etat().MemoJournalCible);
}

TEST_F(FormReglageTest, FirstShowLogsOnWithoutUsersAndAppliesTheLook)
{
    Etat().Look.TitreLook = "Site Nord";
    Etat().Reglages.FenetreLargeur = 800;
    Etat().Reglages.FenetreHauteur = 600;
    TFormReglage form(nullptr, {});
    form.show();
    // SetUp emptied the tables and no user was added, so the first show logs on without a dialog.
    EXPECT_EQ(Etat().UtilisateurConnecte.load(), 1);
    EXPECT_FALSE(form.TimerFermeture->isActive());
    EXPECT_EQ(form.windowTitle(), "Site Nord");
    EXPECT_EQ(form.size(), QSize(800, 600));
    EXPECT_EQ(form.TreeViewRec->palette().color(QPalette::Base), QColor(0x33, 0x33, 0x33));
}

TEST_F(FormReglageTest, CaptionFromTheIniWhenTheLookHasNone)
{
    Etat().Reglages.TitreFenetre = "Depuis l'INI";
    Etat().Reglages.FenetreEtat = 2;
    TFormReglage form(nullptr, {});
    form.show();
    EXPECT_EQ(form.windowTitle(), "Depuis l'INI");
    // windowState() is a set of flags, so the maximised bit is tested alone instead of comparing
    // the whole value.
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
}

TEST_F(FormReglageTest, UsersLogOnFromTheCommandLineOrTheProgramCloses)
{
    ParametresUtilisateur& u = Tables().ParametresUtilisateurs[0];
    u.FixeLogin("bob");
    zr8::ecritTexte(u.MotDePasse(), 21, "XyZ");
    u.FixeDroitAdministrer(1);
    // The record counts as a user only once the number of users covers it; with one user present,
    // the automatic log-on of an empty table no longer applies.
    Tables().NbUtilisateurs = 1;
    {
        // Both arguments differ from the stored "bob" and "XyZ" by case alone, so this log-on
        // shows that neither comparison looks at case.
        TFormReglage form(nullptr, {"BOB", "xyz"});
        form.show();
        EXPECT_EQ(Etat().UtilisateurConnecte.load(), 1);
    }
    TFormReglage form(nullptr, {"bob", "wrong"});
    // Nobody logs on in the log-on dialog either.
    QTimer::singleShot(0, [] {
        if (QWidget* dialogue = QApplication::activeModalWidget())
            dialogue->close();
    });
    // The timer above has to be queued first: show() opens a modal dialog and does not return
    // until it is closed, so the timer fires inside the dialog's own loop.
    form.show();
    EXPECT_EQ(Etat().UtilisateurConnecte.load(), 0);
    EXPECT_TRUE(attend([&] { return !form.isVisible(); })) << "the auto-close timer closes the program";
    EXPECT_EQ(Etat().FlagFinApplication.load(), 0) << "no orderly stop without a user";
    EXPECT_EQ(journal().find("Fin application"), std::string::npos);
}

TEST_F(FormReglageTest, TheFocusMessageBringsTheWindowBack)
{
    zr8::bus::Bus bus;
    EnregistreMessageFocus(bus);
    ASSERT_TRUE(bus.openEndpoint());
    // The order bus, delivery, form matters at the end of the test: the form goes first, then the
    // delivery object it was given, then the bus that object refers to.
    zr8::bus::BusQt delivery(bus);
    TFormReglage form(&delivery, {});
    form.show();
    form.showMinimized();
    ASSERT_TRUE(attend([&] { return form.isMinimized(); }));
    zr8::bus::Bus autre; // another process's view: no endpoint, the same name
    EnregistreMessageFocus(autre);
    // Sender and window each look the id up by name in their own bus; the two meet because the
    // registered name is the same.
    Etat().MessageZozivezoGetFocus = int32_t(bus.registry().idOf("QuelvoZr8WM_ZOZIVEZO_GETFOCUS").value());
    autre.post(autre.registry().idOf("QuelvoZr8WM_ZOZIVEZO_GETFOCUS").value(), 0, 0);
    EXPECT_TRUE(attend([&] { return !form.isMinimized() && form.isVisible(); }));
}

TEST_F(FormReglageTest, OrderlyCloseRaisesTheStopByteAndKeepsTheWindowPlace)
{
    TFormReglage form(nullptr, {});
    form.show();
    ASSERT_EQ(Etat().UtilisateurConnecte.load(), 1);
    // A size set by the test itself, so that the 700 and 500 read back from the INI cannot be a
    // default.
    form.resize(700, 500);
    EXPECT_TRUE(form.close());
    EXPECT_EQ(Etat().FlagFinApplication.load(), 1);
    const std::string j = journal();
    EXPECT_NE(j.find("Deconnexion .."), std::string::npos) << "the preview of the current camera is stopped";
    EXPECT_NE(j.find("Fin application"), std::string::npos);
    FichierIni ini(racine / "zozivezo.INI");
    EXPECT_EQ(ini.LitEntier("Resize", "Width", 0), 700);
    EXPECT_EQ(ini.LitEntier("Resize", "Height", 0), 500);
    // The default of -1 tells a missing key from a stored 0, the normal window state.
    EXPECT_EQ(ini.LitEntier("Resize", "WindowState", -1), 0);
}

TEST_F(FormReglageTest, WithoutItsLanguageFileTheWindowSaysSoAndCloses)
{
    // In place before the form is built, because the error box is raised by the constructor.
    zr8::test::ScriptedMessages boites;
    std::filesystem::remove(racine / "langue" / "multilingue.xml");
    TFormReglage form(nullptr, {});
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, "Unable to load file /Impossible de charger le fichier: " +
                                         (racine / "langue" / "multilingue.xml").string());
    // Construction itself arms the closing timer; the show() that follows must then skip the
    // log-on it would otherwise do with an empty user table.
    EXPECT_TRUE(form.TimerFermeture->isActive());
    form.show();
    EXPECT_EQ(Etat().UtilisateurConnecte.load(), 0) << "no log-on while closing";
}

TEST_F(FormReglageTest, LoggedOnTheTreeIsBuilt)
{
    Tables().ParametresCameras[0].FixeId(1);
    Tables().ParametresCameras[0].FixeLibelle("CAM1");
    Tables().NbCameras = 1;
    TFormReglage form(nullptr, {});
    form.show();
    ASSERT_EQ(Etat().UtilisateurConnecte.load(), 1);
    EXPECT_TRUE(form.Arbre->ArbrePret);
    // The search returns a position in the tree data, so 0 is a valid hit and the test is for 0 or
    // more.
    EXPECT_GE(ChercheNoeud(form.Arbre->ListBoxTreeData, "CAMERA", 1, "SETUP"), 0);
}
