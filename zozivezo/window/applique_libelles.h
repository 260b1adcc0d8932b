#pragma once
// Puts the caption table's texts into a form's controls, found by their object names; a name
// the form does not hold is skipped.
#include <vector>

#include "zozivezo/window/logique/table_libelles.h"

class QWidget;

void AppliqueAssignations(QWidget* forme, const std::vector<AssignationLibelle>& assignations);

// The caption table over every open form of FichesOuvertes (the main window's own list is the
// window's business). Nothing while no language file was loaded.
void AppliqueLibellesFichesOuvertes();

// After a change of language: the texts every open form composes itself (FicheReglage::AppliqueLangue).
void AppliqueLangueFichesOuvertes();
