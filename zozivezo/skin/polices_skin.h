#pragma once
// Fonts of the skin, from the viewer's look file: the form font (text colour, font name, font
// size) and the button font (button text colour, same name and size). An empty name or a size of
// 0 leaves that attribute of the widget's own font as it is.
#include <QString>

#include "controls/types_vcl.h"

class QWidget;

struct PoliceLook {
    QString Nom;    // empty: keep
    int Taille = 0; // points; 0 or less: keep
    TColor Couleur = 0;
};

PoliceLook PoliceFormulaire();
PoliceLook PoliceBouton();

// `base` with the look's name, size and colour.
Police Fusionne(Police base, const PoliceLook& look);
// The look's name, size and colour on a widget (its text and the text of its children).
void AppliquePolice(QWidget* w, const PoliceLook& look);
