#pragma once
// Lookups by name in the tables built at start (exact case, first match).
#include <cstdint>
#include <optional>
#include <string_view>

#include "dispatcher/etat_dispatch.h"

// Number of the first camera of the table with that label.
std::optional<int32_t> NumeroCameraDispatch(const EtatDispatch& etat, std::string_view nom);
// Number in the viewer's plan table of the first plan that shows the camera, or the input.
std::optional<int32_t> PlanDeCamera(const EtatDispatch& etat, std::string_view nom);
std::optional<int32_t> PlanDEntree(const EtatDispatch& etat, std::string_view nom);
