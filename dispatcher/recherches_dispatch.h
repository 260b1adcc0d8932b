#pragma once
// Lookups by name in the tables built at start (exact case, first match). In multi-site mode
// sites often share names ("Entree"): a name is first the sending site's camera (`site`, the
// sender's position in the site list; none in single-site mode or for a sender not listed).
#include <cstdint>
#include <optional>
#include <string_view>

#include "dispatcher/etat_dispatch.h"

// The sending site's camera with that label; when that site has none, the first camera of the
// table with it, whose own site numbers it (never the sender's). None when no camera has it.
const CameraDispatch* CameraNommee(const EtatDispatch& etat, std::string_view nom, std::optional<int> site);
// Number in the viewer's plan table of the first plan that shows the camera: a plan of the
// sending site when that site has a camera of that label, any plan otherwise.
std::optional<int32_t> PlanDeCamera(const EtatDispatch& etat, std::string_view nom, std::optional<int> site);
// Number in the viewer's plan table of the first plan that shows the input.
std::optional<int32_t> PlanDEntree(const EtatDispatch& etat, std::string_view nom);
