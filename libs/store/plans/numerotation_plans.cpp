/*
 * Walks the plans in file order and counts those that have something to show, which gives each its
 * place in the table. A plan is tested for camera icons first, then for command icons, state icons
 * and buttons. Icons are matched to records by id, so one whose record is gone counts for nothing.
 */
#include "libs/store/plans/numerotation_plans.h"

#include <algorithm>

namespace {

bool IconeCameraAdmise(const ParametresPlan& plan, const FichiersPlans& fichiers, const CameraAdmise& admise)
{
    const auto icones = plan.IconesCameras();
    for (std::size_t k = 0; k < icones.nbEntrees(); ++k) {
        const int32_t id = icones.entier(k, ParametresPlan::IconeId);
        // The id is compared first, so admise is asked only about cameras drawn on the plan. It
        // must hold a function: calling an empty one throws.
        if (std::any_of(fichiers.cameras.begin(), fichiers.cameras.end(),
                        [&](const ParametresCamera& camera) { return camera.Id() == id && admise(camera); }))
            return true;
    }
    return false;
}

bool IconePeripheriqueConnu(const zr8::ListeEnregistrementConst& icones,
                            const std::vector<ParametresPeripherique>& peripheriques)
{
    for (std::size_t k = 0; k < icones.nbEntrees(); ++k) {
        const int32_t id = icones.entier(k, ParametresPlan::IconeId);
        if (std::any_of(peripheriques.begin(), peripheriques.end(),
                        [&](const ParametresPeripherique& p) { return p.Id() == id; }))
            return true;
    }
    return false;
}

bool PrendUnePlace(const ParametresPlan& plan, const FichiersPlans& fichiers, const CameraAdmise& admise)
{
    if (IconeCameraAdmise(plan, fichiers, admise))
        return true;
    // Without the device list buttons do not count either, so a plan showing nothing but buttons
    // gets no place.
    if (fichiers.peripheriques == nullptr)
        return false;
    return IconePeripheriqueConnu(plan.IconesCommandes(), *fichiers.peripheriques) ||
           IconePeripheriqueConnu(plan.IconesEtats(), *fichiers.peripheriques) || plan.Boutons().nbEntrees() > 0;
}

} // namespace

std::vector<int32_t> NumerotePlans(const FichiersPlans& fichiers, const CameraAdmise& admise)
{
    std::vector<int32_t> numeros(fichiers.plans.size(), 0);
    int32_t places = 0;
    // Plans that qualify, fail, qualify get 1, 0, 2. After the sixteenth place the loop stops and
    // the remaining plans keep 0.
    for (std::size_t i = 0; i < fichiers.plans.size() && places < NombreMaxPlansTable; ++i)
        if (PrendUnePlace(fichiers.plans[i], fichiers, admise))
            numeros[i] = ++places;
    return numeros;
}
