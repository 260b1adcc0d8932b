#pragma once
// ModelesPeripheriques: the input/output device models, by the index a device record keeps (0 to
// 17; the order is fixed, since records store the index), with each model's allowed input and
// output counts. The device page and the output-command and input-state dialogs read it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct ModelePeripherique {
    std::string_view Nom; // Windows-1252
    int32_t EntreesMin, EntreesMax, EntreesPas;
    int32_t SortiesMin, SortiesMax, SortiesPas;
    uint8_t PageWeb; // 1: the device opens in a browser or in its configuration program
};

inline constexpr std::size_t NbModelesPeripheriques = 18;

extern const std::array<ModelePeripherique, NbModelesPeripheriques> ModelesPeripheriques;

// The entry of a model index; entry 0 for an index outside the table.
const ModelePeripherique& ModelePeripheriqueDe(int32_t modele);

// The device is the I/O of one camera, which must be chosen (models 4, 7, 8, 9 and 15).
constexpr bool ModeleSurCamera(int32_t m) { return m == 4 || m == 7 || m == 8 || m == 9 || m == 15; }
// The projector: the camera controls show, a camera is optional.
constexpr bool ModeleProjecteur(int32_t m) { return m == 6; }
// Models whose total of inputs and outputs is the sum of their maximums.
constexpr bool ModeleRegleSomme(int32_t m) { return ModeleSurCamera(m) || m == 10 || m == 13; }
inline constexpr int32_t ModeleTemperature = 9, ModeleBatterie = 16;

// The most inputs and outputs together a device of the model may have: the sum of the maximums
// for the sum-rule models, else the smaller minimum plus the larger maximum.
int32_t TotalEntreesSorties(int32_t modele);

// The line of model k in the page's list: "%-100s\t%d", the name padded to 100 characters, a TAB
// and the index.
std::string ItemModelePeripherique(std::size_t k);
