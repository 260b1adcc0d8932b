#pragma once
// Wakes the threads of a pane when its record changes under the pane lock: a change of what the
// transport and sound loops react to (pane shown live or not, plan, camera, recorder, sound
// switches, queued recorder commands) wakes every live transport thread (any of them may send
// an I/O word) and the pane's sound thread. Each holder of a pane lock compares the record on
// its last leave with the record on its first enter, so no writer has to remember a wake. (A
// picture handed over wakes the pane's overlay through the picture hand-off itself.)

// Installs the observer of the pane locks (once; later calls do nothing).
void SuitChangementsVoies();
