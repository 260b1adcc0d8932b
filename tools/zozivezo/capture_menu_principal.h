#pragma once
// The File menu open over the settings window, and the cameras' popup open over a camera node
// of the tree (popups are windows of their own: each is pictured and placed where it opens).
class QWidget;
class TFormReglage;

// Widgets holding the picture; the caller frees them.
QWidget* VueMenuPrincipal(TFormReglage& fenetre);
QWidget* VuePopupCamera(TFormReglage& fenetre);
