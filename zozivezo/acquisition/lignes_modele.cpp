/*
 * Reads a model file and cuts long lines into pieces of 299 characters, of which only the last can
 * carry the line-end flag.
 */
#include "zozivezo/acquisition/lignes_modele.h"

#include <fstream>

std::optional<std::vector<zr8::TextLine>> LitLignesModele(const std::filesystem::path& fichier)
{
    std::ifstream entree(fichier, std::ios::binary);
    if (!entree)
        return std::nullopt;
    std::vector<zr8::TextLine> lignes;
    zr8::TextLine ligne;
    while (zr8::readLine(entree, ligne)) {
        std::size_t debut = 0;
        while (ligne.text.size() - debut >= LargeurLigneModele) {
            lignes.push_back({ligne.text.substr(debut, LargeurLigneModele), false});
            debut += LargeurLigneModele;
        }
        // A line of exactly 299 characters with a line end gives a full piece, then an empty one
        // that carries the end.
        if (debut < ligne.text.size() || ligne.ended)
            lignes.push_back({ligne.text.substr(debut), ligne.ended});
    }
    return lignes;
}
