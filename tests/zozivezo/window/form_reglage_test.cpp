/*
 * Drives the settings window through its life: creation, first show, return to the front and
 * close. Each test first sets the shared program state and tables, because the window reads them
 * when it is created and shown. Showing it settles the log-on, whose result is kept in
 * UtilisateurConnecte and decides what follows. With a user the tree is built and an orderly close
 * saves the window's place; without one the auto-close timer ends the window.
 */
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "platform/bus/bus.h"
#include "platform/bus/qt/bus_qt.h"
#include "fenetre_test.h"
#include "tests/support/scripted_messages.h"
#include "zozivezo/entree.h"
#include "libs/store/ini/fichier_ini.h"
#include "libs/store/messages.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/connexion_automatique.h"
#include "zozivezo/window/form_reglage.h"


TEST_F(FormReglageTest, CreationSetsTheProgramValues)
{
    // Both fields start at values other than the expected 0, which shows that the constructor
    // resets them.
    Etat().IndexVoieApercu = -1;
    Etat().UtilisateurConnecte = 1;
    {
        TFormReglage form(nullptr, {});
        EXPECT_EQ(FormReglage(), &form);
        EXPECT_EQ(Etat().IndexVoieApercu.load(), 0);
        EXPECT_EQ(Etat().UtilisateurConnecte.load(), 0);
        AfficheMessage("ligne du memo", "", 0, false);
        // The line reaches the two memos later than the call, so the test waits for each instead
        // of reading it at once.
        EXPECT_TRUE(attend([&] { return form.MemoMessages->toPlainText() == "ligne du memo"; }));
        EXPECT_TRUE(attend([&] { return form.MemoJournal->toPlainText() == "ligne du memo"; }));
    }
    // The inner block has destroyed the window by now: the global pointer and both memo targets
    // must be empty, or a later message would go to a freed widget.
    EXPECT_EQ(FormReglage(), nullptr);
    EXPECT_FALSE(Etat().MemoMessagesCible);
    EXPECT_FALSE(Etat().MemoJournalCible);
}

TEST_F(FormReglageTest, FirstShowLogsOnWithoutUsersAndAppliesTheLook)
{
    Etat().Look.TitreLook = "Site Nord";
    // This place is restored because it fits: 20 + 1100 = 1120 within 1280, 10 + 780 = 790 within
    // 800, and the size is above 1024 x 768.
    Etat().Reglages.FenetreGauche = 20;
    Etat().Reglages.FenetreHaut = 10;
    Etat().Reglages.FenetreLargeur = 1100;
    Etat().Reglages.FenetreHauteur = 780;
    TFormReglage form(nullptr, {});
    form.show();
    EXPECT_EQ(Etat().UtilisateurConnecte.load(), 1);
    EXPECT_FALSE(form.TimerAutoClose->isActive());
    EXPECT_EQ(form.windowTitle(), "Site Nord");
    EXPECT_EQ(form.pos(), QPoint(20, 10));
    EXPECT_EQ(form.size(), QSize(1100, 780));
    EXPECT_FALSE(form.isMaximized());
    EXPECT_EQ(form.TreeViewRec->palette().color(QPalette::Base), QColor(0x33, 0x33, 0x33));
}

// A kept normal place that the screen (1280 x 800) does not hold whole, as one left by a larger
// screen or a window dragged past the top, opens maximised: the title bar shows. So does a window
// without a kept place, and one whose kept size is below the window's least size.
TEST_F(FormReglageTest, AKeptPlaceOffTheScreenOpensMaximised)
{
    // In order: a start left of and above the screen, a right edge at 300 + 1100 = 1400, a width
    // one pixel over 1280, no kept place at all, and a size below 1024 x 768.
    const QRect cas[] = {{-1, -4, 1100, 760}, {300, 100, 1100, 760}, {0, 0, 1281, 800}, {0, 0, 0, 0}, {300, 100, 600, 400}};
    for (const QRect& garde : cas) {
        // State 0 is the normal window, so a maximised result can only come from the refused
        // place.
        Etat().Reglages.FenetreEtat = 0;
        Etat().Reglages.FenetreGauche = garde.x();
        Etat().Reglages.FenetreHaut = garde.y();
        Etat().Reglages.FenetreLargeur = garde.width();
        Etat().Reglages.FenetreHauteur = garde.height();
        TFormReglage form(nullptr, {});
        form.show();
        EXPECT_TRUE(form.isMaximized()) << garde.x() << "," << garde.y() << " " << garde.width() << "x" << garde.height();
    }
}

TEST_F(FormReglageTest, CaptionFromTheIniWhenTheLookHasNone)
{
    Etat().Reglages.TitreFenetre = "Depuis l'INI";
    Etat().Reglages.FenetreEtat = 2;
    TFormReglage form(nullptr, {});
    form.show();
    EXPECT_EQ(form.windowTitle(), "Depuis l'INI");
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
}

