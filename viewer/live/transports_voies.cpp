/*
 * Keeps one atomic pointer per pane for its transport, decode and sound threads, so that threads
 * can find or wake each other without a lock. The pointers are not owned: the publisher withdraws
 * its thread with nullptr.
 */
#include "viewer/live/transports_voies.h"

#include <array>
#include <atomic>

#include "platform/thread.h"
#include "viewer/live/table_voies.h"

namespace {

// Has its own type because TransportVoie hands the object out, while the other two tables serve
// only to wake.
std::array<std::atomic<TH_TransportClient*>, NombreVoies> transports{};
std::array<std::atomic<zr8::WorkerThread*>, NombreVoies> decodes{};
std::array<std::atomic<zr8::WorkerThread*>, NombreVoies> sons{};

// A pane out of range or without a published thread is passed over, so callers needn't check
// first.
void Reveille(std::array<std::atomic<zr8::WorkerThread*>, NombreVoies>& threads, int voie)
{
    if (voie < 0 || voie >= NombreVoies)
        return;
    if (zr8::WorkerThread* thread = threads[voie].load())
        thread->Wake();
}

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

void PublieDecodeVoie(int voie, zr8::WorkerThread* decode)
{
    if (DansTable(voie))
        decodes[voie] = decode;
}

void ReveilleDecodeVoie(int voie)
{
    Reveille(decodes, voie);
}

void PublieSonVoie(int voie, zr8::WorkerThread* son)
{
    if (DansTable(voie))
        sons[voie] = son;
}

void ReveilleSonVoie(int voie)
{
    Reveille(sons, voie);
}
