#pragma once
// The plan files of one folder as the dispatcher numbers them: it admits every active camera.
// The viewer uses the same numbering to turn the plan number of a dispatcher alarm into a plan.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/enregistrements/parametres_peripherique.h"
#include "libs/store/enregistrements/parametres_plan.h"

struct PlansNumerotes {
    std::vector<ParametresPlan> plans;
    std::vector<ParametresCamera> cameras;
    std::vector<ParametresPeripherique> peripheriques;
    std::vector<int32_t> numeros; // per plan, its place from 1 in the plan table, or 0
};

// The plan, camera and device files of `dossier`, numbered; nothing when one does not open.
std::optional<PlansNumerotes> LitPlansNumerotes(const std::filesystem::path& dossier);

// The label of the plan numbered `numero` in the files of `dossier`; nothing when no plan is.
std::optional<std::string> LibellePlanNumero(const std::filesystem::path& dossier, int32_t numero);
