/*
 * Holds the viewer threads' shared step and count tables and changes them entry by entry, ignoring
 * panes out of range.
 */
#include "viewer/base/etape_thread.h"

EtapesThreads EtapeThread;
CompteursThreads CompteurThread;

void EcritEtape(RangEtapes& rang, int voie, int32_t etape)
{
    if (voie >= 0 && voie < NombreEtapesParRang)
        rang[static_cast<std::size_t>(voie)].store(etape);
}

void Compte(RangEtapes& rang, int voie)
{
    if (voie >= 0 && voie < NombreEtapesParRang)
        rang[static_cast<std::size_t>(voie)].fetch_add(1, std::memory_order_relaxed);
}

void Efface(RangEtapes& rang)
{
    // Each entry is cleared on its own, so a reader may see a row partly reset.
    for (auto& valeur : rang)
        valeur.store(0);
}
