/*
 * Finds which known message begins a line and swaps it for its translation at the same index,
 * keeping the rest.
 */
#include "libs/store/lignes_traduites.h"

namespace {

bool commencePar(std::string_view ligne, const std::string& message)
{
    // An empty message would begin any line, so it is refused.
    if (message.empty() || message.find('%') != std::string::npos || !ligne.starts_with(message))
        return false;
    return ligne.size() == message.size() || ligne.substr(message.size()).starts_with(" : ");
}

} // namespace

std::string TraduitLigne(std::string_view ligne, const TableMessages& avant, const TableMessages& apres)
{
    std::size_t choisi = avant.size();
    // The longest match wins, so "Erreur : disque" beats "Erreur"; on equal lengths the first
    // stays. Messages without a translation are passed over.
    for (std::size_t i = 0; i < avant.size(); ++i)
        if (!apres[i].empty() && commencePar(ligne, avant[i]) &&
            (choisi == avant.size() || avant[i].size() > avant[choisi].size()))
            choisi = i;
    if (choisi == avant.size())
        return std::string(ligne);
    return apres[choisi] + std::string(ligne.substr(avant[choisi].size()));
}
