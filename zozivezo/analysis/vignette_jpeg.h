#pragma once
// A BMP picture re-encoded as a JPEG snapshot.
#include <cstdint>

constexpr int QualiteVignette = 50;

// Encodes the picture given as BMP file bytes (54-byte header, bottom-up 24-bit rows) as a
// JPEG of quality 50 at its own size. 0 with the JPEG in sortie; -1 when the bytes are no such
// picture, the encoding fails or the JPEG exceeds capacite (nothing copied). tailleSortie is
// the JPEG's size once encoded, 0 before.
int ReencodeVignetteJpeg(const uint8_t* bmp, int32_t longueur, uint8_t* sortie, int32_t* tailleSortie,
                         int32_t capacite);
