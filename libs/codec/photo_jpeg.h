#pragma once
// The one JPEG helper of the suite (libjpeg-turbo): decoding, scaled by the DCT when asked,
// to RGB rows top to bottom or straight into a BMP picture's bottom-up BGR rows; encoding;
// the photo rotation of the picture services.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Quality of the re-encoded pictures.
constexpr int QualiteJpeg = 90;

// A decoded 24-bit picture, rows top to bottom, RGB.
struct ImageRvb {
    int largeur = 0;
    int hauteur = 0;
    std::vector<uint8_t> pixels;
};

// How a decode or an encode lays its pixels out and how fast it decodes.
struct FormatJpeg {
    int diviseur = 1;    // DCT scaling 1/1, 1/2, 1/4 or 1/8
    bool bmp = false;    // BGR rows bottom-up, unpadded (the BMP pictures), else RGB top-down
    bool rapide = false; // fastest DCT and upsampling
};

// Decodes a JPEG picture, scaled down by diviseur (1, 2, 4 or 8); nullopt on failure.
std::optional<ImageRvb> DecodeJpeg(const uint8_t* jpeg, std::size_t longueur, int diviseur = 1);

// Result of DecodeJpegDans.
enum class ResultatJpeg { Decode, Illisible, TropGrand };

// Decodes a JPEG picture into pixels (3 bytes a pixel) laid out as format says and sets its
// width and height. A picture larger than capacite bytes is not decoded (TropGrand).
ResultatJpeg DecodeJpegDans(const uint8_t* jpeg, std::size_t longueur, const FormatJpeg& format, uint8_t* pixels,
                            std::size_t capacite, int& largeur, int& hauteur);

// Encodes a picture as JPEG; nullopt on failure.
std::optional<std::vector<uint8_t>> EncodeJpeg(const ImageRvb& image, int qualite = QualiteJpeg);
// Encodes pixels laid out as format says (format.diviseur and format.rapide unused).
std::optional<std::vector<uint8_t>> EncodeJpegPixels(const uint8_t* pixels, int largeur, int hauteur,
                                                     const FormatJpeg& format, int qualite = QualiteJpeg);

// Rotates a JPEG picture by 90 degrees into sortie (at most capacite bytes). 0 or -1.
int TournePhoto(bool sensHoraire, const unsigned char* jpeg, int longueur,
                unsigned char* sortie, int* longueurSortie, int capacite);
