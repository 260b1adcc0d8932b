#include "viewer/live/decode/transports_voies.h"

#include <array>
#include <atomic>

#include "viewer/live/decode/th_transport_client.h"
#include "viewer/panes/table_voies.h"

namespace {

std::array<std::atomic<TH_TransportClient*>, NombreVoies> transports{};

} // namespace

void PublieTransportVoie(int voie, TH_TransportClient* transport)
{
    if (voie < 0 || voie >= NombreVoies)
        return;
    // Withdrawn from the wakes first, so that no wake reaches a transport its owner deletes.
    PublieReveilTransport(voie, transport);
    transports[voie] = transport;
}

TH_TransportClient* TransportVoie(int voie)
{
    return voie >= 0 && voie < NombreVoies ? transports[voie].load() : nullptr;
}
