#pragma once
// A picture-sized mask of one bit a pixel: 64 pixels a word, pixel x of a row at bit x % 64 of
// word x / 64; rows in the picture's memory order. Bits past the row's width stay 0.
#include <cstdint>
#include <vector>

namespace zr8::motion {

class MasqueBits {
public:
    void Dimensionne(int hauteur, int largeur);
    int hauteur() const { return hauteur_; }
    int largeur() const { return largeur_; }
    int mots() const { return mots_; }
    // The bits of the last word of a row that are pixels of the row.
    uint64_t dernierMot() const { return dernierMot_; }
    uint64_t* ligne(int r) { return bits_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(mots_); }
    const uint64_t* ligne(int r) const
    {
        return bits_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(mots_);
    }
    void Efface();

private:
    int hauteur_ = 0;
    int largeur_ = 0;
    int mots_ = 0;
    uint64_t dernierMot_ = 0;
    std::vector<uint64_t> bits_;
};

// The changed pixels: each pixel's grey level is compared with the one kept in gris (a byte a
// pixel, same order), which then takes the new level. A pixel changed when the two differ by
// more than seuilGris. pixels: the picture's bits, 3 bytes a pixel, no row padding.
// octetsLigne: work space of 64 bytes a word of a mask row, twice.
void CalculeChangements(const uint8_t* pixels, int seuilGris, uint8_t* gris, uint8_t* octetsLigne,
                        MasqueBits& masque);

// 3 x 3 opening (erosion, then dilation): drops changed areas thinner than 3 pixels, such as
// sensor noise. Outside the picture counts as changed for the erosion and as unchanged for
// the dilation, as image libraries do by default (a strip 2 pixels wide along the border
// stays). travail: a mask of the same size, used as work space.
void Ouvre(MasqueBits& masque, MasqueBits& travail);

} // namespace zr8::motion
