#pragma once
// The help document of the settings program: the French one for the language code "Francais",
// the English one for any other.
#include <filesystem>
#include <string>

std::filesystem::path CheminAide(const std::filesystem::path& dossierProgramme, const std::string& langue);
// The box text of a missing document: the "file not found" text, a colon, an empty line and
// the path.
std::string TexteAideIntrouvable(const std::string& introuvable, const std::filesystem::path& chemin);
