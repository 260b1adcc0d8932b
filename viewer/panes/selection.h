#pragma once
// What the operator has picked, beside the tables; -1 when nothing is. Main thread only. The
// selected pane lives with the playback position.
#include <cstdint>

extern int32_t CameraSelectionnee; // camera table index picked in the tree
extern int32_t PlanSelectionne;    // plan table index picked in the tree
extern int32_t IconeSelectionnee;  // camera icon of the displayed plan whose drag has started
extern int32_t PlanAffiche;        // plan table index of the plan whose controls are on screen
