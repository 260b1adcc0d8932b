#pragma once
// The JPEG functions of the picture services: snapshot reduction by scaled decoding and
// 90-degree rotation (libjpeg-turbo).
#include <cstdint>
#include <filesystem>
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

// Decodes a JPEG picture, scaled down by diviseur (1, 2, 4 or 8); nullopt on failure.
std::optional<ImageRvb> DecodeJpeg(const uint8_t* jpeg, std::size_t longueur, int diviseur = 1);
// Encodes a picture as JPEG; nullopt on failure.
std::optional<std::vector<uint8_t>> EncodeJpeg(const ImageRvb& image, int qualite = QualiteJpeg);

// Replaces the JPEG file by itself decoded at 1/facteur (2, 4 or 8) and encoded again.
// The new picture goes to a temporary file of the same folder, renamed over the file.
// 0, or -1 with the file left as it was.
int ReduitPhoto(const std::filesystem::path& fichier, int facteur);

// Rotates a JPEG picture by 90 degrees into sortie (at most capacite bytes). 0 or -1.
int TournePhoto(bool sensHoraire, const unsigned char* jpeg, int longueur,
                unsigned char* sortie, int* longueurSortie, int capacite);
