#pragma once
// The plate export: the plate of each result line (its text after "->") written one a line,
// CR LF, into "plaques.txt" of the data folder, which it replaces whole.
#include <filesystem>
#include <string>
#include <vector>

inline constexpr const char* NomExportPlaques = "plaques.txt";

struct ResultatExportPlaques {
    enum class Etat { Rien, Echec, Ecrit } etat = Etat::Rien;
    std::filesystem::path fichier;
};

// Rien when there is no line; Echec, the old file untouched, when the file cannot be written.
// Lines are Windows-1252, read up to 400 characters; a line without "->" gives no plate.
ResultatExportPlaques ExportePlaques(const std::vector<std::string>& lignes, const std::filesystem::path& dossier);
