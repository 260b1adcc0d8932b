#pragma once
// Lines of the model files as their reader sees them: read through a 300-byte buffer, so a
// line of more than 298 characters counts as several lines, the first ones without line end.
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/lines.h"

constexpr std::size_t LargeurLigneModele = 299;

// Every line of the file cut as above; nullopt when it cannot be opened.
std::optional<std::vector<zr8::TextLine>> LitLignesModele(const std::filesystem::path& fichier);
