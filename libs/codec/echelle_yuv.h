#pragma once
// A 4:2:0 picture scaled and converted to 32-bit pixels by libyuv: a box filter when it shrinks
// (the pane of a mosaic), then the colour conversion at the pane's size only. For a picture
// scaled to another size; swscale converts one kept at its size closer to ffmpeg's own colours.
#include <cstdint>
#include <vector>

struct PlansYuv420 {
    const uint8_t* plans[3] = {};
    int pas[3] = {};
    int largeur = 0;
    int hauteur = 0;
    bool plein = false; // full-range (JPEG) levels
};

// Writes largeur x hauteur pixels of 32 bits (B, G, R, 255 in memory; rows of `pas` bytes).
// `travail` keeps the scaled planes between calls. False when libyuv refuses the sizes.
bool ConvertitYuv420(const PlansYuv420& source, int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas,
                     std::vector<uint8_t>& travail);
