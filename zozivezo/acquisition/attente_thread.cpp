/*
 * Lets acquisition threads wait without missing a stop request, and lets an owner wait for a
 * thread to end.
 */
#include "zozivezo/acquisition/attente_thread.h"

#include <algorithm>
#include <string>

#include "platform/clock.h"
#include "libs/store/etat_programme.h"
#include "libs/store/journal_programme.h"
#include "libs/store/verrous.h"

namespace {
constexpr int64_t TrancheSommeilMs = 20;
constexpr int64_t DelaiArretThreadMs = 5000;
} // namespace

bool DortSaufArret(const zr8::WorkerThread& thread, int64_t ms)
{
    // The stop byte is tested before each slice, so a stop is noticed within about 20 ms; 50 ms is
    // slept as 20, 20 and 10.
    for (int64_t reste = ms; reste > 0 && !thread.Terminated(); reste -= TrancheSommeilMs)
        zr8::clock().sleepMs(std::min(reste, TrancheSommeilMs));
    return !thread.Terminated();
}

bool FinApplicationDemandee()
{
    const bool tenu = EntreSectionCritiqueDonnees() == 0;
    const bool fin = Etat().FlagFinApplication.load() != 0;
    // The flag is read even when the lock was not obtained, but only a lock that was entered may
    // be left.
    if (tenu)
        QuitteSectionCritiqueDonnees();
    return fin;
}

void ArreteEtAttend(zr8::WorkerThread& thread, const char* nom)
{
    thread.Terminate();
    while (!thread.WaitFor(DelaiArretThreadMs))
        EcritTrace(std::string("Arret du thread ") + nom + " : attente prolongee");
}
