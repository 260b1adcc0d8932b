#pragma once
// Dressing the viewer's windows with its look: the main window (found by its controls' names),
// one gradient button, and the background, font and colours of a side window.
#include <QWidget>

class TQJBouton;

// Reads the look file (all lines but 11) over the live look, turns a JPEG logo into its BMP, and
// dresses the main window `form`: backgrounds, banners, roll-up panels, fonts, buttons, the pane
// title bars and logos. A control the window does not have is passed over.
void ApplyLook(QWidget& form);
// The look's background and font colours and its font on a window.
void AppliqueCouleursLook(QWidget& fenetre);
// Gives one button the look's font, gradients, border and disabled colours; its visibility and
// enabled state are kept.
void AppliqueApparenceBouton(TQJBouton* bouton);
