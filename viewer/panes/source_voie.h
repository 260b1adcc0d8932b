#pragma once
// The camera a pane shows, as one number: a signature of the fields that name its stream (camera
// keys, name, recorder address and port, codec, plan) and of the mode (live or playback). Each step of the live path keeps the
// source of what it holds: the transport its connection, the decode thread its work buffer, the
// hand-off and the overlay their pictures. Bytes or pictures of another source than the pane's
// own now are dropped, so a pane whose camera changed never shows the old camera's picture under
// its new title.
#include <cstdint>

struct FicheVoie;

// Never 0. The caller holds the pane's lock (or the pane is idle).
uint64_t SourceVoie(const FicheVoie& v);

// A picture of camera `source`, taken for pane record `voie` 0..15, may be shown on display slot
// `emplacement`: the pane still shows that camera on that slot. A picture of no camera (source
// 0) always may. False when the pane's lock cannot be had. Any thread; takes the pane's lock.
bool ImageDeLaVoie(int voie, int emplacement, uint64_t source);
// The same for a picture on display slot `emplacement` whose pane is not known: some pane record
// 0..15 shows camera `source` on that slot.
bool ImageDeLEmplacement(int emplacement, uint64_t source);
