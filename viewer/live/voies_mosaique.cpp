/*
 * Defines the shared pane count of the mosaic, initially 16.
 */
#include "viewer/live/voies_mosaique.h"

std::atomic<int32_t> NombreVoiesMosaique{16};
