#pragma once
// Folder renames that take effect together (each folder ends under its new name, as a restore
// asks), put in an order the recorder can carry out one line after the other: a rename whose
// target is still another rename's source runs after that one; the renames of a cycle (a swap, a
// rotation) go through a temporary name. The recorder's folders ignore case, and so do the
// comparisons.
#include <string>
#include <vector>

struct RenommageDossier {
    std::string ancien;
    std::string nouveau;
    bool operator==(const RenommageDossier&) const = default;
};

// The renames in that order. A temporary name is the cycle's first folder with ".tmp" (then
// ".tmp2", ...) added, free among every folder of the renames.
std::vector<RenommageDossier> OrdonneRenommages(std::vector<RenommageDossier> renommages);
