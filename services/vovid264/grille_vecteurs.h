#pragma once
// The activity grid of one decoded picture, from the motion vectors the decoder exports.
#include <array>
#include <cstdint>
#include <string>

extern "C" {
struct AVFrame;
}

// The picture's total, then 16 x 16 cells over the picture row by row from its top, each row
// from the left. A cell holds the summed lengths, in pixels, of the vectors whose block
// centre lies in it; the total is the sum of every vector's length. Rounded to integers.
struct GrilleVecteurs {
    uint64_t total = 0;
    std::array<uint64_t, 256> cellules{};
};

GrilleVecteurs GrilleDeImage(const AVFrame& image);

// The reply text: the 257 numbers, each followed by a TAB.
std::string TexteReponse(const GrilleVecteurs& grille);
