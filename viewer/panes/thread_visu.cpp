/*
 * Registers each viewer thread for its lifetime and gives them a common start, stop test and join.
 * The set changes under the same mutex that ReveilleTous holds while walking it, so a thread
 * cannot leave the set during the walk.
 */
#include "viewer/panes/thread_visu.h"

#include <mutex>
#include <set>

#include "platform/clock.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace {

std::mutex mutexVivants;
std::set<ThreadVisu*> vivants;

} // namespace

ThreadVisu::ThreadVisu()
{
    std::lock_guard<std::mutex> garde(mutexVivants);
    vivants.insert(this);
}

ThreadVisu::~ThreadVisu()
{
    std::lock_guard<std::mutex> garde(mutexVivants);
    vivants.erase(this);
}

void ThreadVisu::ReveilleTous()
{
    std::lock_guard<std::mutex> garde(mutexVivants);
    for (ThreadVisu* thread : vivants)
        thread->Wake();
}

void ThreadVisu::Demarre(bool createSuspended, const char* nom)
{
    SetName(nom);
    if (!createSuspended)
        Start();
}

bool ThreadVisu::ArretDemande() const
{
    if (Terminated())
        return true;
    // The flag is read even if the lock was not obtained; only a lock really taken is left.
    const bool tenu = EntreSectionCritique() == 0;
    const bool fin = FinApplication.load() != 0;
    if (tenu)
        QuitteSectionCritique();
    return fin;
}

void ThreadVisu::Arrete()
{
    Terminate();
    // Repeats the short wait with no overall limit, so a thread that never ends blocks its owner
    // here.
    while (!WaitFor(PeriodeMs)) {
    }
}

void ThreadVisu::Execute()
{
    while (!ArretDemande())
        zr8::clock().sleepMs(PeriodeMs);
}
