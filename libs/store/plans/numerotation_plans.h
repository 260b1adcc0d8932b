#pragma once
// The numbering of the viewer's plan table, shared by every program that names a plan by its
// place in that table (the dispatcher posts it, the viewer shows the plan it names).
#include <cstdint>
#include <functional>
#include <vector>

#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/enregistrements/parametres_peripherique.h"
#include "libs/store/enregistrements/parametres_plan.h"

inline constexpr int32_t NombreMaxPlansTable = 16;

// Whether a camera record may appear on a plan for the program asking (the viewer: active in live
// mode, allowed by the user's rights and schedule).
using CameraAdmise = std::function<bool(const ParametresCamera&)>;

// The plan files of one folder as the plan table is built from them; `peripheriques` is null
// when the device file does not open.
struct FichiersPlans {
    const std::vector<ParametresPlan>& plans;
    const std::vector<ParametresCamera>& cameras;
    const std::vector<ParametresPeripherique>* peripheriques;
};

// For each plan record, in file order, its place counted from 1 in the plan table, or 0 when the
// plan takes none. A plan takes a place when it shows at least one camera icon of an admitted
// camera, one output or input of an existing device, or one button (outputs, inputs and buttons
// only with the device file); the table keeps the first 16 such plans.
std::vector<int32_t> NumerotePlans(const FichiersPlans& fichiers, const CameraAdmise& admise);
