#pragma once
// The menu items of the tree's object commands: one submenu per kind in the File menu and one
// popup menu per kind for the tree, each item named as the caption table knows it and calling
// its command, nothing more.
class QAction;
class QMenu;
class TFormReglage;

// The submenus go into `fichier` before `avant`; the popups are children of the window.
void ConstruitMenusObjets(TFormReglage& fenetre, QMenu* fichier, QAction* avant);
