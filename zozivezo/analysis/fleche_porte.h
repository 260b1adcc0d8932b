#pragma once
// The door drawn by the preview: its line, and from three points the direction arrow at the
// middle of the line, across it, on the side of the third point.
#include <cstdint>

#include "zozivezo/acquisition/etat_lignes.h"

// A door of fewer than three points left while nothing is being traced is incomplete: the
// preview erases it from the page.
bool PorteIncomplete(int32_t nbPoints, bool traceEnCours);

struct FlechePorte {
    PointLigne Milieu; // M, the middle of A B
    PointLigne Pointe; // T, 50 pixels from M
    PointLigne Tete1;  // the two strokes of the head, 20 pixels back from T
    PointLigne Tete2;
};

// The arrow of the door A B toward C (bitmap pixels).
FlechePorte FlecheDePorte(PointLigne a, PointLigne b, PointLigne c);
