#pragma once
// What an export of the settings program tells the user: the text and title of its OK box.
#include <filesystem>
#include <string>

struct ResultatExport {
    bool reussi = false;
    std::string texte; // Windows-1252
    std::string titre; // Windows-1252
};

// The box of a list that could not be written (the old file, if any, is left whole).
ResultatExport EchecCreationFichier();
// A path as the Windows-1252 text of a box, cut to `largeur` characters.
std::string CheminPourBoite(const std::filesystem::path& chemin, int largeur);
