/*
 * Loads the three parameter files of a folder and numbers the plans with active cameras admitted.
 * The label lookup goes through the same load, so it reads the files again at each call and finds
 * nothing if one of them fails.
 */
#include "libs/store/plans/plans_numerotes.h"

#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/plans/numerotation_plans.h"
#include "libs/store/tables/textes_fichiers.h"

namespace {

template <class Enregistrement> auto Lit(const std::filesystem::path& dossier, FichierParametres fichier)
{
    return LitEnregistrements<Enregistrement>(dossier / TextesDe(fichier).fichier);
}

} // namespace

std::optional<PlansNumerotes> LitPlansNumerotes(const std::filesystem::path& dossier)
{
    auto cameras = Lit<ParametresCamera>(dossier, FichierParametres::Cameras);
    auto peripheriques = Lit<ParametresPeripherique>(dossier, FichierParametres::Peripheriques);
    auto plans = Lit<ParametresPlan>(dossier, FichierParametres::Plans);
    if (!cameras || !peripheriques || !plans)
        return std::nullopt;
    PlansNumerotes lus{std::move(*plans), std::move(*cameras), std::move(*peripheriques), {}};
    // Numbered from the vectors inside lus, since the locals were moved from; numeros[i] therefore
    // belongs to lus.plans[i].
    lus.numeros = NumerotePlans({lus.plans, lus.cameras, &lus.peripheriques},
                                [](const ParametresCamera& camera) { return camera.Active() != 0; });
    return lus;
}

std::optional<std::string> LibellePlanNumero(const std::filesystem::path& dossier, int32_t numero)
{
    const auto lus = LitPlansNumerotes(dossier);
    // The test on numero keeps 0 from matching a plan that has no place; a failed load skips the
    // loop.
    for (std::size_t i = 0; lus && numero > 0 && i < lus->plans.size(); ++i)
        if (lus->numeros[i] == numero)
            return lus->plans[i].Libelle();
    return std::nullopt;
}
