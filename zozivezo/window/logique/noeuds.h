#pragma once
// Records of the settings tree's nodes and the searches over them, without any widget.
// A node record is a 160-character text "%-100s%-20s%-20s%-20s": label, object keyword, id
// (decimal, or a compound id whose first TAB field is the record id) and property keyword.
#include <string>
#include <vector>

// The hidden list of node records: one line per node, in the order the nodes were added, so a
// node's absolute index in the tree is the index of its line. ItemIndex is the node whose
// page is shown (-1: none).
struct ListeNoeuds {
    std::vector<std::string> Lignes;
    int ItemIndex = -1;
};

// A node record. A label "0" is written "****"; a longer label is not cut.
std::string NoeudArbre(const std::string& libelle, const std::string& objet, const std::string& id,
                       const std::string& propriete);

// Column 0 (label), 1 (object), 2 (id) or 3 (property) of a record, trimmed of blanks and
// control characters; empty past the end of the text.
std::string LitColonneTreeView(const std::string& noeud, int colonne);

// Index of the first node of that object and property (empty: "ROOT") whose id column read as
// an integer (0 when not a number) is `id`; -1 when none.
int ChercheNoeud(const ListeNoeuds& liste, const std::string& objet, int id, const std::string& propriete);
// The same with the id column compared as a text (compound ids of monitoring screens).
int ChercheNoeudPropriete(const ListeNoeuds& liste, const std::string& objet, const std::string& idTexte,
                          const std::string& propriete);
