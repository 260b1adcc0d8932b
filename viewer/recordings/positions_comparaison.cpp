/*
 * Keeps one position per comparison player in a function-local table. Both calls refuse a bad
 * index before they take the main lock, then copy a whole entry out or in, so no caller holds a
 * reference into the shared table.
 */
#include "viewer/recordings/positions_comparaison.h"

#include <array>

#include "viewer/shell/sections_critiques.h"

namespace {

std::array<JoueurComparaison, NombreJoueursComparaison>& Joueurs()
{
    static std::array<JoueurComparaison, NombreJoueursComparaison> joueurs;
    return joueurs;
}

bool LecteurValide(int lecteur) { return lecteur >= 0 && lecteur < NombreJoueursComparaison; }

} // namespace

JoueurComparaison PositionComparaison(int lecteur)
{
    if (!LecteurValide(lecteur))
        return {};
    GardeSectionCritique garde;
    return Joueurs()[static_cast<std::size_t>(lecteur)];
}

void FixePositionComparaison(int lecteur, const JoueurComparaison& position)
{
    if (!LecteurValide(lecteur))
        return;
    GardeSectionCritique garde;
    Joueurs()[static_cast<std::size_t>(lecteur)] = position;
}
