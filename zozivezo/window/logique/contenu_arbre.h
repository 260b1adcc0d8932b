#pragma once
// What the settings tree shows for a configuration: every node in the order it is added, with
// its parent, record and icon. The window adds them to its tree as they come.
#include <string>
#include <vector>

#include "libs/store/tables/tables_parametres.h"
#include "libs/store/valeurs_programme.h"

struct BrancheArbre {
    int Parent = -1;       // index of the parent node in the list, -1 at the top level
    std::string Noeud;     // the node record (the bare label for the root and the tools group)
    int Icone = 0;         // index in the tree's image list
    bool Deplie = false;   // expanded once added
};

// Longest caption of a user shell command on a node: a longer one would shift the keyword columns.
constexpr size_t LongueurMaxLibelleShell = 100;

// The nodes of the whole configuration. `varnok`: the marker file "varnok.ini" is present
// (no plates, cash registers or access controls; measurement points read "Evénements").
// Labels by number come from the language tables as they stand.
std::vector<BrancheArbre> ContenuArbre(const TablesParametres& tables, const ReglagesProgramme& reglages, bool varnok);
