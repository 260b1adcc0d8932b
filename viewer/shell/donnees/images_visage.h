#pragma once
// Picture functions of the face window and of the playback photo: JPEG pictures held in memory
// to and from the suite's in-memory bitmaps (the 54-byte header of EcritEnteteBmp, then
// bottom-up BGR rows, unpadded), and a JPEG cropped to a rectangle in place. No widgets.
#include <cstdint>

// Size of the work buffers of RecadreJpeg: a header and 2,560 x 2,048 pixels.
inline constexpr int32_t TailleTamponImage = 0xF00036;
// Quality of BmpVersJpeg.
inline constexpr int QualiteBmpVersJpeg = 60;

// Decodes `jpeg` with the fastest decoding into a bitmap in `bmp` (header included), scaled down
// by 2, 4 or 8 when `echelle` says so (any other value: full size). 0 with the bitmap's byte
// size, height and width; -1 when the JPEG cannot be decoded or the bitmap would be larger than
// `capacite` (nothing is written then).
int JpegVersBmp(const uint8_t* jpeg, int32_t tailleJpeg, uint8_t* bmp, int32_t* tailleBmp, int32_t capacite,
                int32_t* hauteur, int32_t* largeur, int echelle);

// Encodes the bitmap `bmp` at quality 60. `*tailleJpeg` = the JPEG's byte size; the JPEG is copied
// into `jpeg` only when it fits `capacite`. 0, or -1 when the bitmap cannot be read or encoded.
// `hauteur` and `largeur` must be those of the bitmap's header.
int BmpVersJpeg(const uint8_t* bmp, int32_t tailleBmp, uint8_t* jpeg, int32_t* tailleJpeg, int32_t capacite,
                int32_t hauteur, int32_t largeur);

// Crops the JPEG `jpeg` (tailleJpeg bytes) to the h x w rectangle whose top left is (x, y),
// moved inside the picture when it overlaps an edge, and re-encodes it in place. The picture
// stays as it was when it is smaller than the rectangle, and also when the re-encoded crop would
// not fit the input's bytes; `*tailleFinale` is then the input size. 0; -1 when the work memory
// cannot be had; -2 when the JPEG cannot be decoded.
int RecadreJpeg(uint8_t* jpeg, int32_t tailleJpeg, int32_t x, int32_t y, int32_t* tailleFinale, int32_t h, int32_t w);
