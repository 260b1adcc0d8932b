#pragma once
// Screenshots of the OMC ticket window and its properties dialog.
#include <filesystem>

// Writes "ticket_omc.png" and "proprietes_omc.png" into `dossier`; false when one could not be
// written.
bool CapturesOMC(const std::filesystem::path& dossier);
