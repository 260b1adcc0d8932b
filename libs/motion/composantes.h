#pragma once
// The 8-connected regions of a mask after the 3 x 3 opening, with their area, centre and box.
// The mask's rows are cut into runs of set bits; runs that touch across two rows are joined
// with a union-find over the runs (the smaller index is the root); one pass over the runs then
// sums each region. Every buffer is sized by Dimensionne, so labelling allocates nothing.
#include <cstdint>
#include <vector>

#include "libs/motion/masque_bits.h"

namespace zr8::motion {

// A region, with Y counted from the top of the picture (the mask's rows are bottom-up).
struct Composante {
    int64_t aire = 0;
    int64_t sommeX = 0;
    int64_t sommeY = 0;
    int32_t xMin = 0;
    int32_t xMax = 0;
    int32_t yMin = 0;
    int32_t yMax = 0;
};

class Composantes {
public:
    void Dimensionne(int hauteur, int largeur);
    // Labels the regions of an opened mask of the size given to Dimensionne; returns their
    // number. Regions are numbered in the order of their first run in the mask.
    int Etiquette(const MasqueBits& masque);
    const Composante& operator[](int i) const { return composantes_[static_cast<std::size_t>(i)]; }

private:
    struct Segment {
        int32_t debut;
        int32_t fin; // last pixel, included
    };

    void Decoupe(const MasqueBits& masque);
    void AjouteSegment(int32_t debut, int32_t fin);
    void Relie(int ligne);
    int32_t Racine(int32_t i);
    void Unit(int32_t a, int32_t b);
    int Somme(int hauteur);

    std::vector<Segment> segments_;
    std::vector<int32_t> parents_;
    std::vector<int32_t> debutsLignes_; // first segment of each row, then the end
    std::vector<Composante> composantes_;
    int32_t nbSegments_ = 0;
};

} // namespace zr8::motion
