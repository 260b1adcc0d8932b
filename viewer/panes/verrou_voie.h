#pragma once
// A change of one pane record under its pane lock.
#include "viewer/panes/table_voies.h"
#include "viewer/base/sections_critiques.h"

// Runs `change` on pane record `voie` under its lock; nothing when the lock is missing.
template <class Change> void SousVerrouVoie(int voie, Change change)
{
    if (EntreSectionCritiqueUnitaire(voie) != 0)
        return;
    change(TableVoies[voie]);
    QuitteSectionCritiqueUnitaire(voie);
}
