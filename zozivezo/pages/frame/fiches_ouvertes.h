#pragma once
// FichesOuvertes: per form class, whether a form of that class is open and which one. A form
// marks itself open when it is created and closed when it is closed or destroyed; the settings
// window also writes the pointer of each page it creates. The caption table and the preview
// drawing find the open forms here.
#include <array>

#include "zozivezo/pages/frame/classes_fiches.h"

class QWidget;

struct FicheOuverte {
    bool Ouverte = false;
    QWidget* Page = nullptr;
};

using TableFichesOuvertes = std::array<FicheOuverte, NbClassesFiches>;

// The program's table (main thread only).
TableFichesOuvertes& FichesOuvertes();
inline FicheOuverte& FicheDeClasse(ClasseFiche c) { return FichesOuvertes()[size_t(c)]; }

// A form of that class was created: the flag is set and the pointer is the form.
void MarqueFicheOuverte(ClasseFiche c, QWidget* fiche);
// The form is closed or destroyed: flag and pointer are cleared, unless they already belong to
// a newer form of the class (an older page freed later must not close its successor).
void MarqueFicheFermee(ClasseFiche c, QWidget* fiche);
// Every flag and pointer cleared (the settings window does it when it is created).
void VideFichesOuvertes();
