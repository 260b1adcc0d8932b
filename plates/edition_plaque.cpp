/*
 * Adds, replaces or deletes one plate record in the plates file. Each operation hands
 * ChangeFichierPlaques a function that edits the list it is given and returns whether there is
 * something to write. Positions, limits and ids are therefore worked out on that list, not on one
 * the caller read earlier.
 */
#include "plates/edition_plaque.h"

#include <algorithm>

#include "libs/store/fichier_plaques.h"
#include "libs/store/tables/tables_parametres.h"

namespace fs = std::filesystem;
using Etat = IssueEnregistrementPlaque::Etat;

int32_t ProchainIdPlaque(const std::vector<ParametresPlaque>& plaques)
{
    int32_t plusHaut = 0;
    for (const ParametresPlaque& p : plaques)
        plusHaut = std::max(plusHaut, p.Id());
    // Ids 3, 9 and 5 give 10, and an empty list gives 1. At INT32_MAX adding 1 would overflow, so
    // the highest id itself comes back.
    return plusHaut == INT32_MAX ? plusHaut : plusHaut + 1;
}

uint32_t ProchainNumeroWiegandPlaques(const std::vector<ParametresPlaque>& plaques)
{
    return ProchainNumeroWiegand(plaques, int32_t(plaques.size()), -1);
}

int32_t IndexPlaque(const std::vector<ParametresPlaque>& plaques, const LignePlaque& ligne)
{
    // Id and text must both match, so a line whose plate text has changed since it was shown is
    // not found.
    for (std::size_t i = 0; i < plaques.size(); ++i)
        if (plaques[i].Id() == ligne.id && plaques[i].Plaque() == ligne.texte)
            return int32_t(i);
    return -1;
}

namespace {

bool idPris(const std::vector<ParametresPlaque>& plaques, int32_t id)
{
    return std::any_of(plaques.begin(), plaques.end(), [id](const ParametresPlaque& p) { return p.Id() == id; });
}

} // namespace

IssueEnregistrementPlaque EnregistrePlaque(const fs::path& repDonnees, ParametresPlaque plaque,
                                           const std::optional<LignePlaque>& origine)
{
    IssueEnregistrementPlaque issue;
    issue.etat = Etat::Ecrit;
    const auto change = [&](std::vector<ParametresPlaque>& plaques) {
        // -1 stands for a new record, here and in the check of the entry below.
        const int32_t index = origine ? IndexPlaque(plaques, *origine) : -1;
        if (origine && index < 0) {
            issue.etat = Etat::Introuvable;
            return false;
        }
        // Only an addition is limited, as a replacement does not lengthen the list.
        if (!origine && plaques.size() >= std::size_t(CapacitePlaques)) {
            issue.etat = Etat::Plein;
            return false;
        }
        const ControlePlaque c = VerifieSaisiePlaque(plaques, index, plaque.Plaque(), plaque.NumeroWiegand(),
                                                     int(plaque.ListeCameras().nbEntrees()));
        if (c.Doublon != DoublonPlaque::Aucun) {
            issue = {Etat::Doublon, c.Doublon};
            return false;
        }
        if (origine) {
            // A replaced record keeps the id of its line, whatever id the caller's record carries.
            plaque.FixeId(origine->id);
            plaques[std::size_t(index)] = plaque;
        } else {
            // A new record keeps its own id when that is positive and free; otherwise it gets the
            // next one.
            if (plaque.Id() <= 0 || idPris(plaques, plaque.Id()))
                plaque.FixeId(ProchainIdPlaque(plaques));
            plaques.push_back(plaque);
        }
        return true;
    };
    // A refusal is already in `issue`, set by the function above; a failure overrides whatever
    // state it left.
    if (ChangeFichierPlaques(repDonnees, change) == IssueChangementPlaques::Echec)
        issue.etat = Etat::Echec;
    return issue;
}

bool SupprimePlaque(const fs::path& repDonnees, const LignePlaque& ligne)
{
    const auto change = [&](std::vector<ParametresPlaque>& plaques) {
        const int32_t index = IndexPlaque(plaques, ligne);
        if (index >= 0)
            plaques.erase(plaques.begin() + index);
        // False when the line was not found: the list is unchanged and nothing needs writing.
        return index >= 0;
    };
    return ChangeFichierPlaques(repDonnees, change) == IssueChangementPlaques::Ecrit;
}
