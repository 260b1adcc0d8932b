// The tree's popup menus: for each node, which popup a right click offers and which delete and
// duplicate items of that popup and of the File menu are enabled; the add items stay enabled.
#include <QAction>
#include <QMenu>
#include <QTreeWidget>

#include "tests/support/souris.h"
#include "tests/zozivezo/window/hote_test.h"

namespace {

using zr8::test::HoteTest;

// A row names a node by objet, id and propriete, the three arguments of noeud(). After the chooser
// has run on that node, the items in actifs must be enabled and those in inactifs disabled.
struct CasPopup {
    const char* objet;
    const char* id;
    const char* propriete;
    const char* popup; // empty: none
    std::vector<std::string> actifs;
    std::vector<std::string> inactifs;
};

// Must stay defined above Cas in this file: the rows copy this vector while they are initialised,
// and globals of one file are built in order of definition. The root row expects all four items
// disabled, the camera and sensor rows expect them enabled.
const std::vector<std::string> ItemsCamera = {"MenuCamDupliquer", "MenuCamSupprimer", "MenuCameraSuppr",
                                              "MenuCameraDupliq"};

// Most kinds appear with a group node, with a record node, or with both. Rows with an empty popup
// and two empty lists check only that the popup is removed, the menu policy is back to default and
// the current line follows the node.
const CasPopup Cas[] = {
    {"CAMERA", "0", "ROOT", "PopupMenuCam", {}, ItemsCamera},
    {"CAMERA", "5", "CAMERA", "PopupMenuCam", ItemsCamera, {}},
    {"CAMERA", "7", "SENSOR", "PopupMenuCam", ItemsCamera, {}},
    {"UTILISATEUR", "0", "ROOT", "PopupMenuUtilisateurs", {}, {"MenuUtilisateursSupprimer", "MenuUtilSuppr"}},
    {"UTILISATEUR", "1", "SETUP", "PopupMenuUtilisateurs", {"MenuUtilisateursSupprimer", "MenuUtilSuppr"}, {}},
    {"PERIPHERIQUE", "4", "SETUP", "PopupMenuPeriph", {"MenuPeriphSupprimer", "MenuPeriphSuppr"}, {}},
    {"TELECOMMANDE", "", "ROOT", "PopupMenuTCde", {}, {"MenuTCdeSupprimer", "PopMenuTCdeSupprimer"}},
    {"TELECOMMANDE", "6", "SETUP", "PopupMenuTCde", {"MenuTCdeSupprimer", "PopMenuTCdeSupprimer"}, {}},
    {"MONITORING", "1", "ROOT", "PopupMenuMonitoring", {}, {"MenuSupprimerEcran"}},
    {"MONITORING", "3\t12", "ECRAN", "PopupMenuMonitoring", {"MenuSupprimerEcran"}, {}},
    {"PLAN", "0", "ROOT", "PopupMenuPlan", {}, {"MenuPlanSupprimer", "MenuPlanSuppr"}},
    {"PLAN", "10", "SETUP", "PopupMenuPlan", {"MenuPlanSupprimer", "MenuPlanSuppr"}, {}},
    {"ENVOIALARME", "0", "DESTINATAIRES", "PopupMenuDest", {}, {"MenuDestSuppr"}},
    {"ENVOIALARME", "8", "DESTINATAIRE", "PopupMenuDest", {"MenuDestSuppr"}, {}},
    {"ENVOIALARME", "0", "ACTIONS", "PopupMenuAlarmes", {}, {"MenuAlarmeSuppr"}},
    {"ENVOIALARME", "9", "ACTION", "PopupMenuAlarmes", {"MenuAlarmeSuppr"}, {}},
    {"CAISSE", "", "ROOT", "PopupMenuCaisse", {}, {"MenuCaisseSupprimer", "MenuCaisseSuppr"}},
    {"BDD_PLAQUE", "1", "SETUP", "PopupMenuPlaque", {"MenuPlaqueSupprimer", "MenuPlaqueSuppr"}, {}},
    {"ACCES", "12", "SETUP", "PopupMenuAcces", {"PopupMenuAccesSupprimer", "MenuAccesSuppr"}, {}},
    {"MESURES", "", "ROOT", "PopupMenuMesures", {}, {"PopupMenuMesuresSupprimer", "MenuMesuresSupprimer"}},
    {"RECO_FACE", "14", "SETUP", "PopupMenuRecoFaces", {"PopupMenuRecoFacesSupprimer", "MenuRecoFacesSupprimer"}, {}},
    {"ENVOIALARME", "0", "ROOT", "", {}, {}},
    {"ENVOIALARME", "1", "TRANSMETTEUR", "", {}, {}},
    {"RECORDER", "1", "SETUP", "", {}, {}},
    {"FERIE", "0", "SETUP", "", {}, {}},
    {"CALOBJ", "0", "SETUP", "", {}, {}},
};

class Popups : public HoteTest {
protected:
    // The name must be the exact object name of an action under the form: findChild gives null for
    // an unknown one, and the tests use the result at once.
    QAction* item(const std::string& nom) { return form->findChild<QAction*>(QString::fromStdString(nom)); }
    // No popup reads as an empty name, which compares equal to the empty popup of the table's
    // rows.
    QString popupOffert()
    {
        QMenu* p = arbre().PopupMenu();
        return p ? p->objectName() : QString();
    }
};

TEST_F(Popups, EachNodeOffersItsKindsPopupWithItsItemsStates)
{
    for (const CasPopup& c : Cas) {
        SCOPED_TRACE(std::string(c.objet) + " " + c.id + " " + c.propriete);
        // The same number is used twice: Noeud(n) gives the tree item to pass to the chooser, and
        // ItemIndex must equal n afterwards.
        const int n = noeud(c.objet, c.id, c.propriete);
        ASSERT_GE(n, 0);
        // Each item starts in the state it must leave, so that a state left unset shows.
        for (const std::string& nom : c.actifs)
            item(nom)->setEnabled(false);
        for (const std::string& nom : c.inactifs)
            item(nom)->setEnabled(true);
        // The camera popup is put in place first, so a row that expects none passes only if the
        // chooser takes it away.
        arbre().FixePopup(form->findChild<QMenu*>("PopupMenuCam"));
        form->MenuSurvolArbre(arbre().Noeud(n));
        EXPECT_EQ(popupOffert().toStdString(), c.popup);
        // The first character of the expected name decides: a non-empty name needs the custom
        // policy, an empty one the default policy.
        EXPECT_EQ(form->TreeViewRec->contextMenuPolicy(), *c.popup ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
        EXPECT_EQ(arbre().ListBoxTreeData.ItemIndex, n) << "the node's row is the current line";
        for (const std::string& nom : c.actifs)
            EXPECT_TRUE(item(nom)->isEnabled()) << nom;
        for (const std::string& nom : c.inactifs)
            EXPECT_FALSE(item(nom)->isEnabled()) << nom;
    }
    // Group nodes disabled every delete item above; the add items were never touched.
    for (QAction* a : form->findChildren<QAction*>()) {
        // Add items are recognised by either spelling in their object name. None of the names in
        // Cas contains one, so the loop above did not set their state itself.
        if (a->objectName().contains("Ajout") || a->objectName().contains("Ajt")) {
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        }
    }
}

TEST_F(Popups, ANodeOutsideTheRecordsRemovesThePopupAndLeavesTheCurrentLine)
{
    // Starts from a camera node, so that there is a popup to lose and a known current line to
    // compare with.
    form->MenuSurvolArbre(arbre().Noeud(noeud("CAMERA", "5", "CAMERA")));
    const int ligne = arbre().ListBoxTreeData.ItemIndex;
    // An item that belongs to no tree, so no record row stands for it.
    QTreeWidgetItem etranger;
    form->MenuSurvolArbre(&etranger);
    EXPECT_EQ(arbre().PopupMenu(), nullptr);
    EXPECT_EQ(arbre().ListBoxTreeData.ItemIndex, ligne);
}

TEST_F(Popups, OpeningAnotherPageWithoutTheMouseRemovesThePopup)
{
    form->MenuSurvolArbre(arbre().Noeud(noeud("CAMERA", "5", "CAMERA")));
    ASSERT_NE(arbre().PopupMenu(), nullptr);
    // The page changes through the selection alone, without a call to MenuSurvolArbre from the
    // test. The assertion above makes sure that there was a popup to remove.
    ASSERT_TRUE(choisit("PLAN", "10", "SETUP"));
    EXPECT_EQ(arbre().PopupMenu(), nullptr) << "the cameras' popup is not offered over a plan";
}

// A real right click: the chooser runs before the node is selected, and the popup opens.
TEST_F(Popups, ARightClickOnACameraOpensTheCameraPopupOverTheTree)
{
    Etat().UtilisateurConnecte = 1; // shown without the log-on
    ASSERT_TRUE(zr8::test::montre(*form));
    // Another node is selected first, so that the check on courant() at the end can only pass if
    // the right click itself moved the selection.
    ASSERT_TRUE(choisit("PLAN", "10", "SETUP"));
    QTreeWidgetItem* camera = arbre().Noeud(noeud("CAMERA", "7", "CAMERA"));
    // visualItemRect gives viewport coordinates, which for a row scrolled out of sight would put
    // the click outside the visible area.
    form->TreeViewRec->scrollToItem(camera);
    const QPoint point = form->TreeViewRec->visualItemRect(camera).center();
    zr8::test::clique(*form->TreeViewRec->viewport(), point, Qt::RightButton);
    // The cast gives null both when no popup is open and when the active one is not a menu, so one
    // assertion covers both.
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), "PopupMenuCam");
    EXPECT_TRUE(item("MenuCamDupliquer")->isEnabled());
    EXPECT_EQ(courant(), noeud("CAMERA", "7", "CAMERA")) << "the clicked node is selected";
    popup->close();
}

} // namespace
