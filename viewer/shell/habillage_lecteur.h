#pragma once
// Dressing the main window with the viewer's look.
#include <QMainWindow>

#include "viewer/shell/controles_lecteur.h"

// Reads the look file over the current look and dresses the window with it: background, font,
// roll-up panel captions and buttons.
void ApplyLook(QMainWindow& fenetre, ControlesLecteur& c);
// The look's background and font colours and its font on a window.
void AppliqueCouleursLook(QWidget& fenetre);
// Gives one button the look's gradients, border and font.
void AppliqueApparenceBouton(TQJBouton* bouton);
