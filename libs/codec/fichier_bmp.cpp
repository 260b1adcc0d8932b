/*
 * Builds a BMP file in memory by taking the in-memory pictures' header, correcting its sizes, and
 * copying the pixels with rows flipped and red and blue swapped.
 */
#include "libs/codec/fichier_bmp.h"

#include "libs/codec/entete_bmp.h"

namespace {

void Mot32FichierBmp(std::vector<uint8_t>& octets, std::size_t position, uint32_t valeur)
{
    for (int i = 0; i < 4; ++i)
        octets[position + i] = static_cast<uint8_t>(valeur >> (8 * i));
}

} // namespace

std::vector<uint8_t> FichierBmp24(const ImageRvb& image)
{
    // Rounds the row up to a multiple of 4: a width of 5 gives 15 bytes, padded to 16. The padding
    // stays zero from the vector's construction.
    const std::size_t largeurLigne = (static_cast<std::size_t>(image.largeur) * 3 + 3) & ~std::size_t{3};
    const std::size_t taillePixels = largeurLigne * static_cast<std::size_t>(image.hauteur);
    std::vector<uint8_t> octets(TailleEnteteBmp + taillePixels, 0);
    EcritEnteteBmp(octets.data(), image.hauteur, image.largeur);
    // Must come after EcritEnteteBmp, which clears the header and writes 54 as file size, 16-bit
    // dimensions and an unpadded pixel size.
    Mot32FichierBmp(octets, 2, static_cast<uint32_t>(octets.size()));
    Mot32FichierBmp(octets, 18, static_cast<uint32_t>(image.largeur));
    Mot32FichierBmp(octets, 22, static_cast<uint32_t>(image.hauteur));
    Mot32FichierBmp(octets, 34, static_cast<uint32_t>(taillePixels));
    for (int y = 0; y < image.hauteur; ++y) {
        const uint8_t* source = image.pixels.data() + static_cast<std::size_t>(y) * image.largeur * 3;
        uint8_t* ligne = octets.data() + TailleEnteteBmp + static_cast<std::size_t>(image.hauteur - 1 - y) * largeurLigne;
        for (int x = 0; x < image.largeur; ++x) {
            ligne[x * 3] = source[x * 3 + 2];
            ligne[x * 3 + 1] = source[x * 3 + 1];
            ligne[x * 3 + 2] = source[x * 3];
        }
    }
    return octets;
}
