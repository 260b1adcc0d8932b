#pragma once
// The tables of the JPEG standard (ITU-T T.81 Annex K) that rebuilt picture headers need: the
// quantisation tables K.1 and K.2 scaled by a factor, and the Huffman tables K.3 to K.6.
#include <array>
#include <cstdint>
#include <vector>

using TableQuantification = std::array<uint8_t, 64>;

// Table K.1 (luminance) or K.2 (chrominance) with every value v turned into
// (v x facteur + 50) / 100, kept within 1 to 255, in zig-zag order.
TableQuantification TableQuantificationEchelonnee(bool chrominance, int facteur);

// The IJG scale factor of a quality 1 to 99: 5000 / q below 50, else 200 - 2 q.
int FacteurQualite(int qualite);

// The DHT segment (marker included) that holds the four standard Huffman tables.
const std::vector<uint8_t>& SegmentHuffmanStandard();
