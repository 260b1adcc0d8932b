/*
 * Finds a cash register model by index and builds its line for the list.
 */
#include "zozivezo/pages/caisse/modeles_caisses.h"

const ModeleCaisse& ModeleCaisseDe(int32_t index)
{
    return index >= 0 && std::size_t(index) < ModelesCaisses.size() ? ModelesCaisses[std::size_t(index)]
                                                                      : ModelesCaisses[0];
}

std::string ItemModeleCaisse(std::size_t i)
{
    // at() throws std::out_of_range from i = 3 on, where ModeleCaisseDe would fall back to entry
    // 0.
    std::string item(ModelesCaisses.at(i).Nom);
    if (item.size() < 100)
        item.resize(100, ' ');
    return item + "\t" + std::to_string(i);
}
