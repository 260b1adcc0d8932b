#pragma once
// A standard 24-bit BMP file for other readers: bottom-up BGR rows padded to 4 bytes, and a
// header whose sizes are those of the file (unlike the suite's unpadded in-memory pictures).
#include <cstdint>
#include <vector>

#include "libs/codec/photo_jpeg.h"

// The file bytes of a picture decoded top to bottom in RGB.
std::vector<uint8_t> FichierBmp24(const ImageRvb& image);
