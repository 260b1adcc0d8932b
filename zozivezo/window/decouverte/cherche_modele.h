#pragma once
// Looks a discovered camera's model up in the model list ("modeles.lst", one line per model, the
// line's position being the model number a camera record keeps).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The position of the first line whose text, trailing blanks removed, contains the model, both
// compared in upper case; an empty model matches the first line. Nothing when no line does.
std::optional<int32_t> ChercheModeleListe(const std::vector<std::string>& lstModeles, std::string_view modele);
