#include "libs/motion/masque_bits.h"

#include <algorithm>
#include <cstring>

namespace zr8::motion {

namespace {

// Integer grey level with the usual luma weights (sum 256).
inline int Gris(const uint8_t* bgr)
{
    return (bgr[0] * 29 + bgr[1] * 150 + bgr[2] * 77 + 128) >> 8;
}

// Eight bytes of 0 or 1 packed into 8 bits, byte i to bit i.
inline uint64_t Paquet8(const uint8_t* octets)
{
    uint64_t v;
    std::memcpy(&v, octets, 8);
    return (v * 0x0102040810204080ull) >> 56;
}

// Each bit becomes the AND (erosion) or OR (dilation) of itself and its two neighbours in
// the row. Beyond the row's ends: all ones for the erosion, zeros for the dilation.
template <bool Erosion>
void PasseHorizontale(const uint64_t* src, uint64_t* dst, int mots, uint64_t dernierMot)
{
    const uint64_t bord = Erosion ? ~0ull : 0ull;
    for (int k = 0; k < mots; ++k) {
        uint64_t m = src[k];
        const uint64_t suivant = k + 1 < mots ? src[k + 1] : bord;
        if (k + 1 == mots && Erosion)
            m |= ~dernierMot; // pixels past the width act as outside
        const uint64_t precedent = k > 0 ? src[k - 1] : bord;
        const uint64_t gauche = (m << 1) | (precedent >> 63);
        const uint64_t droite = (m >> 1) | (suivant << 63);
        const uint64_t r = Erosion ? (m & gauche & droite) : (m | gauche | droite);
        dst[k] = k + 1 == mots ? (r & dernierMot) : r;
    }
}

// Each row becomes the AND or OR of itself and the rows above and below it.
template <bool Erosion>
void PasseVerticale(const MasqueBits& src, MasqueBits& dst)
{
    static constexpr uint64_t Bord = Erosion ? ~0ull : 0ull;
    const int mots = src.mots();
    const int h = src.hauteur();
    for (int r = 0; r < h; ++r) {
        const uint64_t* dessous = r > 0 ? src.ligne(r - 1) : nullptr;
        const uint64_t* ici = src.ligne(r);
        const uint64_t* dessus = r + 1 < h ? src.ligne(r + 1) : nullptr;
        uint64_t* sortie = dst.ligne(r);
        for (int k = 0; k < mots; ++k) {
            const uint64_t a = dessous ? dessous[k] : Bord;
            const uint64_t c = dessus ? dessus[k] : Bord;
            sortie[k] = Erosion ? (a & ici[k] & c) : (a | ici[k] | c);
        }
    }
}

template <bool Erosion>
void Passe(MasqueBits& masque, MasqueBits& travail)
{
    for (int r = 0; r < masque.hauteur(); ++r)
        PasseHorizontale<Erosion>(masque.ligne(r), travail.ligne(r), masque.mots(), masque.dernierMot());
    PasseVerticale<Erosion>(travail, masque);
}

} // namespace

void MasqueBits::Dimensionne(int hauteur, int largeur)
{
    hauteur_ = hauteur;
    largeur_ = largeur;
    mots_ = (largeur + 63) / 64;
    const int reste = largeur % 64;
    dernierMot_ = reste == 0 ? ~0ull : ((1ull << reste) - 1);
    bits_.assign(static_cast<std::size_t>(hauteur) * static_cast<std::size_t>(mots_), 0);
}

void MasqueBits::Efface()
{
    std::fill(bits_.begin(), bits_.end(), 0);
}

// The grey levels of a row are made first, then compared, in two plain loops that the compiler
// vectorises; built also for AVX2, chosen when the processor has it (the detector's costliest
// step on a full-size picture).
__attribute__((target_clones("avx2", "default"))) void CalculeChangements(const uint8_t* pixels, int seuilGris,
                                                                             uint8_t* gris, uint8_t* octetsLigne,
                                                                             MasqueBits& masque)
{
    const int w = masque.largeur();
    const int mots = masque.mots();
    uint8_t* nouveaux = octetsLigne + static_cast<std::size_t>(mots) * 64;
    for (int r = 0; r < masque.hauteur(); ++r) {
        const uint8_t* bgr = pixels + static_cast<std::size_t>(r) * static_cast<std::size_t>(w) * 3;
        uint8_t* g = gris + static_cast<std::size_t>(r) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x)
            nouveaux[x] = static_cast<uint8_t>(Gris(bgr + 3 * x));
        for (int x = 0; x < w; ++x) {
            const uint8_t v = nouveaux[x], ancien = g[x];
            const int d = v > ancien ? v - ancien : ancien - v;
            octetsLigne[x] = static_cast<uint8_t>(d > seuilGris);
            g[x] = v;
        }
        std::memset(octetsLigne + w, 0, static_cast<std::size_t>(mots * 64 - w));
        uint64_t* sortie = masque.ligne(r);
        for (int k = 0; k < mots; ++k) {
            uint64_t mot = 0;
            for (int p = 0; p < 8; ++p)
                mot |= Paquet8(octetsLigne + k * 64 + p * 8) << (8 * p);
            sortie[k] = mot;
        }
    }
}

void Ouvre(MasqueBits& masque, MasqueBits& travail)
{
    Passe<true>(masque, travail);
    Passe<false>(masque, travail);
}

} // namespace zr8::motion
