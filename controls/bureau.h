#pragma once
// Placing a dialog at its design position on the desktop.
class QWidget;

namespace zr8 {

// Moves `fenetre` to (gauche, haut), moved left so that it ends at the desktop's right edge (the
// whole virtual desktop of its screen, else of the primary one), never left of 0.
void PlaceSurBureau(QWidget& fenetre, int gauche, int haut);

} // namespace zr8
