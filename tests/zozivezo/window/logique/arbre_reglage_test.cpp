/*
 * Drives ArbreReglage on a real QTreeWidget filled from the small configuration in Tables(). The
 * fixture builds the tree once, and the tests then select, click, rename and rebuild nodes and
 * compare the current item with the index of its record. Records and tree items share one
 * numbering, so an index found by ChercheNoeud can be given to Noeud or SelectionneNoeud. Link
 * nodes go to a recording launcher, so a click leaves its argument vector in lances and starts no
 * program.
 */
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "configuration_arbre.h"
#include "tests/support/attente_qt.h"
#include "tests/support/gui_app.h"
#include "tests/support/temp_folder.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/logique/liens.h"

namespace {

class ArbreReglageTest : public ::testing::Test {
protected:
    QApplication& application = zr8::test::guiApp();
    zr8::test::TempFolder racine;
    QTreeWidget widget;
    // Declared after widget, whose address it takes, so it is built after the widget and destroyed
    // before it.
    ArbreReglage arbre{&widget, nullptr};
    std::vector<std::vector<std::string>> lances;

    void SetUp() override
    {
        Etat().Dossiers.RepProgramme = racine.path();
        Etat().Reglages = ReglagesProgramme{};
        zr8::test::ConfigurationArbre();
        // The lambda captures this fixture, which is why TearDown has to remove it before the
        // object dies. Returning true reports each launch as successful.
        FixeLanceurLiens([this](const std::vector<std::string>& m) {
            lances.push_back(m);
            return true;
        });
        // The page host's part: the node selected is the node shown.
        arbre.TreeViewRecChange = [this](QTreeWidgetItem* n) { arbre.ListBoxTreeData.ItemIndex = arbre.IndexNoeud(n); };
        arbre.RemplitArbre(0);
    }
    void TearDown() override
    {
        FixeLanceurLiens(nullptr);
        VideTables();
    }
    int courant() { return arbre.IndexNoeud(widget.currentItem()); }
    int noeud(const char* objet, int id, const char* propriete)
    {
        return ChercheNoeud(arbre.ListBoxTreeData, objet, id, propriete);
    }
};

} // namespace

TEST_F(ArbreReglageTest, RebuildMatchesTheRecordsAndSelectsOutOfRangeAsRoot)
{
    ASSERT_EQ(arbre.NombreNoeuds(), int(arbre.ListBoxTreeData.Lignes.size()));
    EXPECT_TRUE(arbre.ArbrePret);
    EXPECT_EQ(widget.topLevelItemCount(), 1);
    EXPECT_EQ(widget.topLevelItem(0)->text(0), "L36");
    EXPECT_TRUE(widget.topLevelItem(0)->isExpanded());
    const int setup = noeud("CAMERA", 7, "SETUP");
    EXPECT_EQ(arbre.Noeud(setup)->text(0), "L2");
    EXPECT_EQ(arbre.Noeud(setup)->parent(), arbre.Noeud(noeud("CAMERA", 7, "CAMERA")));
    // These are the two nearest invalid indexes, one below the first node and one past the last.
    // Selecting setup before each one makes sure that ending on 0 is a real move and not the
    // selection left from the round before.
    for (int index : {-1, arbre.NombreNoeuds()}) {
        arbre.SelectionneNoeud(setup);
        arbre.SelectionneNoeud(index);
        EXPECT_EQ(courant(), 0) << index;
    }
    arbre.RemplitArbre(setup);
    EXPECT_EQ(courant(), setup);
}

TEST_F(ArbreReglageTest, MarkerFileInTheProgramFolderChangesTheTree)
{
    const int sans = arbre.NombreNoeuds();
    zr8::test::writeFile(racine / "varnok.ini", "");
    arbre.RemplitArbre(0);
    EXPECT_EQ(arbre.NombreNoeuds(), sans - 4) << "plates group and its plate, cash and access groups";
    EXPECT_EQ(noeud("BDD_PLAQUE", 0, "ROOT"), -1);
}

TEST_F(ArbreReglageTest, TimerReselectsARenamedNodeAndClickedNodesSurviveRebuilds)
{
    const int camera = noeud("CAMERA", 5, "CAMERA");
    // The click both selects the node and fills NoeudMemorise. The next RemplitArbre prefers that
    // record to its own argument 0, then clears it, so it serves for one rebuild only.
    arbre.TreeViewRecMouseDown(arbre.Noeud(camera));
    EXPECT_EQ(courant(), camera);
    EXPECT_FALSE(arbre.NoeudMemorise.empty());
    arbre.RemplitArbre(0);
    EXPECT_EQ(courant(), camera) << "the remembered record is selected again";
    EXPECT_TRUE(arbre.NoeudMemorise.empty());

    Tables().ParametresCameras[0].FixeLibelle("PORTAIL");
    // This rebuild puts PORTAIL in the tree. The change to HALL then touches only the record, so
    // the item keeps the old text until the timer fires and stops itself.
    arbre.RemplitArbre(0);
    arbre.SelectionneNoeud(camera);
    Tables().ParametresCameras[0].FixeLibelle("HALL");
    arbre.TimerArbre->start();
    ASSERT_TRUE(zr8::test::attend([&] { return !arbre.TimerArbre->isActive(); }));
    EXPECT_EQ(widget.currentItem()->text(0), "HALL");
}

TEST_F(ArbreReglageTest, LinkNodesRunTheirActionAndLeaveTheSelection)
{
    const int setup = noeud("CAMERA", 5, "SETUP");
    arbre.SelectionneNoeud(setup);
    // The widget is tall, expanded and shown so that the row of the camera link is laid out inside
    // the viewport; visualItemRect gives an empty rectangle for an item that is not visible.
    widget.resize(400, 4000);
    widget.expandAll();
    widget.show();
    const int web = noeud("CAMERA", 7, "RACCOURCI");
    const QPoint centre = widget.visualItemRect(arbre.Noeud(web)).center();
    // The first link is pressed through a real mouse event on the viewport, which also covers the
    // way from the widget to the handler. The second calls the handler directly.
    QMouseEvent clic(QEvent::MouseButtonPress, centre, widget.viewport()->mapToGlobal(centre), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget.viewport(), &clic);
    arbre.TreeViewRecMouseDown(arbre.Noeud(noeud("LIENS", 0, "NAVIGATEUR")));
    EXPECT_EQ(courant(), setup);
    // Camera 7 has port 8080 in the configuration, so the port stays in the address. The order is
    // that of the two clicks.
    const std::vector<std::vector<std::string>> attendus = {{"xdg-open", "http://127.0.0.2:8080"}, {"sensible-browser"}};
    EXPECT_EQ(lances, attendus);
    arbre.TreeViewRecMouseDown(nullptr);
    EXPECT_EQ(courant(), setup);
}
