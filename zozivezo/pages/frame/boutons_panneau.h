#pragma once
// The buttons of a page's button panel (the camera lists' "Ajout Cam", "Suppr. Cam", ...):
// 80 x 25, from the left 5 pixels apart, centred in the panel's height.
#include <initializer_list>

class QWidget;
class TQJBouton;

struct BoutonPanneau {
    TQJBouton** membre;  // where the page keeps it
    const char* nom;     // object name
    const char* legende; // UTF-8 caption
};

void PlaceBoutonsPanneau(QWidget* panneau, std::initializer_list<BoutonPanneau> boutons);
