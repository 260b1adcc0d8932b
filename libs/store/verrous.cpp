/*
 * Holds the two named timed locks in the program state and wraps taking and releasing them. Both
 * pairs share one helper each, which look at the pointer first: before CreeSemaphores has run,
 * entering gives -1 and leaving does nothing.
 */
#include "libs/store/verrous.h"

#include "platform/cp1252.h"

#include "libs/store/etat_programme.h"
#include "libs/store/journal_programme.h"

namespace {

int entre(zr8::TimedLock* verrou, int delaiMs)
{
    if (!verrou)
        return -1;
    // The 0 returned below relies on this call coming back only once the lock is held.
    verrou->lockPatiently(delaiMs, [](const std::string& nom) {
        EcritJournal(zr8::ansi("Attente du verrou ") + nom + zr8::ansi(" dépassée, attente prolongée"));
    });
    return 0;
}

void quitte(zr8::TimedLock* verrou)
{
    // A refused release is only traced; the caller is not told.
    if (verrou && !verrou->unlock())
        EcritTrace(zr8::ansi("Libération refusée du verrou ") + verrou->name());
}

} // namespace

void CreeSemaphores()
{
    Etat().SemaphoreSectionCritique = std::make_unique<zr8::TimedLock>("SectionCritique");
    Etat().SemaphoreSectionCritiqueDonnees = std::make_unique<zr8::TimedLock>("SectionCritiqueDonnees");
}

int reglages::EntreSectionCritique()
{
    return entre(Etat().SemaphoreSectionCritique.get(), DelaiSectionCritiqueMs);
}

void reglages::QuitteSectionCritique() { quitte(Etat().SemaphoreSectionCritique.get()); }

int EntreSectionCritiqueDonnees()
{
    return entre(Etat().SemaphoreSectionCritiqueDonnees.get(), DelaiSectionCritiqueDonneesMs);
}

void QuitteSectionCritiqueDonnees() { quitte(Etat().SemaphoreSectionCritiqueDonnees.get()); }
