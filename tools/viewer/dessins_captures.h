#pragma once
// Pictures several viewer screenshots share: four panes with pictures, the plan's round icons, a
// mark's line and the window with the pane popup menu open over pane 1.
#include <QColor>
#include <QImage>
#include <QPixmap>

class TDRepere;
class TLecteurPrincipale;

// A four-pane mosaic whose panes show CAM1 to CAM4 of the demo live, with the demo's camera
// tree; false when the panes decoded no pictures.
bool QuatreVoies();

// A round icon of a plan: a disc of `couleur` outlined in black in a transparent `cote` square.
QPixmap PastillePlan(QColor couleur, int cote);

// A mark window's line alone: its key colour (yellow) made transparent, as the picture under the
// window shows through there.
QImage TraitRepere(const TDRepere& repere);

// The window with pane 1's popup menu as a press at (60, 60) in the panes prepares it, drawn
// where a right click there opens it; the menu is hidden again.
QPixmap EcranMenuVoie(TLecteurPrincipale& fenetre);
