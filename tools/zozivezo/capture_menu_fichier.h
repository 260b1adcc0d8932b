#pragma once
// The File menu of the settings window drawn open over the window, its "Caméras" submenu open
// beside it (popups are windows of their own: each is pictured and placed where it would open).
class QMenu;
class QPixmap;
class QWidget;
class TFormReglage;

// The menu at its own size, pictured as it draws itself.
QPixmap ImageMenu(QMenu* menu);

// A widget holding the picture; the caller frees it.
QWidget* VueMenuFichier(TFormReglage& fenetre);
