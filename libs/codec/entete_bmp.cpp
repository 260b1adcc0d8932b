/*
 * Writes the BMP header byte by byte in little-endian order, so that it depends neither on the
 * host's byte order nor on structure padding.
 */
#include "libs/codec/entete_bmp.h"

#include <cstring>

namespace {

void Ecrit16(uint8_t* p, uint32_t valeur)
{
    p[0] = static_cast<uint8_t>(valeur);
    p[1] = static_cast<uint8_t>(valeur >> 8);
}

void Ecrit32(uint8_t* p, uint32_t valeur)
{
    Ecrit16(p, valeur);
    Ecrit16(p + 2, valeur >> 16);
}

} // namespace

void EcritEnteteBmp(uint8_t* entete, int32_t hauteur, int32_t largeur)
{
    const uint32_t h = static_cast<uint32_t>(hauteur) & 0xFFFFu;
    const uint32_t l = static_cast<uint32_t>(largeur) & 0xFFFFu;
    // Fields not written below stay zero, among them the compression field, where zero means
    // uncompressed pixels.
    std::memset(entete, 0, TailleEnteteBmp);
    entete[0] = 'B';
    entete[1] = 'M';
    Ecrit32(entete + 2, TailleEnteteBmp);
    Ecrit32(entete + 10, TailleEnteteBmp);
    Ecrit32(entete + 14, 40);
    Ecrit32(entete + 18, l);
    Ecrit32(entete + 22, h);
    Ecrit16(entete + 26, 1);
    Ecrit16(entete + 28, 24);
    Ecrit32(entete + 34, h * l * 3);
    // Pixels per metre, about 72 per inch.
    Ecrit32(entete + 38, 2835);
    Ecrit32(entete + 42, 2835);
}
