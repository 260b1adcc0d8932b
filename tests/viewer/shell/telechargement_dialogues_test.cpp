// The download dialogs on Qt's offscreen platform: the site rows of the multi-recorder dialog
// and its count, Escape against "Annuler", and a single-recorder download from the stand-in
// that keeps the typed address and restores the port.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

#include "controls/qjv_bouton.h"
#include "support/attente_qt.h"
#include "support/gui_app.h"
#include "telechargement_fixture.h"
#include "tests/support/verif_ecran/defauts_visibles.h"
#include "viewer/shell/telechargement/d_telechargement.h"
#include "viewer/shell/telechargement/d_telechargement_multi.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/fichiers_demarrage.h"

using namespace telechargement_test;

namespace {

class DialoguesTelechargementTest : public TelechargementFixture {
protected:
    void SetUp() override
    {
        // Qt needs its application object before any widget is built, so this comes before the
        // dialogs that the tests create.
        zr8::test::guiApp();
        TelechargementFixture::SetUp();
        Visu().Dossiers = ConstruitDossiers(client);
        // The site list is emptied while the count is 2: the two are separate, so there can be
        // more rows than listed sites.
        Visu().Sites = ListeSites{};
        Visu().NbSites = 2;
        Lecteur().ConfigurationAbsente = 0;
    }
};

TEST_F(DialoguesTelechargementTest, RowsFollowACountFrom1To100)
{
    Visu().Sites.Sites = {{"Nord", "10.0.0.1", 6001}, {"Sud", "10.0.0.2", 6002}};
    TDTelechargementMulti d;
    ASSERT_EQ(d.Lignes().size(), 2u) << "NbSites rows at creation";
    EXPECT_EQ(d.Lignes()[1].nom->text(), "Sud");
    EXPECT_EQ(d.Lignes()[1].port->text(), "6002");
    // At its place, or just after its label when the label is wider in the test's font.
    const QRect adresse = d.Lignes()[1].adresse->geometry();
    EXPECT_EQ(adresse.size(), QSize(145, 21));
    EXPECT_EQ(adresse.y(), 22);
    EXPECT_GE(adresse.x(), 297);
    EXPECT_LT(d.Lignes()[1].labelAdresse->geometry().right(), adresse.x());
    for (const char* texte : {"0", "101", "ab"}) {
        SCOPED_TRACE(texte);
        // QLineEdit cuts text to its maximum length. With a limit of two, "101" would become "10",
        // a valid count, and the upper bound would not be tested.
        d.NbEnreg->setMaxLength(3);
        d.NbEnreg->setText(texte);
        EXPECT_TRUE(d.Lignes().empty());
        // A refused count clears the rows but leaves the stored number of sites at its last valid
        // value.
        EXPECT_EQ(Visu().NbSites, 2);
    }
    d.NbEnreg->setText("3");
    // The button adds one to the typed count, so 3 becomes 4, and the changed text rebuilds the
    // rows and updates NbSites.
    d.Button1Click();
    EXPECT_EQ(d.NbEnreg->text(), "4");
    ASSERT_EQ(d.Lignes().size(), 4u);
    EXPECT_EQ(Visu().NbSites, 4);
    EXPECT_EQ(d.Lignes()[3].port->text(), "6000") << "a row past the list";

    d.NbEnreg->setText("0");
    d.QJBouton1Click();
    // A single box in the whole test also shows that the bad counts typed earlier raised no
    // message. The refusal comes before the sites file is written.
    ASSERT_EQ(boites.shown.size(), 1u) << "OK without rows is refused like an empty name";
    EXPECT_FALSE(ChezClient("DONNEES/sites_v2.ini"));
}

TEST_F(DialoguesTelechargementTest, TheGeneralServerBoxShowsItsPanel)
{
    TDTelechargementMulti d;
    // The dialog is never shown here, so isVisible() would be false for both panels; isHidden()
    // reports what was explicitly hidden.
    EXPECT_TRUE(d.GroupeServeurGeneral->isHidden());
    EXPECT_FALSE(d.GroupeMulti->isHidden());
    EXPECT_EQ(d.EditPortServeur->text(), "12500");
    d.cgServeurGeneral->setChecked(true);
    // setChecked() does not emit clicked(), so the handler is called by hand.
    d.cgServeurGeneralClick();
    EXPECT_FALSE(d.GroupeServeurGeneral->isHidden());
    EXPECT_TRUE(d.GroupeMulti->isHidden());
}

TEST_F(DialoguesTelechargementTest, EscapeClosesWithoutMarkingTheConfigurationMissing)
{
    {
        TDTelechargement d;
        d.show();
        QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The key goes to the address field, as when the user is typing there; Qt passes a key
        // that a field does not accept on to its parent.
        QApplication::sendEvent(d.AdresseIP, &echap);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(Lecteur().ConfigurationAbsente, 0);
    }
    TDTelechargement d;
    d.show();
    d.QJBouton2Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Lecteur().ConfigurationAbsente, 1);
    TDTelechargementMulti m;
    // Reset after the first dialog's cancel set it to 1, so that the next check can only be met by
    // the multi-recorder dialog.
    Lecteur().ConfigurationAbsente = 0;
    m.QJBouton2Click();
    EXPECT_EQ(Lecteur().ConfigurationAbsente, 1);
}

