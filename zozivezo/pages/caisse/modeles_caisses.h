#pragma once
// ModelesCaisses: the cash register models the settings program knows, by the index a register
// record keeps (0 to 2), with the most cameras a register of the model takes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct ModeleCaisse {
    std::string_view Nom;
    int32_t MaxCameras;
};

inline constexpr std::array<ModeleCaisse, 3> ModelesCaisses{{{"LEO 2", 5}, {"OMC Vespane", 1}, {"Strator Neo", 1}}};

// The entry of a model index; entry 0 ("LEO 2") for an index outside the table.
const ModeleCaisse& ModeleCaisseDe(int32_t index);

// The line of entry i in the model list: "%-100s\t%d", the name padded to 100 characters, a TAB
// and the index.
std::string ItemModeleCaisse(std::size_t i);

// The automatic-opening box shows for "LEO 2" and "Strator Neo" only (-1: no model chosen).
constexpr bool ModeleAOuverture(int32_t index) { return index == 0 || index == 2; }
