#pragma once
// Appending to the hand-off files that the viewer reads (whole files are replaced with
// RemplaceFichier of the store).
#include <filesystem>
#include <string_view>

// Appends the bytes in one write, creating the file when missing. False on failure.
bool AjouteAuFichier(const std::filesystem::path& fichier, std::string_view contenu);
