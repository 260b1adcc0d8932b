#include "viewer/panes/reveils_voies.h"

#include <array>
#include <atomic>
#include <mutex>

#include "platform/thread.h"
#include "viewer/panes/changements_voies.h"
#include "viewer/panes/table_voies.h"

namespace {

using TableThreads = std::array<std::atomic<zr8::WorkerThread*>, NombreVoies>;

TableThreads transports{};
TableThreads decodes{};
TableThreads sons{};
std::atomic<zr8::WorkerThread*> parler{nullptr};

// Held by every wake and every withdrawal: once a thread is withdrawn no wake reaches it, and
// its owner may delete it.
std::mutex mutexReveils;

bool DansTable(int voie)
{
    return voie >= 0 && voie < NombreVoies;
}

void Publie(TableThreads& threads, int voie, zr8::WorkerThread* thread)
{
    if (!DansTable(voie))
        return;
    if (thread != nullptr)
        SuitChangementsVoies();
    std::lock_guard<std::mutex> garde(mutexReveils);
    threads[voie] = thread;
}

void Reveille(TableThreads& threads, int voie)
{
    if (!DansTable(voie))
        return;
    std::lock_guard<std::mutex> garde(mutexReveils);
    if (zr8::WorkerThread* thread = threads[voie].load())
        thread->Wake();
}

} // namespace

void PublieReveilTransport(int voie, zr8::WorkerThread* transport)
{
    Publie(transports, voie, transport);
}

void ReveilleTransports()
{
    std::lock_guard<std::mutex> garde(mutexReveils);
    for (auto& transport : transports)
        if (zr8::WorkerThread* t = transport.load())
            t->Wake();
}

void PublieDecodeVoie(int voie, zr8::WorkerThread* decode)
{
    Publie(decodes, voie, decode);
}

void ReveilleDecodeVoie(int voie)
{
    Reveille(decodes, voie);
}

void PublieSonVoie(int voie, zr8::WorkerThread* son)
{
    Publie(sons, voie, son);
}

void ReveilleSonVoie(int voie)
{
    Reveille(sons, voie);
}

void PublieAffichageVoie(int voie, zr8::WorkerThread* affichage)
{
    if (DansTable(voie))
        TableVoies[static_cast<std::size_t>(voie)].Remise.Lecteur(affichage);
}

void PublieParler(zr8::WorkerThread* thread)
{
    std::lock_guard<std::mutex> garde(mutexReveils);
    parler = thread;
}

void ReveilleParler()
{
    std::lock_guard<std::mutex> garde(mutexReveils);
    if (zr8::WorkerThread* thread = parler.load())
        thread->Wake();
}
