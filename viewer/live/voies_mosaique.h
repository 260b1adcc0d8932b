#pragma once
// The number of panes of the current mosaic, set by the mosaic choice on the main thread and read
// by the pane threads (the transport asks for the recorded-quality stream when it is 1).
#include <atomic>
#include <cstdint>

extern std::atomic<int32_t> NombreVoiesMosaique;