TEST_F(FormReglageTest, UsersLogOnFromTheCommandLineOrTheProgramCloses)
{
    ParametresUtilisateur& u = Tables().ParametresUtilisateurs[0];
    // The login is kept as "bob" and the password as "XyZ", while the first window is given "BOB"
    // and "xyz": both are matched whatever their case.
    u.FixeLogin("bob");
    zr8::ecritTexte(u.MotDePasse(), 21, "XyZ");
    u.FixeDroitAdministrer(1);
    Tables().NbUtilisateurs = 1;
    {
        TFormReglage form(nullptr, {"BOB", "xyz"});
        form.show();
        EXPECT_EQ(Etat().UtilisateurConnecte.load(), 1);
    }
    TFormReglage form(nullptr, {"bob", "wrong"});
    // Nobody logs on in the log-on dialog either.
    QTimer::singleShot(0, [] {
        // Queued before show(), because a modal dialog runs its own event loop and would keep that
        // call from returning. When no modal widget is up, nothing is closed.
        if (QWidget* dialogue = QApplication::activeModalWidget())
            dialogue->close();
    });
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
    zr8::bus::BusQt delivery(bus);
    TFormReglage form(&delivery, {});
    form.show();
    form.showMinimized();
    ASSERT_TRUE(attend([&] { return form.isMinimized(); }));
    zr8::bus::Bus autre; // another process's view: no endpoint, the same name
    EnregistreMessageFocus(autre);
    // The program state gets the id from the receiving bus's registry, while the post below looks
    // the same name up in the other bus's registry.
    Etat().MessageZozivezoGetFocus = int32_t(bus.registry().idOf("QuelvoZr8WM_ZOZIVEZO_GETFOCUS").value());
    autre.post(autre.registry().idOf("QuelvoZr8WM_ZOZIVEZO_GETFOCUS").value(), 0, 0);
    EXPECT_TRUE(attend([&] { return !form.isMinimized() && form.isVisible(); }));
}

TEST_F(FormReglageTest, OrderlyCloseRaisesTheStopByteAndKeepsTheWindowPlace)
{
    zr8::test::ScriptedMessages boites; // the save question is answered with its first button
    TFormReglage form(nullptr, {});
    form.show();
    ASSERT_EQ(Etat().UtilisateurConnecte.load(), 1);
    form.resize(1100, 800);
    EXPECT_TRUE(form.close());
    EXPECT_EQ(Etat().FlagFinApplication.load(), 1);
    const std::string j = journal();
    EXPECT_NE(j.find("Deconnexion .."), std::string::npos) << "the preview of the current camera is stopped";
    EXPECT_NE(j.find("Fin application"), std::string::npos);
    FichierIni ini(racine / "zozivezo.INI");
    // The fallbacks 0 and -1 differ from the expected values, so a key missing from the INI fails
    // the test.
    EXPECT_EQ(ini.LitEntier("Resize", "Width", 0), 1100);
    EXPECT_EQ(ini.LitEntier("Resize", "Height", 0), 800);
    EXPECT_EQ(ini.LitEntier("Resize", "WindowState", -1), 0);
}

TEST_F(FormReglageTest, WithoutItsLanguageFileTheWindowSaysSoAndCloses)
{
    zr8::test::ScriptedMessages boites;
    // SetUp wrote this file; it has to go before the constructor runs, since that is where the
    // window loads it.
    std::filesystem::remove(racine / "langue" / "multilingue.xml");
    TFormReglage form(nullptr, {});
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, "Unable to load file /Impossible de charger le fichier: " +
                                         (racine / "langue" / "multilingue.xml").string());
    // The timer is already running when the constructor returns, so the show() below must neither
    // log on nor stop it.
    EXPECT_TRUE(form.TimerAutoClose->isActive());
    EXPECT_EQ(form.TimerAutoClose->interval(), 250);
    form.show();
    EXPECT_EQ(Etat().UtilisateurConnecte.load(), 0) << "no log-on while closing";
    EXPECT_TRUE(attend([&] { return !form.isVisible(); })) << "the window closes by itself";
    EXPECT_TRUE(form.FermetureAuto);
}

TEST_F(FormReglageTest, LoggedOnTheTreeIsBuilt)
{
    // The camera is put in the table before the window exists; with no user in the tables, show()
    // logs on by itself and builds the tree from it.
    Tables().ParametresCameras[0].FixeId(1);
    Tables().ParametresCameras[0].FixeLibelle("CAM1");
    Tables().NbCameras = 1;
    TFormReglage form(nullptr, {});
    form.show();
    ASSERT_EQ(Etat().UtilisateurConnecte.load(), 1);
    EXPECT_TRUE(form.Arbre->ArbrePret);
    // The search gives the node's index, which may be 0, and a negative number when there is no
    // such node.
    EXPECT_GE(ChercheNoeud(form.Arbre->ListBoxTreeData, "CAMERA", 1, "SETUP"), 0);
}
