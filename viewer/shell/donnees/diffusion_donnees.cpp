/*
 * Keeps the bus in an atomic pointer, read once per post, so the null check and the call see the
 * same bus.
 */
#include "viewer/shell/donnees/diffusion_donnees.h"

#include <atomic>

#include "platform/bus/bus.h"
#include "viewer/base/etat_visualisateur.h"

namespace {
std::atomic<zr8::bus::Bus*> BusDonnees{nullptr};
}

void FixeBusDonnees(zr8::bus::Bus* bus)
{
    BusDonnees = bus;
}

void DiffuseDonnees(MessageZr8 message, uint32_t wParam, uint32_t lParam)
{
    if (zr8::bus::Bus* bus = BusDonnees.load())
        bus->post(Visu().Messages[message], wParam, lParam);
}
