#pragma once
// Decodes an Annex B H.264 stream with libavcodec, for comparing what two clients received.
#include <cstdint>
#include <vector>

namespace zr8::test {

struct ImagesDecodees {
    int largeur = 0;
    int hauteur = 0;
    std::vector<uint64_t> empreintes; // one per decoded picture, from its luma plane
};

ImagesDecodees DecodeAnnexeB(const std::vector<uint8_t>& flux);

} // namespace zr8::test
