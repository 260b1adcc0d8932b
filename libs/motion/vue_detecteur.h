#pragma once
// The detector's view of a picture: what it took as unchanged becomes black.
#include <cstdint>

#include "libs/motion/masque_bits.h"

namespace zr8::motion {

// Every pixel whose bit is clear in masque becomes exactly 0, 0, 0; a pixel whose bit is set
// keeps its value, except that a black one becomes 1, 1, 1, so that all-zero always means
// unchanged (the abandoned-object composite takes the live pixel exactly there).
// pixels: the picture's bits, 3 bytes a pixel in the mask's row order, no row padding.
void AppliqueVue(uint8_t* pixels, const MasqueBits& masque);

} // namespace zr8::motion
