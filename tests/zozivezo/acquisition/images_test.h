#pragma once
// Small pictures and stream chunks for the hand-off tests.
#include <cstdint>
#include <string>
#include <vector>

#include "libs/codec/photo_jpeg.h"

namespace zr8::test {

using Octets = std::vector<uint8_t>;

// A JPEG picture whose left half is red and right half blue.
inline Octets JpegDemiRougeDemiBleu(int largeur, int hauteur)
{
    ImageRvb image{largeur, hauteur, std::vector<uint8_t>(static_cast<std::size_t>(largeur) * hauteur * 3)};
    for (int y = 0; y < hauteur; ++y) {
        for (int x = 0; x < largeur; ++x) {
            uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * largeur + x) * 3];
            p[0] = x < largeur / 2 ? 255 : 0;
            p[2] = x < largeur / 2 ? 0 : 255;
        }
    }
    return *EncodeJpeg(image);
}

inline Octets Concatene(std::initializer_list<Octets> parties)
{
    Octets tout;
    for (const Octets& p : parties)
        tout.insert(tout.end(), p.begin(), p.end());
    return tout;
}

inline Octets Remplissage(std::size_t n, uint8_t octet = 0x55) { return Octets(n, octet); }

} // namespace zr8::test
