#pragma once
// The usual way to put a camera of the camera table into a pane record: the camera copy, the
// pane reset, the title bars and sound icons, and in live mode the pane's threads started on the
// new camera. Main thread; every write of the pane record under its lock, the wait outside.
#include <cstdint>

struct FicheCamera;

inline constexpr int64_t AttenteAffectationMs = 150;

// Camera table entry `camera` into pane record `voie` (0..16). With `selectionArbre` the tree's
// camera root is selected (not in multi-zone mode).
void AffecteCameraVoie(int voie, int camera, bool selectionArbre = true);
// The same for a camera entry held elsewhere (the camera icons of a plan).
void AffecteFicheCameraVoie(int voie, const FicheCamera& camera, bool selectionArbre = true);
