/*
 * Reads a file line by line and cuts long lines into pieces, of which the last carries the line's
 * own end mark.
 */
#include "libs/store/lignes_bornees.h"

#include <fstream>

std::optional<std::vector<zr8::TextLine>> LitLignesBornees(const std::filesystem::path& fichier, std::size_t largeur)
{
    std::ifstream entree(fichier, std::ios::binary);
    if (!entree || largeur == 0)
        return std::nullopt;
    std::vector<zr8::TextLine> lignes;
    zr8::TextLine ligne;
    while (zr8::readLine(entree, ligne)) {
        std::size_t debut = 0;
        // With largeur 4, "abcdefgh" gives "abcd", "efgh" and, if the line is ended, an empty last
        // piece.
        for (; ligne.text.size() - debut >= largeur; debut += largeur)
            lignes.push_back({ligne.text.substr(debut, largeur), false});
        if (debut < ligne.text.size() || ligne.ended)
            lignes.push_back({ligne.text.substr(debut), ligne.ended});
    }
    return lignes;
}
