#pragma once
// The hand-off of a playback picture to the main thread, which alone touches the pane's picture
// control: the channel leaves its newest picture for the display slot and returns at once; one
// queued call per slot paints whatever is newest when the main thread runs it, so a busy main
// thread skips pictures instead of piling them up.
#include "viewer/panes/image_voie.h"

// Any thread: the picture of pane record `voie` for display slot `emplacement`. Dropped without a
// Qt application or for a slot outside 0..15; not painted when, by the time the main thread runs,
// the pane shows another camera than the picture's (its origin's source) or on another slot.
void RemetImageEmplacement(int voie, int emplacement, ImageVoie image);

// Pictures painted through the hand-off since the start (main thread; read by tests).
int PeinturesRemises();
