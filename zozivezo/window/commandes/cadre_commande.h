#pragma once
// What every object command of the tree does first, and its boxes.
#include <string>

class TFormReglage;

// Commits the shown page, then refuses in remote administration; true when the command may go on.
// `avantRefus`: a check run between the two (false stops the command).
bool CadreCommande(TFormReglage& fenetre, bool (*avantRefus)() = nullptr);
// A box of the message service with the language table's message number (0: a fixed text).
int BoiteCommande(int numero, const std::string& texte, const std::string& titre, int style);
// Message 13 / message 18: the table is full.
void AfficheTablePleine();
// The question "message 7 / message 8" and others with Yes and No; true on Yes.
bool DemandeSuppression(int numero, const std::string& defaut);
// The record of the tree's selected node; empty without selection.
std::string NoeudSelectionne(const TFormReglage& fenetre);
