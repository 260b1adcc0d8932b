/*
 * Hands out connection slots by index: the search and the marking happen under one hold of the
 * data lock, so two threads cannot take the same slot.
 */
#include "zozivezo/acquisition/slots_cgi.h"

#include <array>
#include <atomic>
#include <cstdint>

#include "zozivezo/acquisition/verrou_donnees.h"

namespace {

std::array<std::atomic<uint8_t>, NombreSlotsCgi> SlotsCgi{};

} // namespace

int PrendSlotCGI()
{
    VerrouDonnees verrou;
    for (int i = 0; i < NombreSlotsCgi; ++i) {
        if (SlotsCgi[i] == 0) {
            SlotsCgi[i] = 1;
            return i;
        }
    }
    return -1;
}

void LibereSlotCGI(int slot)
{
    if (slot < 0 || slot >= NombreSlotsCgi)
        return;
    VerrouDonnees verrou;
    SlotsCgi[slot] = 0;
}
