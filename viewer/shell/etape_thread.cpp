/*
 * Keeps one process-wide step table, written through atomics without a lock.
 */
#include "viewer/shell/etape_thread.h"

EtapesThreads EtapeThread;

void EcritEtape(RangEtapes& rang, int voie, int32_t etape)
{
    if (voie >= 0 && voie < NombreEtapesParRang)
        rang[static_cast<std::size_t>(voie)].store(etape);
}
