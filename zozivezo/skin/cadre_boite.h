#pragma once
// A box of the settings program (a question, the log-on, a picker, a small dialog) in its own
// frame: a window manager may give a tool window no frame at all, and the box would then blend
// into the page under it. The outline is drawn over the box's edges by a child that lets every
// mouse event through and follows the box's size.
#include "controls/tcolor.h"

class QWidget;

// Outlines `boite` in `couleur`, `epaisseur` pixels wide; a second call changes the outline.
void EncadreBoite(QWidget* boite, TColor couleur, int epaisseur);
