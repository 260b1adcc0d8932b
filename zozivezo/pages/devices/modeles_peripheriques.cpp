/*
 * Holds the table of device models and derives two things from it: the ceiling on inputs plus
 * outputs, and the text line for a list. The ceiling goes through the bounded lookup, so a stray
 * index counts as entry 0, while the list line throws on one.
 */
#include "zozivezo/pages/devices/modeles_peripheriques.h"

#include <algorithm>

// Names in Windows-1252 ("\xE9" is "é", "\xB0" is "°").
const std::array<ModelePeripherique, NbModelesPeripheriques> ModelesPeripheriques{{
    {"NetIO 2", 8, 8, 1, 8, 8, 1, 1},
    {"NetIO-TES", 1, 1, 1, 1, 1, 1, 1},
    {"NetIO-SX", 8, 136, 16, 4, 132, 16, 1},
    {"NetIO-LX", 1, 129, 16, 1, 129, 16, 0},
    {"IO Cam\xE9ra Axis", 1, 4, 1, 1, 4, 1, 1},
    {"Borne acc\xE8s", 1, 1, 1, 1, 1, 1, 1},
    {"Projecteur", 0, 0, 0, 1, 1, 1, 1},
    {"ZEL-Kxxx", 1, 4, 1, 1, 4, 1, 1},
    {"IO Cam\xE9ra Isin", 0, 0, 0, 1, 1, 1, 1},
    {"T\xB0 Cam\xE9ra FLIR", 2, 2, 1, 0, 0, 0, 1},
    {"IO Boitier Axis", 1, 8, 1, 1, 8, 1, 1},
    {"Radar ZELK9", 1, 1, 1, 0, 0, 0, 1},
    {"SICK", 1, 10, 1, 0, 0, 0, 1},
    {"ZEL Nodix", 1, 2, 1, 1, 2, 1, 1},
    {"Sensivic", 1, 13, 1, 0, 0, 0, 1},
    {"IO Cam\xE9ra Parkit", 0, 0, 0, 1, 1, 1, 1},
    {"Batterie SLAT", 10, 10, 1, 0, 0, 0, 1},
    {"Portier Kelvaro", 1, 11, 1, 0, 0, 0, 1},
}};

const ModelePeripherique& ModelePeripheriqueDe(int32_t modele)
{
    return modele >= 0 && std::size_t(modele) < ModelesPeripheriques.size() ? ModelesPeripheriques[std::size_t(modele)]
                                                                            : ModelesPeripheriques[0];
}

// NetIO-SX (index 2) gives min(8, 4) + max(136, 132) = 140; the sum-rule model 10 gives 8 + 8 =
// 16.
int32_t TotalEntreesSorties(int32_t modele)
{
    const ModelePeripherique& m = ModelePeripheriqueDe(modele);
    if (ModeleRegleSomme(modele))
        return m.EntreesMax + m.SortiesMax;
    return std::min(m.EntreesMin, m.SortiesMin) + std::max(m.EntreesMax, m.SortiesMax);
}

std::string ItemModelePeripherique(std::size_t k)
{
    std::string item(ModelesPeripheriques.at(k).Nom);
    // The resize only pads: a name of 100 characters or more is kept whole, as with %-100s.
    if (item.size() < 100)
        item.resize(100, ' ');
    return item + "\t" + std::to_string(k);
}
