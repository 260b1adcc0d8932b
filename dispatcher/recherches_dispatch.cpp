#include "dispatcher/recherches_dispatch.h"

#include <algorithm>

namespace {

std::optional<int32_t> PremierPlan(const EtatDispatch& etat, std::string_view nom,
                                   std::vector<std::string> PlanDispatch::*liste)
{
    for (const PlanDispatch& plan : etat.PlansDispatch) {
        const auto& noms = plan.*liste;
        if (std::find(noms.begin(), noms.end(), nom) != noms.end())
            return plan.Numero;
    }
    return std::nullopt;
}

} // namespace

std::optional<int32_t> NumeroCameraDispatch(const EtatDispatch& etat, std::string_view nom)
{
    for (const auto& camera : etat.CamerasDispatch)
        if (camera.Nom == nom)
            return camera.Numero;
    return std::nullopt;
}

std::optional<int32_t> PlanDeCamera(const EtatDispatch& etat, std::string_view nom)
{
    return PremierPlan(etat, nom, &PlanDispatch::Cameras);
}

std::optional<int32_t> PlanDEntree(const EtatDispatch& etat, std::string_view nom)
{
    return PremierPlan(etat, nom, &PlanDispatch::Entrees);
}
