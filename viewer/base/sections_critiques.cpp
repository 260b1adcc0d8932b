/*
 * Creates, takes and releases the viewer's locks. The pane, main, DirectX and talk-back locks are
 * TimedLock objects held in one static structure, filled by CreeSemaphores and emptied by
 * FermeSemaphores; the journal lock is a file lock kept per thread and needs neither call. The
 * pane locks also count their depth, to tell an observer of the first enter and the last leave.
 */
#include "viewer/base/sections_critiques.h"

#include <array>
#include <atomic>
#include <fstream>
#include <memory>
#include <string>

#include "platform/folders.h"
#include "platform/timed_lock.h"
#include "viewer/base/trace_visu.h"
#include "libs/store/historique.h"
#include "libs/store/verrou_fichier.h"

namespace {

// A null pointer means that the lock is not created yet or already closed, and its enter then
// answers -1.
struct Semaphores {
    DelaisVerrous delais;
    std::array<std::unique_ptr<zr8::TimedLock>, NombreVerrousUnitaires> unitaires;
    std::unique_ptr<zr8::TimedLock> principal, dx, parler;
};

Semaphores semaphores;

// The observer of the pane locks, and how deep each lock's holder holds it (holder only).
std::atomic<SuiviVerrouUnitaire> suiviUnitaires{nullptr};
// Plain integers are enough, because a count changes only while its lock is held.
std::array<int, NombreVerrousUnitaires> profondeursUnitaires{};

// The journal lock of the calling thread: one flock, taken again by the same thread without
// waiting on itself.
struct VerrouJournalFil {
    std::unique_ptr<VerrouFichier> verrou;
    int profondeur = 0;
};
// One per thread: the depth reached by one thread cannot let another pass without a file lock of
// its own.
thread_local VerrouJournalFil verrouJournal;

// Waits until the lock is held, tracing every wait that runs out.
int EntreAvecPatience(zr8::TimedLock* verrou, int64_t delaiMs, const char* trace, int numeroTrace)
{
    // A lock that does not exist is the one case answered with -1; otherwise the call returns once
    // the lock is held.
    if (!verrou)
        return -1;
    verrou->lockPatiently(delaiMs, [&](const std::string&) { EcritLog(trace, numeroTrace); });
    return 0;
}

void Quitte(zr8::TimedLock* verrou)
{
    if (verrou)
        verrou->unlock();
}

void CreeFichierSemaphore()
{
    // Append mode creates the file when absent and leaves an existing one as it is. Without a
    // runtime folder the step is skipped and the locks are still created.
    if (auto dossier = zr8::runtimeFolder())
        std::ofstream(*dossier / "SEM_QUELVOZR8", std::ios::app);
}

} // namespace

void CreeSemaphores(const DelaisVerrous& delais)
{
    // The waits are later read without a lock, so they must be set before other threads start.
    semaphores.delais = delais;
    for (int i = 0; i < NombreVerrousUnitaires; ++i)
        semaphores.unitaires[static_cast<std::size_t>(i)] =
            std::make_unique<zr8::TimedLock>("SectionCritiqueUnitaire " + std::to_string(i));
    CreeFichierSemaphore();
    semaphores.principal = std::make_unique<zr8::TimedLock>("SectionCritique");
    semaphores.dx = std::make_unique<zr8::TimedLock>("SectionCritique DX");
    semaphores.parler = std::make_unique<zr8::TimedLock>("SectionCritiqueParler");
}

void FermeSemaphores()
{
    semaphores.principal.reset();
    semaphores.dx.reset();
    semaphores.parler.reset();
    for (auto& verrou : semaphores.unitaires)
        verrou.reset();
}

void SuitVerrousUnitaires(SuiviVerrouUnitaire suivi)
{
    suiviUnitaires = suivi;
}

int EntreSectionCritiqueUnitaire(int index)
{
    if (index < 0 || index >= NombreVerrousUnitaires)
        return -1;
    const auto i = static_cast<std::size_t>(index);
    if (EntreAvecPatience(semaphores.unitaires[i].get(), semaphores.delais.Unitaire, "Timeout SectionCritiqueUnitaire",
                          index) != 0)
        return -1;
    // Counted after the lock is obtained, so the observer runs under it. Two nested enters and
    // their two leaves call it twice: true at depth 1 going in, false at depth 0 coming out.
    if (++profondeursUnitaires[i] == 1)
        if (const SuiviVerrouUnitaire suivi = suiviUnitaires.load())
            suivi(index, true);
    return 0;
}

void QuitteSectionCritiqueUnitaire(int index)
{
    if (index < 0 || index >= NombreVerrousUnitaires)
        return;
    const auto i = static_cast<std::size_t>(index);
    zr8::TimedLock* verrou = semaphores.unitaires[i].get();
    // Checked before the count is touched: a leave from another thread would otherwise lower the
    // holder's depth.
    if (!verrou || !verrou->heldByCurrentThread())
        return;
    // The observer is called before the unlock, while the record is still guarded.
    if (--profondeursUnitaires[i] == 0)
        if (const SuiviVerrouUnitaire suivi = suiviUnitaires.load())
            suivi(index, false);
    verrou->unlock();
}

int EntreSectionCritique()
{
    return EntreAvecPatience(semaphores.principal.get(), semaphores.delais.Principal, "Timeout SectionCritique", 0);
}

void QuitteSectionCritique()
{
    Quitte(semaphores.principal.get());
}

int EntreSectionCritiqueDX()
{
    if (!semaphores.dx)
        return -1;
    // A single wait, unlike the other locks: a panel that stays busy costs the caller one picture,
    // not an endless wait.
    if (semaphores.dx->tryLockFor(semaphores.delais.DX))
        return 0;
    EcritLog("Timeout SectionCritique DX", 0);
    return -1;
}

void QuitteSectionCritiqueDX()
{
    Quitte(semaphores.dx.get());
}

int EntreSectionCritiqueParler()
{
    return EntreAvecPatience(semaphores.parler.get(), semaphores.delais.Parler, "Timeout SectionCritiqueParler", 0);
}

void QuitteSectionCritiqueParler()
{
    Quitte(semaphores.parler.get());
}

int EntreSectionCritiqueJournal()
{
    if (verrouJournal.profondeur == 0) {
        // Kept in a local until it is known to be held, so a failure leaves the depth at 0 and the
        // next enter tries again.
        auto verrou = std::make_unique<VerrouFichier>(DossierHistorique() / NomFichierHistorique);
        if (!verrou->tenu())
            return -1;
        verrouJournal.verrou = std::move(verrou);
    }
    ++verrouJournal.profondeur;
    return 0;
}

void QuitteSectionCritiqueJournal()
{
    if (verrouJournal.profondeur == 0)
        return;
    // Inner leaves only lower the depth; the file lock object is destroyed with the outermost one.
    if (--verrouJournal.profondeur == 0)
        verrouJournal.verrou.reset();
}
