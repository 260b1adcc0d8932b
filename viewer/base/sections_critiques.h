#pragma once
// The viewer's locks: 121 pane locks (pane record n of the pane table under lock n), the main
// lock (the stop byte, the playback position and the values the threads share), the DirectX
// lock (feeding a video panel), the talk-back lock (the capture buffers) and the journal lock,
// shared by every program that writes the event journal.
//
// Every enter answers 0 (go on) or -1 (failed); a caller leaves only after a 0. The pane, main
// and talk-back locks never let a caller go on unguarded: each time their wait runs out they
// trace it and wait again. The DirectX lock refuses after its wait: the caller skips its picture.
// A leave by a thread that does not hold the lock does nothing. Locks are recursive.
#include <cstdint>

inline constexpr int NombreVerrousUnitaires = 121;

// Waits of the locks, in milliseconds.
struct DelaisVerrous {
    int64_t Unitaire = 2500;
    int64_t Principal = 500;
    int64_t DX = 5000;
    int64_t Parler = 2500;
};

// Creates every lock before any thread starts, and the never-locked file "SEM_QUELVOZR8" in the
// runtime folder. Until then, and after FermeSemaphores, every enter answers -1.
void CreeSemaphores(const DelaisVerrous& delais = {});
// Closes them once no thread runs any more.
void FermeSemaphores();

// -1 at once for an index outside 0..120; a wait that runs out writes
// "Timeout SectionCritiqueUnitaire" to the trace numbered after the index.
int EntreSectionCritiqueUnitaire(int index);
void QuitteSectionCritiqueUnitaire(int index);

// Called by the holder of pane lock `index` right after its first enter (entree) and right
// before its last leave: what the holder changed in the locked record can be told apart there.
// One observer for the run; nullptr removes it.
using SuiviVerrouUnitaire = void (*)(int index, bool entree);
void SuitVerrousUnitaires(SuiviVerrouUnitaire suivi);

int EntreSectionCritique();
void QuitteSectionCritique();

// -1 after its wait, with "Timeout SectionCritique DX" in trace 0.
int EntreSectionCritiqueDX();
void QuitteSectionCritiqueDX();

int EntreSectionCritiqueParler();
void QuitteSectionCritiqueParler();

// The journal's file lock ("historique.txt.lock" beside the journal), shared with the settings
// program and every viewer. Never held around a call of the journal writer, which takes it
// itself. -1 when the lock file cannot be opened.
int EntreSectionCritiqueJournal();
void QuitteSectionCritiqueJournal();

// Holds pane lock `index` for a scope; leaves only when the enter answered 0.
class GardeSectionUnitaire {
public:
    explicit GardeSectionUnitaire(int index) : index_(index), tenu_(EntreSectionCritiqueUnitaire(index) == 0) {}
    ~GardeSectionUnitaire()
    {
        if (tenu_)
            QuitteSectionCritiqueUnitaire(index_);
    }
    GardeSectionUnitaire(const GardeSectionUnitaire&) = delete;
    GardeSectionUnitaire& operator=(const GardeSectionUnitaire&) = delete;

private:
    int index_;
    bool tenu_;
};

// Holds the main lock for a scope; leaves only when the enter answered 0.
class GardeSectionCritique {
public:
    GardeSectionCritique() : tenu_(EntreSectionCritique() == 0) {}
    ~GardeSectionCritique()
    {
        if (tenu_)
            QuitteSectionCritique();
    }
    GardeSectionCritique(const GardeSectionCritique&) = delete;
    GardeSectionCritique& operator=(const GardeSectionCritique&) = delete;

private:
    bool tenu_;
};
