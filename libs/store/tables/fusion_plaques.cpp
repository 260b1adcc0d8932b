/*
 * Finds what changed between the plates loaded and the table, and carries only that into the
 * file's records. The loaded plates are indexed by id and whole records are compared with ==.
 * Deletions go first, then one pass over the table adds, replaces or leaves each plate.
 */
#include "libs/store/tables/fusion_plaques.h"

#include <algorithm>
#include <unordered_map>

namespace {

using ParId = std::unordered_map<int32_t, const ParametresPlaque*>;

// The index points into `plaques`, which must outlive it and not be resized. When two records
// share an id, the first is kept.
template <class Plaques> ParId parId(const Plaques& plaques)
{
    ParId index;
    for (const ParametresPlaque& p : plaques)
        index.emplace(p.Id(), &p);
    return index;
}

auto dansFichier(std::vector<ParametresPlaque>& fichier, int32_t id)
{
    return std::find_if(fichier.begin(), fichier.end(), [id](const ParametresPlaque& p) { return p.Id() == id; });
}

// One above the highest id, gaps not being reused: ids 2 and 9 give 10, an empty file gives 1.
int32_t idLibre(const std::vector<ParametresPlaque>& fichier)
{
    int32_t plusHaut = 0;
    for (const ParametresPlaque& p : fichier)
        plusHaut = std::max(plusHaut, p.Id());
    return plusHaut == INT32_MAX ? plusHaut : plusHaut + 1;
}

void supprimeDisparues(const ParId& avant, const ParId& apres, std::vector<ParametresPlaque>& fichier)
{
    for (const auto& [id, p] : avant)
        if (!apres.contains(id))
            if (auto it = dansFichier(fichier, id); it != fichier.end())
                fichier.erase(it);
}

void ecritChangee(const ParametresPlaque& p, std::vector<ParametresPlaque>& fichier)
{
    if (auto it = dansFichier(fichier, p.Id()); it != fichier.end())
        *it = p;
    else
        fichier.push_back(p);
}

void ajouteNouvelle(ParametresPlaque& p, std::vector<ParametresPlaque>& fichier)
{
    // The id changes before the copy, so the table and the file hold the same one.
    if (dansFichier(fichier, p.Id()) != fichier.end())
        p.FixeId(idLibre(fichier));
    fichier.push_back(p);
}

} // namespace

bool PlaquesChangees(const std::vector<ParametresPlaque>& chargees, std::span<const ParametresPlaque> table)
{
    if (chargees.size() != table.size())
        return true;
    // With equal counts and unique ids, a deletion implies an id missing from `avant`, so looking
    // up the table's plates is enough.
    const ParId avant = parId(chargees);
    return std::any_of(table.begin(), table.end(), [&](const ParametresPlaque& p) {
        const auto it = avant.find(p.Id());
        return it == avant.end() || !(*it->second == p);
    });
}

void AppliqueChangementsPlaques(const std::vector<ParametresPlaque>& chargees, std::span<ParametresPlaque> table,
                                std::vector<ParametresPlaque>& fichier)
{
    const ParId avant = parId(chargees);
    supprimeDisparues(avant, parId(table), fichier);
    for (ParametresPlaque& p : table) {
        const auto it = avant.find(p.Id());
        if (it == avant.end())
            ajouteNouvelle(p, fichier);
        else if (!(*it->second == p))
            ecritChangee(p, fichier);
    }
}
