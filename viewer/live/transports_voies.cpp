#include "viewer/live/transports_voies.h"

#include <array>
#include <atomic>

#include "viewer/live/table_voies.h"

namespace {

std::array<std::atomic<TH_TransportClient*>, NombreVoies> transports{};

bool DansTable(int voie)
{
    return voie >= 0 && voie < NombreVoies;
}

} // namespace

void PublieTransportVoie(int voie, TH_TransportClient* transport)
{
    if (DansTable(voie))
        transports[voie] = transport;
}

TH_TransportClient* TransportVoie(int voie)
{
    return DansTable(voie) ? transports[voie].load() : nullptr;
}
