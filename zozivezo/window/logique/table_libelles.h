#pragma once
// The caption table of the settings program: for the main window and each form class, which
// control gets which text of the language tables. Texts are resolved here, without widgets;
// the window applies them to the forms that are open (controls that do not exist are skipped).
#include <string>
#include <string_view>
#include <vector>

#include "zozivezo/pages/frame/classes_fiches.h"
#include "libs/store/langue.h"

// What of a control a text goes to.
enum class CibleLibelle {
    Texte,  // caption or text (labels, buttons, check boxes, menu items, menus)
    Titre,  // the form's own caption (control name empty)
    Bulle,  // the hint
    Items,  // a combo box's item texts, one per line of the text, from item 0
    Lignes, // a memo emptied, then one line per line of the text
};

struct AssignationLibelle {
    std::string Controle; // object name; empty for the form itself
    CibleLibelle Cible = CibleLibelle::Texte;
    std::string Texte;    // Windows-1252; lines joined by "\n" for Items and Lignes
};

// The main window's list (menus, memo buttons, hint of the modified icon).
std::vector<AssignationLibelle> LibellesFenetrePrincipale(const TablesLangue& tables);
// The list of one form class; empty for classes that set their texts themselves.
std::vector<AssignationLibelle> LibellesFiche(ClasseFiche classe, const TablesLangue& tables);

// A text of the table written as pieces joined by "+": a number is a label, "M" and a number a
// message, a text between apostrophes is fixed ("292+'/'+30"). A number outside the tables
// gives an empty piece.
std::string TexteLibelle(std::string_view recette, const TablesLangue& tables);

// The day labels of the weekly grids: LabelJour1 to LabelJour7.
std::vector<AssignationLibelle> LibellesJours(const TablesLangue& tables);
