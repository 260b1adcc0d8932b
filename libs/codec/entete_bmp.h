#pragma once
// The 54-byte header of the suite's in-memory pictures: a bottom-up 24-bit BMP whose
// pixel (x, y) lies at 54 + (y x width + x) x 3, rows unpadded.
#include <cstdint>

// Size of the header; the pixel bits follow it.
constexpr int32_t TailleEnteteBmp = 54;

// Writes the header of a picture of that height and width into the first 54 bytes of
// entete. Only the low 16 bits of each dimension are written; the file-size field holds 54.
void EcritEnteteBmp(uint8_t* entete, int32_t hauteur, int32_t largeur);
