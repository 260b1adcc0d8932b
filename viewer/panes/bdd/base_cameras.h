#pragma once
// The viewer's camera database: the camera, screen and plan tables and the three branches of the
// camera tree, rebuilt from the parameter files at each switch between live and playback. The
// files are read once per build and never written. Main thread only.
#include "viewer/panes/bdd/contexte_bdd.h"

// Rebuilds TableCameras, TableEcrans (live mode) and TablePlans for `contexte`; the tree
// branches and what the build found go to `resultat`.
void ConstruitBdd(const ContexteBdd& contexte, ResultatBdd& resultat);
