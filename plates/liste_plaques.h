#pragma once
// The plate list of the plates editor and its export, without a window.
#include <cstdint>
#include <string>
#include <vector>

#include "libs/store/enregistrements/parametres_plaque.h"

// One line of the list: the plate text and the id of its record. Modify and delete act on the
// record with that id and that text, so that two records of one text stay apart.
struct LignePlaque {
    std::string texte;
    int32_t id = 0;
};

// The lines of the records in the order of a sorted list box: by plate text without regard to
// case, equal texts in file order.
std::vector<LignePlaque> LignesPlaques(const std::vector<ParametresPlaque>& plaques);

// Lines in the order of a sorted list box: without regard to case, equal lines as they came.
void TrieLignesSansCasse(std::vector<std::string>& lignes);

// "%d plaques" above 1, "%d plaque" otherwise.
std::string TexteNombrePlaques(std::size_t nombre);

// The content of plaques.txt: one line per record, plate text, TAB, the Wiegand number as an
// unsigned decimal, CR LF; lines sorted without regard to case.
std::string TexteExportPlaques(const std::vector<ParametresPlaque>& plaques);
