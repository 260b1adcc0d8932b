#pragma once
// The kinds of objects the settings tree adds and deletes: for each, its table and limit, its
// record maker, sort, lookup and removal, the node selected after an add, the node a delete
// must be given, the refusal of a wrong selection and the journal contexts.
#include <cstdint>
#include <string>
#include <vector>

#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/logique/noeuds.h"

// Columns of a node record.
constexpr int ColonneObjet = 1;
constexpr int ColonneId = 2;
constexpr int ColonnePropriete = 3;

struct GenreObjet {
    int32_t TablesParametres::*Compte;
    int32_t Limite;
    int32_t (*Initialise)(int32_t index);
    void (*Trie)();
    int32_t (*Cherche)(int32_t id);
    void (*Retire)(int32_t index);
    // Node selected after an add.
    std::string Objet;
    std::string Propriete;
    // Column and keywords of the kind's nodes: the last one caps the selection after a delete.
    int ColonneDernier;
    std::vector<std::string> MotsDernier;
    // The selected node a delete needs: this column holds this keyword.
    int ColonneSelection;
    std::string MotSelection;
    // Refusal of a wrong selection: message number (0: none) and the text without language file
    // (Windows-1252).
    int MessageRefus;
    std::string TexteRefus;
    std::string ContexteAjout;
    std::string ContexteSuppression;
};

const GenreObjet& GenreUtilisateur();
const GenreObjet& GenreCamera();
const GenreObjet& GenrePlan();
const GenreObjet& GenrePeripherique();
const GenreObjet& GenreTelecommande();
const GenreObjet& GenreDestinataire();
const GenreObjet& GenreAlarme();
const GenreObjet& GenreCaisse();
const GenreObjet& GenrePlaque();
const GenreObjet& GenreAcces();
const GenreObjet& GenreMesures();
const GenreObjet& GenreRecoFaces();

// The absolute index of the last node whose column equals one of the keywords, -1 when none;
// the nodes are walked from the last to the first.
int IndexDernierNoeud(const ListeNoeuds& noeuds, int colonne, const std::vector<std::string>& motsCles);
