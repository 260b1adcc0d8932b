#pragma once
// Reading a 24-bit BMP picture given as file bytes, as this suite writes them.
#include <cstdint>
#include <optional>

// An uncompressed 24-bit BMP: bottom-up BGR rows of largeur x 3 bytes, unpadded.
struct ImageBmp24 {
    int32_t largeur = 0;
    int32_t hauteur = 0;
    const uint8_t* pixels = nullptr; // inside the given bytes
};

// nullopt when the bytes are no such picture or are shorter than its pixels.
std::optional<ImageBmp24> LitBmp24(const uint8_t* octets, int32_t longueur);
