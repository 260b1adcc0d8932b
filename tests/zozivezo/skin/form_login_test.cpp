/*
 * Drives the log-on dialog as a user would, checking who may log on, what a refusal does and how
 * the dialog looks. Before each test the fixture resets the global program state, fills the user
 * table and points the program at a temporary folder. The helper tente picks a login, types a
 * password and clicks Ok; the outcome is read from Etat().UtilisateurConnecte, the dialog's
 * attempt counter and the recorded message boxes. The dialog has its list as soon as it is built,
 * so the table must be filled before a TFormLogin is created.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "controls/qjv_bouton.h"
#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "utilisateurs.h"
#include "zozivezo/skin/form_login.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "libs/store/skin.h"

using zr8::test::remplitUtilisateurs;

namespace {

class Login : public ::testing::Test {
protected:
    zr8::test::TempFolder racine;
    // Must stay declared after racine: members are built in declaration order and this one reads
    // racine's path.
    zr8::test::ScopedEnv env{"ZR8_ROOT", racine.path().string()};
    zr8::test::ScriptedMessages boites;

    void SetUp() override
    {
        zr8::test::guiApp();
        Etat().NomProgramme = "zozivezo";
        Etat().ModeDebug = 1; // every trace line is written: none may hold a password
        Etat().UtilisateurConnecte = 0;
        Etat().Look = ValeursLook{};
        Skin() = ParametresSkin{};
        Langue() = TablesLangue{};
        // The list holds the awkward cases: two users named bob with different passwords, eve
        // without the settings right, and vide with an empty password.
        remplitUtilisateurs({{"alice", "wonder"}, {"bob", "premier"}, {"eve", "secret", false},
                             {"bob", "second"}, {"vide", ""}});
    }
    void TearDown() override
    {
        Etat().ModeDebug = 0;
        VideTables();
    }

    static QStringList offerts(const TFormLogin& f)
    {
        QStringList l;
        for (int i = 0; i < f.ComboBoxLogin->count(); ++i)
            l << f.ComboBoxLogin->itemText(i);
        return l;
    }
    static void tente(TFormLogin& f, const QString& login, const QString& motDePasse)
    {
        // On a list that is not editable, setCurrentText selects the first entry with that text
        // and leaves the selection alone when there is none.
        f.ComboBoxLogin->setCurrentText(login);
        f.EditMdp->setText(motDePasse);
        QTest::mouseClick(f.ButtonOk, Qt::LeftButton, {}, QPoint(10, 10));
    }
    // Every file the program wrote in its folder (traces, journal).
    std::string ecrits()
    {
        std::string tout;
        for (const auto& e : std::filesystem::directory_iterator(racine.path()))
            tout += zr8::test::readFile(e.path());
        return tout;
    }
};

} // namespace

TEST_F(Login, OnlyUsersWithTheSettingsRightAreOfferedTheFirstSelected)
{
    TFormLogin f;
    EXPECT_EQ(offerts(f), (QStringList{"alice", "bob", "bob", "vide"}));
    EXPECT_EQ(f.ComboBoxLogin->currentIndex(), 0);
    EXPECT_FALSE(f.ComboBoxLogin->isEditable());
    EXPECT_EQ(f.EditMdp->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f.EssaisLogin, 0);

    f.open();
    tente(f, "eve", "secret"); // not in the list: the selection stays on the first user
    EXPECT_EQ(Etat().UtilisateurConnecte.load(), 0);
}

TEST_F(Login, TheFirstUserWhosePasswordMatchesLogsOn)
{
    // Selecting "bob" lands on the first bob, yet "second" belongs to the other one, so the check
    // cannot stop at the first record with that login.
    const std::pair<QString, QString> cas[] = {{"bob", "second"}, {"bob", "premier"}, {"vide", ""}, {"alice", "wonder"}};
    for (const auto& [login, motDePasse] : cas) {
        Etat().UtilisateurConnecte = 0;
        TFormLogin f;
        f.open();
        tente(f, login, motDePasse);
        EXPECT_EQ(Etat().UtilisateurConnecte.load(), 1) << login.toStdString();
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_TRUE(boites.shown.empty());
}

TEST_F(Login, ARefusalSaysOnlyTheRefusalAndTheThirdClosesTheDialog)
{
    Langue().LibellesLangue[89] = "Identification";
    Langue().MessagesLangue[19] = "Refus";
    TFormLogin f;
    f.open();
    EXPECT_EQ(f.windowTitle(), "Identification");
    // Differs from the stored password by case alone, and that is enough for a refusal.
    tente(f, "alice", "WONDER");
    EXPECT_EQ(f.EditMdp->text(), "WONDER") << "the edit keeps what was typed";
    tente(f, "bob", "");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.EssaisLogin, 2);
    // Third failure: the counter stood at 2 with the dialog still open, and this one closes it
    // with nobody logged on.
    tente(f, "vide", "x");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Etat().UtilisateurConnecte.load(), 0);
    ASSERT_EQ(boites.shown.size(), 3u);
    for (const zr8::DemandeMessage& d : boites.shown) {
        EXPECT_EQ(d.texte, "Refus");
        EXPECT_EQ(d.titre, "Identification");
        EXPECT_EQ(d.style, zr8::BoiteOk);
    }
    // Covers both the refused password and stored ones, since a trace could leak either.
    for (const char* secret : {"WONDER", "wonder", "premier", "second"})
        EXPECT_EQ(ecrits().find(secret), std::string::npos) << secret;
}

TEST_F(Login, KeysAndAnEmptyList)
{
    {
        TFormLogin f;
        f.open();
        f.EditMdp->setText("wonder");
        QTest::keyClick(f.EditMdp, Qt::Key_Return);
        EXPECT_EQ(Etat().UtilisateurConnecte.load(), 1);
        EXPECT_FALSE(f.isVisible());
    }
    Etat().UtilisateurConnecte = 0;
    {
        TFormLogin f;
        f.open();
        QTest::keyClick(f.ComboBoxLogin, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(Etat().UtilisateurConnecte.load(), 0);
    }
    // With eve alone in the table nobody has the right, so the list is empty and even her correct
    // password cannot log on.
    remplitUtilisateurs({{"eve", "secret", false}});
    TFormLogin f;
    f.open();
    EXPECT_EQ(f.ComboBoxLogin->count(), 0);
    f.EditMdp->setText("secret");
    f.ButtonOkClick();
    EXPECT_TRUE(f.isVisible()) << "Ok only beeps";
    EXPECT_EQ(f.EssaisLogin, 0);
    EXPECT_TRUE(boites.shown.empty());
}

TEST_F(Login, TheDialogWearsTheSkin)
{
    Etat().Look.CouleurFondFormulaire = 0x00E0E0;
    Skin().ButtonColorFrom = 0x123456;
    TFormLogin f;
    EXPECT_EQ(f.ButtonOk->ColorFrom(), 0x123456);
    EXPECT_EQ(f.ButtonCancel->ColorFrom(), 0x123456);
    EXPECT_EQ(f.ButtonOk->Caption(), "Ok");
    EXPECT_EQ(f.ButtonCancel->Caption(), "Annuler");
    // The look's colours keep red in the low byte: 0x00E0E0 is red E0, green E0, blue 00.
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0));
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
}
