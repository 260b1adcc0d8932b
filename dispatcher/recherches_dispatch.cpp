/*
 * Finds cameras and plans by name with linear scans of the dispatcher's tables, so table order
 * decides between equal names. A camera lookup prefers the given site and falls back to the whole
 * table.
 */
#include "dispatcher/recherches_dispatch.h"

#include <algorithm>

namespace {

// The first plan, of the site when one is given, whose list holds the name.
std::optional<int32_t> PremierPlan(const EtatDispatch& etat, std::string_view nom,
                                   std::vector<std::string> PlanDispatch::*liste, std::optional<int> site)
{
    for (const PlanDispatch& plan : etat.PlansDispatch) {
        // The pointer to member lets one search serve both the camera names and the input names of
        // a plan.
        const auto& noms = plan.*liste;
        if ((!site || plan.Site == *site) && std::find(noms.begin(), noms.end(), nom) != noms.end())
            return plan.Numero;
    }
    return std::nullopt;
}

bool CameraDuSite(const EtatDispatch& etat, std::string_view nom, int site)
{
    return std::any_of(etat.CamerasDispatch.begin(), etat.CamerasDispatch.end(),
                       [&](const CameraDispatch& camera) { return camera.Site == site && camera.Nom == nom; });
}

} // namespace

const CameraDispatch* CameraNommee(const EtatDispatch& etat, std::string_view nom, std::optional<int> site)
{
    const CameraDispatch* premiere = nullptr;
    for (const auto& camera : etat.CamerasDispatch) {
        if (camera.Nom != nom)
            continue;
        if (!site || camera.Site == *site)
            return &camera;
        // Only remembered, because the site's own camera may come later: with "Entree" at site 0
        // then site 1, asking for site 1 returns the second, asking for site 2 the first.
        if (!premiere)
            premiere = &camera;
    }
    return premiere;
}

std::optional<int32_t> PlanDeCamera(const EtatDispatch& etat, std::string_view nom, std::optional<int> site)
{
    // The camera table decides the restriction, so a site whose own camera is on none of its plans
    // gets no plan, not another site's.
    const bool duSite = site && CameraDuSite(etat, nom, *site);
    return PremierPlan(etat, nom, &PlanDispatch::Cameras, duSite ? site : std::nullopt);
}

std::optional<int32_t> PlanDEntree(const EtatDispatch& etat, std::string_view nom)
{
    return PremierPlan(etat, nom, &PlanDispatch::Entrees, std::nullopt);
}
