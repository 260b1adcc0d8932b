/*
 * Composes the window, its File menu and the cameras' submenu into one picture. Each is grabbed
 * separately, then the menus are painted at positions computed from the menu bar's and the menu's
 * geometry.
 */
#include "tools/zozivezo/capture_menu_fichier.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include "zozivezo/window/form_reglage.h"

QPixmap ImageMenu(QMenu* menu)
{
    // The style can change fonts and margins, so it is applied before the size hint is read.
    menu->ensurePolished();
    menu->resize(menu->sizeHint());
    return menu->grab();
}

QWidget* VueMenuFichier(TFormReglage& fenetre)
{
    auto* cameras = fenetre.findChild<QMenu*>("MenuCamera");
    if (!cameras)
        return nullptr;
    fenetre.RafraichitArbre("CAMERA", 0, "ROOT"); // the cameras' group: no page behind the menus
    QMenu* fichier = fenetre.MenuFichier;
    // Highlights the submenu's item, before the menu is pictured.
    fichier->setActiveAction(cameras->menuAction());
    QPixmap fond = fenetre.grab();
    const QPixmap pFichier = ImageMenu(fichier);
    const QPixmap pCameras = ImageMenu(cameras);
    QMenuBar* barre = fenetre.menuBar();
    const QPoint origine = barre->mapTo(&fenetre, barre->actionGeometry(fichier->menuAction()).bottomLeft());
    const QRect item = fichier->actionGeometry(cameras->menuAction());
    // With the menu at (10, 20), 200 wide, and the item's top at 44, the submenu goes to (210,
    // 64).
    const QPoint sousMenu = origine + QPoint(pFichier.width(), item.top());
    QPainter p(&fond);
    p.drawPixmap(origine, pFichier);
    p.drawPixmap(sousMenu, pCameras);
    p.end();
    auto* vue = new QLabel;
    vue->setPixmap(fond);
    vue->resize(fond.size());
    return vue;
}
