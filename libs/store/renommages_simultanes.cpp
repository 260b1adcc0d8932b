#include "libs/store/renommages_simultanes.h"

#include <algorithm>

#include "platform/casefold.h"

namespace {

bool estSource(const std::vector<RenommageDossier>& restants, const std::string& dossier)
{
    return std::any_of(restants.begin(), restants.end(),
                       [&](const RenommageDossier& r) { return zr8::equalsNoCase(r.ancien, dossier); });
}

bool nomPris(const std::vector<RenommageDossier>& renommages, const std::string& dossier)
{
    return std::any_of(renommages.begin(), renommages.end(), [&](const RenommageDossier& r) {
        return zr8::equalsNoCase(r.ancien, dossier) || zr8::equalsNoCase(r.nouveau, dossier);
    });
}

std::string nomTemporaire(const std::vector<RenommageDossier>& tous, const std::string& dossier)
{
    std::string nom = dossier + ".tmp";
    for (int n = 2; nomPris(tous, nom); ++n)
        nom = dossier + ".tmp" + std::to_string(n);
    return nom;
}

} // namespace

std::vector<RenommageDossier> OrdonneRenommages(std::vector<RenommageDossier> renommages)
{
    std::vector<RenommageDossier> ordre;
    std::vector<RenommageDossier> restants;
    for (const RenommageDossier& r : renommages)
        if (r.ancien != r.nouveau)
            restants.push_back(r);
    while (!restants.empty()) {
        // A rename whose target no remaining rename still has to free runs now (a change of
        // letter case only frees its own).
        const auto libre = std::find_if(restants.begin(), restants.end(), [&](const RenommageDossier& r) {
            return zr8::equalsNoCase(r.ancien, r.nouveau) || !estSource(restants, r.nouveau);
        });
        if (libre != restants.end()) {
            ordre.push_back(*libre);
            restants.erase(libre);
            continue;
        }
        // Every remaining target is a source: the first one's folder steps aside, which frees
        // the target of the rename before it in its cycle.
        RenommageDossier& premier = restants.front();
        const std::string temporaire = nomTemporaire(renommages, premier.ancien);
        ordre.push_back({premier.ancien, temporaire});
        renommages.push_back(ordre.back());
        premier.ancien = temporaire;
    }
    return ordre;
}
