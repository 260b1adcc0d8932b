// The menu items of the object commands: each pair calls its command, the File menu holds one
// submenu per kind, and the caption table names the items it lists.
#include <QMenu>

#include "commandes_test.h"
#include "platform/cp1252.h"
#include "libs/store/langue.h"
#include "zozivezo/window/commandes/genres_objets.h"

namespace {

// The object names of the four items of one kind, add and delete, each once in the File menu and
// once in the tree's pop-up. The names follow no single pattern across kinds, so they are written
// out and not built from the kind.
struct Paire {
    const char* ajoutMenu;
    const char* ajoutPopup;
    const char* suppressionMenu;
    const char* suppressionPopup;
    const GenreObjet& (*genre)();
};

const Paire Paires[] = {
    {"MenuUtilAjout", "MenuUtilisateursAjouter", "MenuUtilSuppr", "MenuUtilisateursSupprimer", GenreUtilisateur},
    {"MenuCameraAjout", "MenuCamAjouter", "MenuCameraSuppr", "MenuCamSupprimer", GenreCamera},
    {"MenuPlanAjout", "MenuPlanAjouter", "MenuPlanSuppr", "MenuPlanSupprimer", GenrePlan},
    {"MenuPeriphAjout", "MenuPeriphAjouter", "MenuPeriphSuppr", "MenuPeriphSupprimer", GenrePeripherique},
    {"MenuTCdeAjout", "PopMenuTCdeAjouter", "MenuTCdeSupprimer", "PopMenuTCdeSupprimer", GenreTelecommande},
    {"MenuDestinatairesAjout", "MenuDestAjt", "MenuDestinataireSuppr", "MenuDestSuppr", GenreDestinataire},
    {"MenuAlarmesAjout", "MenuAlarmeAjt", "MenuAlarmesSuppr", "MenuAlarmeSuppr", GenreAlarme},
    {"MenuCaisseAjout", "MenuCaisseAjouter", "MenuCaisseSuppr", "MenuCaisseSupprimer", GenreCaisse},
    {"MenuPlaqueAjout", "MenuPlaqueAjouter", "MenuPlaqueSuppr", "MenuPlaqueSupprimer", GenrePlaque},
    {"MenuAccesAjout", "PopupMenuAccesAjouter", "MenuAccesSuppr", "PopupMenuAccesSupprimer", GenreAcces},
    {"MenuMesuresAjouter", "PopupMenuMesuresAjouter", "MenuMesuresSupprimer", "PopupMenuMesuresSupprimer",
     GenreMesures},
    {"MenuRecoFacesAjouter", "PopupMenuRecoFacesAjouter", "MenuRecoFacesSupprimer", "PopupMenuRecoFacesSupprimer",
     GenreRecoFaces},
};

class MenusObjets : public CommandesArbre {
protected:
    void clique(const char* nom)
    {
        // The lookup goes through all the window's descendants by object name, so it finds items
        // of the menu bar and of the pop-ups alike. A name not found ends this helper only, not
        // the calling test.
        auto* action = fenetre->findChild<QAction*>(nom);
        ASSERT_NE(action, nullptr) << nom;
        action->trigger();
    }
};

TEST_F(MenusObjets, EachItemRunsItsCommand)
{
    ouvre();
    for (const Paire& p : Paires) {
        SCOPED_TRACE(p.ajoutMenu);
        const GenreObjet& g = p.genre();
        // One add from each place brings the count to 2; if either item were not connected to the
        // command, it would stay at 1.
        clique(p.ajoutMenu);
        clique(p.ajoutPopup);
        EXPECT_EQ(Tables().*g.Compte, 2);
        // Each add leaves its new node selected, so without this step the delete items would have
        // a valid object to work on and no refusal would show.
        selectionne(0); // the root: no object of the kind
        boites.shown.clear();
        clique(p.suppressionMenu);
        clique(p.suppressionPopup);
        ASSERT_EQ(boites.shown.size(), 2u) << "the refusal of a wrong selection, twice";
        // Kinds with a numbered refusal show that number, such as 75 for users. The others use a
        // fixed text, which the box list reports as -1, as for the caisses.
        EXPECT_EQ(boites.shown[0].numeroMessage, g.MessageRefus > 0 ? g.MessageRefus : -1);
    }
    boites.shown.clear();
    // No monitoring record exists, so the add and delete items for both the records and the
    // screens end in the same box 82, one for each click.
    for (const char* item : {"MenuMonitorAjout", "MenuAjouterEcran", "MenuMonitorSuppr", "MenuSupprimerEcran"})
        clique(item);
    EXPECT_EQ(numeros(), (std::vector<int>{82, 82, 82, 82})) << "no monitoring record";
}

TEST_F(MenusObjets, TheFileMenuHoldsOneSubmenuPerKindBeforeQuit)
{
    ouvre();
    QStringList noms;
    // An entry that opens a submenu is named by its menu, a plain command by its own action, which
    // lets one list describe both kinds and their order.
    for (QAction* a : fenetre->MenuFichier->actions())
        noms << (a->menu() ? a->menu()->objectName() : a->objectName());
    EXPECT_EQ(noms, (QStringList{"Rechercjedecamras1", "Claviervirtuel1", "Exportationmultisites1", "MenuFichierEnvoi", "MenuUtilisateurs",
                                 "MenuCamera", "MenuMonitor", "MenuPlan",
                                 "MenuPeriph", "MenuTCdes", "MenuAlarmes", "MenuDestinataires", "MenuPlaques",
                                 "MenuCaisses", "MenuAcces", "MenuMesures", "MenuRecoFaces", "MenuQuitter"}));
    auto* popup = fenetre->findChild<QMenu*>("PopupMenuCam");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());
    // The default policy is the one Qt gives a widget at creation: the pop-ups exist as children
    // of the window but are not yet attached to the tree.
    EXPECT_EQ(fenetre->TreeViewRec->contextMenuPolicy(), Qt::DefaultContextMenu) << "no popup offered yet";
}

TEST_F(MenusObjets, TheCaptionTableNamesTheItemsItLists)
{
    // The language tables are shared by the whole program, so a copy is put back at the end for
    // the tests that follow. The checks between are EXPECT, which do not leave the test when they
    // fail, so the restore is still reached.
    const TablesLangue avant = Langue();
    // Caption numbers start at 1 and the array at 0: caption 19 is stored at index 18.
    Langue().LibellesLangue[19 - 1] = "Nouveau";
    Langue().LibellesLangue[22 - 1] = zr8::ansi("Nouvel écran");
    Langue().LanguesChargees = true;
    ouvre().AppliqueLibelles();
    auto texte = [&](const char* nom) { return fenetre->findChild<QAction*>(nom)->text(); };
    EXPECT_EQ(texte("MenuCameraAjout"), "Nouveau");
    EXPECT_EQ(texte("MenuCamAjouter"), "Nouveau");
    // The literal is cut after \xe9 because the c that follows is also a hex digit and would be
    // taken into the escape.
    EXPECT_EQ(texte("MenuMonitorAjout"), QString::fromLatin1("Nouvel \xe9" "cran"));
    EXPECT_EQ(texte("MenuPlaqueAjout"), "Ajouter plaque") << "the plate items keep their own captions";
    EXPECT_EQ(texte("MenuCaisseAjouter"), "Ajouter caisse");
    Langue() = avant;
}

} // namespace
