#pragma once
// The two process locks of the settings program. Each wait returns 0 when the caller holds
// the lock, -1 when the lock does not exist; callers release only after a 0.
// A wait that runs out is traced and goes on: guarded work never runs beside the holder.

constexpr int DelaiSectionCritiqueMs = 1000;
constexpr int DelaiSectionCritiqueDonneesMs = 60000;

// Creates both locks (the program entry, once).
void CreeSemaphores();

// The settings program's main lock; in a namespace, as the viewer's main lock has the same name
// and the test programs link both.
namespace reglages {
int EntreSectionCritique();
void QuitteSectionCritique();
} // namespace reglages

int EntreSectionCritiqueDonnees();
void QuitteSectionCritiqueDonnees();
