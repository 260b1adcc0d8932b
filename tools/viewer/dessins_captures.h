#pragma once
// Pictures several viewer screenshots share: the plan's round icons and the window with the pane
// popup menu open over pane 1.
#include <QColor>
#include <QPixmap>

class TLecteurPrincipale;

// A round icon of a plan: a disc of `couleur` outlined in black in a transparent `cote` square.
QPixmap PastillePlan(QColor couleur, int cote);

// The window with pane 1's popup menu as a press at (60, 60) in the panes prepares it, drawn
// where a right click there opens it; the menu is hidden again.
QPixmap EcranMenuVoie(TLecteurPrincipale& fenetre);
