#pragma once
// A whole BMP file image turned into a JPEG of quality 50, for the saved photos.
#include <cstdint>

inline constexpr int QualitePhotoBmp = 50;

// Reads the BMP (24 or 32 bits a pixel, uncompressed, bottom-up or top-down rows padded to four
// bytes) within its `longueur` bytes and encodes it. Returns -1 with taille = 0 when the picture
// cannot be read or encoded; otherwise 0 with taille = the JPEG's size, the JPEG copied into
// sortie only when it fits in capacite bytes.
int ConvertitBMPEnJPEG(const uint8_t* bmp, int32_t longueur, uint8_t* sortie, int32_t& taille, int32_t capacite);
