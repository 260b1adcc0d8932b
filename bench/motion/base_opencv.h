#pragma once
// The detector's steps done with OpenCV, the benchmark's baseline: grey conversion, absolute
// difference with the previous picture, threshold, 3 x 3 opening, 8-connected components with
// their statistics, then the ten largest of at least the smallest area.
#include <cstdint>
#include <memory>

namespace zr8::bench {

class BaseOpenCv {
public:
    BaseOpenCv(int hauteur, int largeur);
    ~BaseOpenCv();
    // pixels: the bits of a 24-bit picture (after its header). Returns the number of blobs kept.
    int Analyse(const uint8_t* pixels, int seuilGris, int64_t aireMin);

private:
    struct Etat;
    std::unique_ptr<Etat> etat_;
};

} // namespace zr8::bench
