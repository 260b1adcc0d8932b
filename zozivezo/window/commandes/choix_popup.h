#pragma once
// Which popup menu the settings tree offers for a node, and which of the delete and duplicate
// items (of that popup and of the main menu) are enabled, from the node's object and property
// keywords. The add items are never disabled.
#include <string>
#include <vector>

struct EtatItem {
    std::string Nom; // object name of the menu item
    bool Actif;
};

struct ChoixPopup {
    std::string Popup; // object name of the popup menu; empty: none
    std::vector<EtatItem> Items;
};

ChoixPopup ChoisitPopup(const std::string& objet, const std::string& propriete);
