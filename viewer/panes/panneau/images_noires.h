#pragma once
// The blank pictures a video panel pushes to clear itself, one of each codec: a black H.264
// sequence (parameter sets and a key picture, then three P pictures, behind 3- and 4-byte start
// codes), a black MPEG-4 picture with its sequence headers, a black JPEG.
#include <array>
#include <cstdint>

extern const std::array<uint8_t, 999> BlackH264;
extern const std::array<uint8_t, 935> BlackMPG4;
extern const std::array<uint8_t, 671> BlackMJPG;
