/*
 * Raises the caller's flag unconditionally; stopping has nothing to do.
 */
#include "viewer/live/graphes_directx.h"

void CreeGraphesDirectX(std::atomic<uint8_t>& directXH264Seul)
{
    directXH264Seul = 1;
}

void ArreteGraphesDirectX() {}
