#pragma once
// The camera database of the viewer: rebuilds the camera table, the plan table and the tree.

// For now it only writes its trace line; the caller sets ArbreEnConstruction around it.
void InitBdd();
