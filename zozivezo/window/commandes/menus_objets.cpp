/*
 * Builds the object menus from two constant tables, one for the File submenus and one for the
 * tree's popups. ConstruitMenusObjets walks both; remplit names each menu and orders its items,
 * and ajouteItem turns an Item into an action that calls a TFormReglage method. Both tables point
 * at the same methods, so a command behaves alike from either menu. The object names are the link
 * to the rest of the window: MenuSurvolArbre finds popups and actions by them.
 */
#include "zozivezo/window/commandes/menus_objets.h"

#include <QMenu>

#include "zozivezo/window/form_reglage.h"

namespace {

using Commande = void (TFormReglage::*)();

// One menu entry. `nom` becomes the Qt object name, and a null `nom` means there is no entry,
// which is how remplit recognises a menu without a third item.
struct Item {
    const char* nom;
    const char* legende; // UTF-8
    Commande commande;
};

struct Menu {
    const char* nom;
    const char* titre; // UTF-8; empty for a popup
    Item ajout;
    Item suppression;
    // A third item (the cameras' duplicate, the alarms' export): after the add item in a popup,
    // last in the File menu.
    Item troisieme = {};
};

using F = TFormReglage;

// The row order is the order of the submenus in the File menu. Names must stay distinct from those
// in Popups, because findChild searches the whole window by name; some differ by one letter, such
// as MenuAlarmesSuppr here and MenuAlarmeSuppr there.
const Menu SousMenus[] = {
    {"MenuUtilisateurs", "Utilisateurs", {"MenuUtilAjout", "Ajouter utilisateur", &F::AjouteUtilisateur},
     {"MenuUtilSuppr", "Supprimer utilisateur", &F::SupprimeUtilisateur}},
    {"MenuCamera", "Caméras", {"MenuCameraAjout", "Ajouter caméra", &F::AjouteCamera},
     {"MenuCameraSuppr", "Supprimer caméra", &F::SupprimeCamera},
     {"MenuCameraDupliq", "Dupliquer caméra", &F::DupliqueCamera}},
    {"MenuMonitor", "Monitoring", {"MenuMonitorAjout", "Créer écran", &F::AjouteEcran},
     {"MenuMonitorSuppr", "Supprimer écran", &F::SupprimeEcran}},
    {"MenuPlan", "Plans", {"MenuPlanAjout", "Ajouter plan", &F::AjoutePlan},
     {"MenuPlanSuppr", "Supprimer plan", &F::SupprimePlan}},
    {"MenuPeriph", "Périphériques", {"MenuPeriphAjout", "Ajouter périphérique", &F::AjoutePeripherique},
     {"MenuPeriphSuppr", "Supprimer périphérique", &F::SupprimePeripherique}},
    {"MenuTCdes", "Sorties programmées", {"MenuTCdeAjout", "Ajouter", &F::AjouteTelecommande},
     {"MenuTCdeSupprimer", "Supprimer", &F::SupprimeTelecommande}},
    {"MenuAlarmes", "Alarmes", {"MenuAlarmesAjout", "Ajouter", &F::AjouteAlarme},
     {"MenuAlarmesSuppr", "Supprimer", &F::SupprimeAlarme}, {"Exporter1", "Exporter", &F::Exporter1Click}},
    {"MenuDestinataires", "Destinataires", {"MenuDestinatairesAjout", "Ajouter destinataire", &F::AjouteDestinataire},
     {"MenuDestinataireSuppr", "Supprimer destinataire", &F::SupprimeDestinataire}},
    {"MenuPlaques", "Plaques d'immatriculation", {"MenuPlaqueAjout", "Ajouter plaque", &F::AjoutePlaque},
     {"MenuPlaqueSuppr", "Supprimer plaque", &F::SupprimePlaque}},
    {"MenuCaisses", "Caisses", {"MenuCaisseAjout", "Ajouter caisse", &F::AjouteCaisse},
     {"MenuCaisseSuppr", "Supprimer caisse", &F::SupprimeCaisses}},
    {"MenuAcces", "Contrôles d'accès", {"MenuAccesAjout", "Ajouter contrôle accès", &F::AjouteAcces},
     {"MenuAccesSuppr", "Supprimer contrôle d'accès", &F::SupprimeAcces}},
    {"MenuMesures", "Points de mesures", {"MenuMesuresAjouter", "Ajouter", &F::AjouteMesures},
     {"MenuMesuresSupprimer", "Supprimer", &F::SupprimeMesures}},
    {"MenuRecoFaces", "Reconnaissance faciale", {"MenuRecoFacesAjouter", "Ajouter", &F::AjouteRecoFaces},
     {"MenuRecoFacesSupprimer", "Supprimer", &F::SupprimeRecoFaces}},
};

// Same kinds in the same order as SousMenus. A popup name must equal the one ChoisitPopup returns:
// after a one-sided rename findChild gives null and the node simply has no popup. The alarms have
// no export entry here.
const Menu Popups[] = {
    {"PopupMenuUtilisateurs", "", {"MenuUtilisateursAjouter", "Ajouter utilisateur", &F::AjouteUtilisateur},
     {"MenuUtilisateursSupprimer", "Supprime utilisateur", &F::SupprimeUtilisateur}},
    {"PopupMenuCam", "", {"MenuCamAjouter", "Ajouter caméra", &F::AjouteCamera},
     {"MenuCamSupprimer", "Supprimer caméra", &F::SupprimeCamera},
     {"MenuCamDupliquer", "Dupliquer caméra", &F::DupliqueCamera}},
    {"PopupMenuMonitoring", "", {"MenuAjouterEcran", "Ajouter écran", &F::AjouteEcran},
     {"MenuSupprimerEcran", "Supprimer écran", &F::SupprimeEcran}},
    {"PopupMenuPlan", "", {"MenuPlanAjouter", "Ajouter plan", &F::AjoutePlan},
     {"MenuPlanSupprimer", "Supprimer plan", &F::SupprimePlan}},
    {"PopupMenuPeriph", "", {"MenuPeriphAjouter", "Ajouter périphérique", &F::AjoutePeripherique},
     {"MenuPeriphSupprimer", "Supprimer périphérique", &F::SupprimePeripherique}},
    {"PopupMenuTCde", "", {"PopMenuTCdeAjouter", "Ajouter sorties prog", &F::AjouteTelecommande},
     {"PopMenuTCdeSupprimer", "Supprimer sorties prog", &F::SupprimeTelecommande}},
    {"PopupMenuAlarmes", "", {"MenuAlarmeAjt", "Ajouter alarme", &F::AjouteAlarme},
     {"MenuAlarmeSuppr", "Supprimer alarme", &F::SupprimeAlarme}},
    {"PopupMenuDest", "", {"MenuDestAjt", "Ajouter destinataire", &F::AjouteDestinataire},
     {"MenuDestSuppr", "Supprimer destinataire", &F::SupprimeDestinataire}},
    {"PopupMenuPlaque", "", {"MenuPlaqueAjouter", "Ajouter plaque", &F::AjoutePlaque},
     {"MenuPlaqueSupprimer", "Supprimer plaque", &F::SupprimePlaque}},
    {"PopupMenuCaisse", "", {"MenuCaisseAjouter", "Ajouter caisse", &F::AjouteCaisse},
     {"MenuCaisseSupprimer", "Supprimer caisse", &F::SupprimeCaisses}},
    {"PopupMenuAcces", "", {"PopupMenuAccesAjouter", "Ajouter Contrôle accès", &F::AjouteAcces},
     {"PopupMenuAccesSupprimer", "Supprimer Contrôle accès", &F::SupprimeAcces}},
    {"PopupMenuMesures", "", {"PopupMenuMesuresAjouter", "Ajouter Point de Mesures", &F::AjouteMesures},
     {"PopupMenuMesuresSupprimer", "Supprimer Point de Mesures", &F::SupprimeMesures}},
    {"PopupMenuRecoFaces", "", {"PopupMenuRecoFacesAjouter", "Ajouter Reconnaissance faciale", &F::AjouteRecoFaces},
     {"PopupMenuRecoFacesSupprimer", "Supprimer Reconnaissance faciale", &F::SupprimeRecoFaces}},
};

// The window is the context object of the connection, so Qt drops the connection when the window
// is destroyed and the captured reference isn't used afterwards. The lambda takes no argument,
// which lets the checked flag of the triggered signal be ignored.
void ajouteItem(TFormReglage& f, QMenu* menu, const Item& item)
{
    const Commande commande = item.commande;
    QAction* a = menu->addAction(QString::fromUtf8(item.legende), &f, [&f, commande] { (f.*commande)(); });
    a->setObjectName(QString::fromLatin1(item.nom));
}

// For the cameras the popup reads add, duplicate, delete, while the File submenu reads add,
// delete, duplicate.
void remplit(TFormReglage& f, QMenu* menu, const Menu& m, bool popup)
{
    menu->setObjectName(QString::fromLatin1(m.nom));
    ajouteItem(f, menu, m.ajout);
    if (popup && m.troisieme.nom)
        ajouteItem(f, menu, m.troisieme);
    ajouteItem(f, menu, m.suppression);
    if (!popup && m.troisieme.nom)
        ajouteItem(f, menu, m.troisieme);
}

} // namespace

// Meant to run once per window: each call creates a full new set of menus, and a second set would
// repeat every object name.
void ConstruitMenusObjets(TFormReglage& fenetre, QMenu* fichier, QAction* avant)
{
    for (const Menu& m : SousMenus) {
        // insertMenu doesn't take ownership, so the parent given here is what frees the submenu.
        auto* sousMenu = new QMenu(QString::fromUtf8(m.titre), fichier);
        remplit(fenetre, sousMenu, m, false);
        // Inserting each time before the same action keeps the table order. With a null `avant` Qt
        // appends at the end.
        fichier->insertMenu(avant, sousMenu);
    }
    // These menus aren't attached to anything here; being children of the window is what lets
    // findChild reach them.
    for (const Menu& m : Popups)
        remplit(fenetre, new QMenu(&fenetre), m, true);
}
