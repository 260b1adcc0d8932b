#pragma once
// The items of the plate reading page's device lists: the display text left-aligned in 100
// characters, a blank, a TAB, the device id, a TAB and the input or output number. The first
// item of each list is "none" (device 0, number 1).
#include <cstdint>
#include <string>
#include <vector>

struct ListesPeripheriques {
    std::vector<std::string> Entrees;
    std::vector<std::string> Sorties;
};

// From the device table: per device, inputs 1 to 8 when its model is 0, else input 1 alone;
// outputs 1 to its number of outputs.
ListesPeripheriques ItemsPeripheriques();

// The device id and number of an item (its TAB fields 2 and 3).
struct ChoixPeripherique {
    int32_t Id = 0;
    int32_t Numero = 0;
    bool operator==(const ChoixPeripherique&) const = default;
};
ChoixPeripherique ChoixDeItem(const std::string& item);
