#pragma once
// Text lines read through a buffer of fixed width, as a C line reader with a buffer of
// largeur + 1 bytes sees them: a line of largeur characters or more gives several lines, all but
// the last without line end (a line of exactly largeur characters gives an empty last piece).
// CR and LF are stripped, so no piece keeps a CR.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/lines.h"

// Every line of the file cut as above; nothing when it cannot be opened.
std::optional<std::vector<zr8::TextLine>> LitLignesBornees(const std::filesystem::path& fichier, std::size_t largeur);
