/*
 * Turns a mosaic code into its pane count by table index: code 6 gives 13, code 18 gives 0.
 */
#include "viewer/panes/voies_mosaique.h"

#include <array>

std::atomic<int32_t> NombreVoiesMosaique{16};

int32_t NombreVoiesCodeMosaique(int32_t code)
{
    static constexpr std::array<int32_t, 18> voies{16, 9, 4, 7, 6, 1, 13, 8, 2, 3, 8, 1, 2, 5, 2, 12, 12, 6};
    return code >= 0 && code < static_cast<int32_t>(voies.size()) ? voies[code] : 0;
}
