// The settings window's exports as its controls run them: the boxes through the message service
// (the multi-site one without owner), the data folder of the store, and the saved cameras only.
#include <QAction>

#include "commandes_test.h"
#include "controls/qjv_bouton.h"
#include "platform/cp1252.h"
#include "libs/store/tables/sauveurs.h"
#include "zozivezo/window/bande_messages.h"

namespace fs = std::filesystem;

namespace {

// Adds the data folder under the test's root and a way to run a menu item of the open window by
// its object name.
class ExportsFenetre : public CommandesArbre {
protected:
    fs::path donnees() const { return racine / "DONNEES"; }
    void declenche(const char* nom)
    {
        auto* action = fenetre->findChild<QAction*>(nom);
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_NE(action, nullptr) << nom;
        action->trigger();
    }
};

// Two cameras are added with a save between them, so the tables hold two and the file one. The
// export must list the one in the file.
TEST_F(ExportsFenetre, TheMultiSiteListHoldsTheSavedCamerasOnlyInABoxWithoutOwner)
{
    fs::create_directories(donnees());
    Tables().NbEnregistreurs = 1;
    Tables().ParametresEnregistreurs[0].FixeAdresseServeur("10.1.2.3");
    ouvre();
    declenche("MenuCameraAjout");
    // Writes the tables as they stand, with the first camera alone; the folder had to exist
    // before.
    ASSERT_TRUE(SauveParametresCameras(donnees()));
    declenche("MenuCameraAjout"); // added, not saved
    ASSERT_EQ(Tables().NbCameras, 2);
    boites.shown.clear();

    declenche("Exportationmultisites1");

    const std::string libelle = Tables().ParametresCameras[0].Libelle();
    // The address comes from the recorder's record and the label from the saved camera; a second
    // line would mean that the tables had been exported.
    EXPECT_EQ(zr8::test::readFile(donnees() / "multisites.ini"), "10.1.2.3:" + libelle + "\r\n");
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].titre, "Exportation");
    EXPECT_TRUE(boites.shown[0].sansProprietaire);
    EXPECT_EQ(boites.shown[0].style, zr8::BoiteOk);
}

TEST_F(ExportsFenetre, TheArchiveButtonAndTheAlarmExportShowTheirBoxes)
{
    fs::create_directories(donnees());
    // The only file in the folder, hence the count of 1 in the archive's message. Its content is
    // one letter, enough to see that the copy keeps the bytes.
    zr8::test::writeFile(donnees() / "alarmes_v1.dat", "x");
    ouvre();
    declenche("MenuAlarmesAjout");
    boites.shown.clear();

    // Calls the handler directly with the button as sender, without mouse events. It has to run
    // before the alarm export, which writes a second file into the data folder and would change
    // the count.
    fenetre->BoutonArchiver->OnClick(fenetre->BoutonArchiver);
    declenche("Exporter1");

    EXPECT_EQ(zr8::test::readFile(racine / "ARCHIVES" / "alarmes_v1.dat"), "x");
    EXPECT_TRUE(fs::exists(donnees() / "export_alarmes.txt"));
    ASSERT_EQ(boites.shown.size(), 2u);
    EXPECT_EQ(boites.shown[0].texte, zr8::ansi("1 fichiers archivés dans le répertoire ARCHIVES"));
    EXPECT_EQ(boites.shown[0].titre, zr8::ansi("Réglages"));
    EXPECT_EQ(boites.shown[1].titre, "Export des alarmes");
    EXPECT_FALSE(boites.shown[1].sansProprietaire);
}

TEST_F(ExportsFenetre, TheArchiveButtonFitsTheBandBesideTheMemoButtons)
{
    // The band is tested alone, without the settings window, at a fixed size so that the geometry
    // compared below does not depend on a parent's layout.
    BandeMessages bande(nullptr);
    bande.resize(1024, 80);
    bande.show();
    const QRect panneau = bande.PanelBoutons->geometry();
    const QRect archive = bande.BoutonArchiver->geometry();
    EXPECT_EQ(bande.BoutonArchiver->Caption(), QString::fromUtf8("Archiver les données"));
    EXPECT_GE(archive.left(), bande.ButtonMessages->geometry().right()) << "a column of its own";
    EXPECT_EQ(archive.top(), bande.ButtonMessages->geometry().top());
    // For a QRect, bottom() is top plus height minus 1: a button at 40 with a height of 40 ends at
    // 79 and fits a panel 80 high.
    EXPECT_LE(bande.ButtonHistorique->geometry().bottom(), panneau.height());
    // Measured with the button's own font, the caption must leave more than 8 pixels free: in a
    // button 150 wide it may take 141 at most.
    EXPECT_LT(QFontMetrics(bande.BoutonArchiver->Font().Font).horizontalAdvance(bande.BoutonArchiver->Caption()),
              archive.width() - 8);
}

} // namespace
