#pragma once
// The panes of each mosaic code, and the number of panes of the mosaic on screen: set on the main
// thread (the mosaic choice; the camera database clears it when it rebuilds) and read by the pane
// threads (the transport asks for the recorded-quality stream when it is 1).
#include <atomic>
#include <cstdint>

// Panes shown by mosaic code 0..17; 0 for any other code.
int32_t NombreVoiesCodeMosaique(int32_t code);

extern std::atomic<int32_t> NombreVoiesMosaique;
