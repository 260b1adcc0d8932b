#pragma once
// Repair of the JPEG headers of the pictures read from the Axis library: the picture size
// written into the start of frame, and the two quantisation tables of quality 70 written
// over the two tables of the first DQT marker (two 67-byte segments in a row).
#include <cstdint>

#include "libs/camera/protocoles/rtp/tables_jpeg.h"

// Tables K.1 and K.2 of ITU-T T.81 scaled as for quality 70 by the IJG rule, in zig-zag order.
const TableQuantification& TableLuminance70();
const TableQuantification& TableChrominance70();

// Repairs every picture that starts (FF D8) in d[0, n): the first FF C0 after it gets the height
// and width (16 bits big-endian at +5 and +7) unless it starts less than 10 bytes before the end,
// the first FF DB the two tables (at +5 and +74, table numbers 0 and 1 at +4 and +73) unless it
// starts less than 138 bytes before the end.
void CorrigeEntetesJpeg(uint8_t* d, int32_t n, int32_t hauteur, int32_t largeur);
