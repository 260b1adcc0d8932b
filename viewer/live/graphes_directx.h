#pragma once
// The video panels' decode graphs. The panels are not built yet: no graph is built, so there
// is none to stop.
#include <atomic>
#include <cstdint>

// In DirectX mode sets `directXH264Seul`, then builds the graphs of the 16 panels (none yet).
void CreeGraphesDirectX(std::atomic<uint8_t>& directXH264Seul);
// Stops every graph that was built.
void ArreteGraphesDirectX();
