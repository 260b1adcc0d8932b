#pragma once
// The panes of each mosaic code and the pane count of the mosaic on screen.
#include <cstdint>

// Panes shown by mosaic code 0..17; 0 for any other code.
int32_t NombreVoiesCodeMosaique(int32_t code);

// Panes of the mosaic on screen; the camera database sets it to 0 when it rebuilds. Main thread.
extern int32_t NombreVoiesMosaique;
