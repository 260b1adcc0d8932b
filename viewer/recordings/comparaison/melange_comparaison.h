#pragma once
// The blend of the comparison's superposition: two BMP pictures of the suite (54-byte header,
// bottom-up BGR rows) into one of the other picture's size, each colour byte the mean of both.
// The own picture is first scaled to the other's size when they differ.
#include <cstddef>
#include <cstdint>
#include <vector>

// Empty when either picture has no pixels.
std::vector<uint8_t> MelangeBmp(const uint8_t* propre, std::size_t taillePropre, const std::vector<uint8_t>& autre);

// The crop (x, y from the top, largeur x hauteur) of a BMP picture of the suite as a picture of
// its own; empty when the crop lies outside the picture or is empty.
std::vector<uint8_t> RecadreBmp(const std::vector<uint8_t>& bmp, int32_t x, int32_t y, int32_t largeur, int32_t hauteur);