TEST_F(DialoguesTelechargementTest, ADownloadKeepsTheTypedAddressAndRestoresThePort)
{
    Enregistreur();
    Camera("Entree");
    Serveur("DONNEES/Entree.bmp", "C");
    Lecteur().AdresseServeur = "10.9.9.9";
    Visu().PortServeur = 0;
    TDTelechargement d;
    d.DelaiFermetureMs = 0;
    // Called directly instead of waiting for the timer, and before the test types its own values,
    // because it fills the fields from the stored settings. A stored port of 0 is shown as 6000.
    d.TimerInitTimer();
    EXPECT_EQ(d.AdresseIP->text(), "10.9.9.9");
    EXPECT_EQ(d.Port->text(), "6000");
    // The dialog is not shown yet, so visibility is asked relative to it.
    EXPECT_TRUE(d.FlagRecupImages->isVisibleTo(&d));
    d.FlagAdsl->setChecked(true);
    d.FlagAdslClick();
    d.FlagRecupImages->setChecked(false);
    d.AdresseIP->setText("127.0.0.1");
    d.Port->setText(QString::number(Port()));
    d.show();
    d.QJBouton1Click();
    EXPECT_EQ(Lecteur().AdresseServeur, "127.0.0.1");
    // The download used the typed port, yet the stored one is back to 0, while the typed address
    // stays in place of 10.9.9.9.
    EXPECT_EQ(Visu().PortServeur, 0) << "the port is restored after a whole download";
    EXPECT_EQ(Lecteur().LiaisonLente, 1);
    EXPECT_EQ(d.Jauge->value(), d.Jauge->maximum());
    EXPECT_TRUE(ChezClient("DONNEES/cameras_v1.dat"));
    EXPECT_FALSE(ChezClient("DONNEES/Entree.bmp")) << "ADSL without pictures";
    // The dialog closes by itself after the download, so the test keeps waiting for that before it
    // reads the result.
    EXPECT_TRUE(zr8::test::attend([&] { return !d.isVisible(); }));
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// Both dialogs as a user sees them: no stray caption, no cut text, no misplaced control,
// readable texts.
TEST_F(DialoguesTelechargementTest, BothDialogsShowNoVisibleDefect)
{
    Visu().Sites.Sites = {{"Nord", "10.0.0.1", 6001}, {"Sud", "10.0.0.2", 6002}};
    TDTelechargement simple;
    TDTelechargementMulti multi;
    for (QDialog* d : {static_cast<QDialog*>(&simple), static_cast<QDialog*>(&multi)}) {
        d->show();
        // Pending layout and paint events must run first, or the controls would be inspected
        // before they reach their final places.
        QApplication::processEvents();
        std::string tout;
        // The defects are joined into one text so that a failure reports them together instead of
        // stopping at the first.
        for (const std::string& defaut : zr8::test::DefautsEcran(*d))
            tout += defaut + "\n";
        EXPECT_TRUE(tout.empty()) << d->objectName().toStdString() << ":\n" << tout;
        d->hide();
    }
}

} // namespace
