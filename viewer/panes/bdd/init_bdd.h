#pragma once
// The camera database of the viewer, rebuilt at each switch between live and playback from the
// viewer's state: its folders, the live byte, the multi-site mode and site list, the logged-on
// user's rights. The main window fills its tree from the branches (arbre_cameras.h).
#include <cstdint>

#include "viewer/panes/bdd/contexte_bdd.h"

struct EtatBdd {
    ResultatBdd Resultat; // of the last build: the tree branches and what the build found
    // Multi-zone client: nothing in the viewer turns it on; the zone list and rights it reads.
    uint8_t ModeMultiZones = 0;
    std::vector<CameraZone> ListeZones;
    DroitsZones Zones;
    TriZones Tri = TriZones::ParServeur;
    // The recorder options that a multi-site screen camera copies from its recorder.
    uint8_t JournalPtz = 0;
    uint8_t MasqueSurchargeCpu = 0;
};

EtatBdd& Bdd();

// What the camera database is built from, taken from the viewer's state now.
ContexteBdd ContexteViewer();
// Rebuilds the camera, screen and plan tables and the tree branches of Bdd().
void InitBdd();
