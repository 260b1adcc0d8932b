#pragma once
// The screenshot of the film export dialog.
#include <filesystem>

// Writes "export-film.png" into `dossier`: the dialog opened on a camera with tickets between
// two marks, in the player's format with audio. False when it could not be written.
bool CaptureExportFilm(const std::filesystem::path& dossier);
