#include "tools/zozivezo/capture_menu_principal.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTreeWidget>

#include "tools/zozivezo/capture_menu_fichier.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"

namespace {

// The window with the menu drawn at `origine` (window coordinates).
QWidget* superpose(TFormReglage& fenetre, QMenu* menu, QPoint origine)
{
    QPixmap fond = fenetre.grab();
    QPainter p(&fond);
    p.drawPixmap(origine, ImageMenu(menu));
    p.end();
    auto* vue = new QLabel;
    vue->setPixmap(fond);
    vue->resize(fond.size());
    return vue;
}

} // namespace

QWidget* VueMenuPrincipal(TFormReglage& fenetre)
{
    fenetre.RafraichitArbre("CAMERA", 0, "ROOT"); // the cameras' group: no page behind the menu
    fenetre.MenuFichier->setActiveAction(nullptr); // no item under the mouse
    QMenuBar* barre = fenetre.menuBar();
    const QRect titre = barre->actionGeometry(fenetre.MenuFichier->menuAction());
    const QPoint origine = barre->mapTo(&fenetre, titre.bottomLeft());
    return superpose(fenetre, fenetre.MenuFichier, origine);
}

// The popup of CAM2's node, as a right click on it opens it.
QWidget* VuePopupCamera(TFormReglage& fenetre)
{
    const int index = ChercheNoeud(fenetre.Arbre->ListBoxTreeData, "CAMERA", 2, "CAMERA");
    QTreeWidgetItem* noeud = fenetre.Arbre->Noeud(index);
    if (!noeud)
        return nullptr;
    fenetre.Arbre->SelectionneNoeud(index);
    fenetre.MenuSurvolArbre(noeud);
    QMenu* popup = fenetre.Arbre->PopupMenu();
    if (!popup)
        return nullptr;
    QTreeWidget* arbre = fenetre.TreeViewRec;
    const QPoint point = arbre->visualItemRect(noeud).center();
    return superpose(fenetre, popup, arbre->viewport()->mapTo(&fenetre, point));
}
