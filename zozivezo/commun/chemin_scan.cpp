/*
 * Keeps the dotted path of the currently open elements, with their depth, as names are opened and
 * closed in nested order.
 */
#include "zozivezo/commun/chemin_scan.h"

void CheminScan::Ouvre(const std::string& nom)
{
    ++ProfondeurXml;
    if (!CheminXml.empty())
        CheminXml += '.';
    CheminXml += nom;
}

void CheminScan::Ferme()
{
    std::string nouveau;
    size_t debut = 0;
    // Rebuilds the path from its first depth - 1 components: a.b.c at depth 3 becomes a.b.
    for (int i = 0; i < ProfondeurXml - 1; ++i) {
        const size_t point = CheminXml.find('.', debut);
        const std::string composant = CheminXml.substr(debut, point == std::string::npos ? point : point - debut);
        if (composant.empty())
            break;
        if (!nouveau.empty())
            nouveau += '.';
        nouveau += composant;
        if (point == std::string::npos)
            break;
        debut = point + 1;
    }
    CheminXml = nouveau;
    --ProfondeurXml;
}
