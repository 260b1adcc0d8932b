#pragma once
// The File menu of the settings window drawn open over the window, its "Caméras" submenu open
// beside it (popups are windows of their own: each is pictured and placed where it would open).
class QWidget;
class TFormReglage;

// A widget holding the picture; the caller frees it.
QWidget* VueMenuFichier(TFormReglage& fenetre);
