#pragma once
// The camera a pane shows, as one number: a signature of the fields that name its stream (camera
// keys, name, recorder address and port, codec, plan). Each step of the live path keeps the
// source of what it holds: the transport its connection, the decode thread its work buffer, the
// hand-off and the overlay their pictures. Bytes or pictures of another source than the pane's
// own now are dropped, so a pane whose camera changed never shows the old camera's picture under
// its new title.
#include <cstdint>

struct FicheVoie;

// Never 0. The caller holds the pane's lock (or the pane is idle).
uint64_t SourceVoie(const FicheVoie& v);
