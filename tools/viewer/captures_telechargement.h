#pragma once
// Screenshots of the site data download dialogs.
#include <filesystem>

// Writes "telechargement.png" and "telechargement_multi.png" (three site rows) into `dossier`;
// false when one could not be written.
bool CapturesTelechargement(const std::filesystem::path& dossier);
