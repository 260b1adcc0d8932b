#pragma once
// The pictures of "Lire une plaque": a 24-bit bitmap (54-byte header, rows from the bottom up,
// 3 bytes a pixel, each row padded to a multiple of 4 bytes), its crop to the reading zone and
// its JPEG encoding for the plate engine.
#include <cstdint>
#include <vector>

// Bytes of one bitmap row of that width: 3 bytes a pixel, padded to a multiple of 4.
int64_t OctetsLigneBmp(int64_t largeur);

// Crops the bitmap in place to the zone of height h and width w whose top-left corner is (x, y)
// in pixels from the picture's top-left corner. The picture is H rows of W pixels; a zone that
// would reach past an edge is moved back inside, never shrunk. A zone larger than the picture
// leaves it whole (out length = longueur, result 0). Result -1, the bytes untouched, when the
// bytes cannot hold the header and H padded rows of W pixels, when a size is below 1, or when
// the work area (sized to the zone) cannot be had.
int RecadreImageBmp(uint8_t* bmp, int32_t longueur, int32_t H, int32_t W, int32_t* longueurSortie, int32_t x,
                    int32_t y, int32_t h, int32_t w);

// Quality of the pictures handed to the plate engine.
constexpr int QualiteJpegPlaque = 60;

// Encodes a 24-bit bitmap (bottom-up, or top-down with a negative height) as a JPEG of
// quality 60 into sortie. Out length = 0 first; -1 when the bitmap cannot be read or encoded,
// and when the JPEG is larger than capacite (nothing written then); 0 with the JPEG's length.
int CompresseBmpEnJpeg(const uint8_t* bmp, int32_t longueur, uint8_t* sortie, int32_t* longueurSortie,
                       int32_t capacite);

// A 24-bit bitmap of RGB pixels given top row first (octetsParLigne bytes a row).
std::vector<uint8_t> BmpDepuisRvb(const uint8_t* rvb, int largeur, int hauteur, int octetsParLigne);

// A size reduced by the index of a fraction list ("1", "3/4", "1/2", "1/3", "1/4", "1/5"):
// index 0 to 5; any other index (or none selected, -1) gives one fifth. Rounded toward zero.
int32_t TailleReduite(int32_t taille, int32_t index);
