/*
 * Opens the settings window on a temporary program folder and answers its modal log-on dialog with
 * scripted passwords. The dialog runs inside show(), so a test must call repond() first and can
 * check the outcome as soon as show() returns.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>

#include "tests/support/langue_minimale.h"
#include "tests/support/dialogue_modal.h"
#include "tests/support/attente_qt.h"
#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "utilisateurs.h"
#include "zozivezo/skin/form_login.h"
#include "libs/store/dossiers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/verrous.h"
#include "zozivezo/window/form_reglage.h"

using zr8::test::attend;
using zr8::test::pendantDialogue;

namespace {

class LogonFenetre : public ::testing::Test {
protected:
    // Comes before the two environment variables, whose values are built from its path.
    zr8::test::TempFolder racine;
    zr8::test::ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    zr8::test::ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    zr8::test::ScriptedMessages boites;

    void SetUp() override
    {
        zr8::test::guiApp();
        Etat().NomProgramme = "zozivezo";
        // The program state is global, so the user and the end flag left by an earlier test are
        // cleared here.
        Etat().UtilisateurConnecte = 0;
        Etat().FlagFinApplication = 0;
        Etat().Dossiers = DossiersDe(racine.path());
        Etat().Look = ValeursLook{};
        CreeSemaphores();
        zr8::test::EcritLangueMinimale(racine.path());
        zr8::test::remplitUtilisateurs({{"alice", "wonder"}, {"bob", "premier"}});
    }
    void TearDown() override
    {
        VideTables();
        Etat().FlagFinApplication = 0;
    }

    // The log-on dialog of the first show gets these passwords for bob, one by one.
    static void repond(std::vector<QString> motsDePasse)
    {
        // The passwords are captured by copy because the answer runs later, when repond() has
        // already returned.
        pendantDialogue<TFormLogin>([motsDePasse](TFormLogin& f) {
            f.ComboBoxLogin->setCurrentText("bob");
            for (const QString& m : motsDePasse) {
                f.EditMdp->setText(m);
                f.ButtonOkClick();
            }
        });
    }
};

} // namespace

TEST_F(LogonFenetre, ThreeFailuresCloseTheProgram)
{
    // Bob's password is "premier", so these starting credentials fail as well, but without a
    // message: only the three dialog attempts are counted below.
    TFormReglage form(nullptr, {"bob", "faux"});
    repond({"un", "deux", "trois"});
    form.show();
    EXPECT_EQ(boites.shown.size(), 3u);
    EXPECT_EQ(Etat().UtilisateurConnecte.load(), 0);
    // The window is not closed yet when show() returns, so the test waits for it.
    EXPECT_TRUE(attend([&] { return !form.isVisible(); })) << "the main window closes by itself";
    EXPECT_EQ(Etat().FlagFinApplication.load(), 0) << "no orderly stop without a user";
}

TEST_F(LogonFenetre, ALogOnInTheDialogKeepsTheProgramOpen)
{
    TFormReglage form(nullptr, {});
    repond({"faux", "premier"});
    form.show();
    // One message for "faux"; the second attempt succeeds and adds none.
    EXPECT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(Etat().UtilisateurConnecte.load(), 1);
    EXPECT_FALSE(form.TimerAutoClose->isActive());
    EXPECT_TRUE(form.isVisible());
}
