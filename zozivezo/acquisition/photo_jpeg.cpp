/*
 * Decodes, encodes, shrinks and rotates JPEG pictures through the TurboJPEG interface. Both
 * services take the same path: DecodeJpeg gives packed RGB pixels, EncodeJpeg makes a new JPEG of
 * them, and the result is delivered only once both have succeeded. ReduitPhoto lets the decoder do
 * the scaling, while TournePhoto moves the pixels between the two steps.
 */
#include "zozivezo/acquisition/photo_jpeg.h"

#include <turbojpeg.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/fichier_octets.h"
#include "zozivezo/store/fichier_atomique.h"

namespace {

// Destroys the handle on each way out of a function, early returns included.
struct LibereTj {
    void operator()(void* poignee) const { tjDestroy(poignee); }
};
using PoigneeTj = std::unique_ptr<void, LibereTj>;

// Source pixel (x, y) goes to (hauteur - 1 - y, x) clockwise, else to (y, largeur - 1 - x).
ImageRvb Tourne(const ImageRvb& source, bool sensHoraire)
{
    // Width and height swap while the pixel count stays the same. Clockwise, a 4 x 2 picture
    // becomes 2 x 4 and its top left pixel (0, 0) lands at (1, 0), the top right.
    ImageRvb sortie;
    sortie.largeur = source.hauteur;
    sortie.hauteur = source.largeur;
    sortie.pixels.resize(source.pixels.size());
    for (int y = 0; y < source.hauteur; ++y) {
        for (int x = 0; x < source.largeur; ++x) {
            const int nx = sensHoraire ? source.hauteur - 1 - y : y;
            const int ny = sensHoraire ? x : source.largeur - 1 - x;
            std::memcpy(&sortie.pixels[(static_cast<std::size_t>(ny) * sortie.largeur + nx) * 3],
                        &source.pixels[(static_cast<std::size_t>(y) * source.largeur + x) * 3], 3);
        }
    }
    return sortie;
}

} // namespace

std::optional<ImageRvb> DecodeJpeg(const uint8_t* jpeg, std::size_t longueur, int diviseur)
{
    // The upper bound keeps the length within a signed 32-bit value, so the cast to unsigned long
    // below loses nothing even where that type has 32 bits.
    if (!jpeg || longueur == 0 || longueur > 0x7fffffffu)
        return std::nullopt;
    PoigneeTj tj(tjInitDecompress());
    if (!tj)
        return std::nullopt;
    int largeur = 0, hauteur = 0, sousEchantillonnage = 0, couleurs = 0;
    auto* donnees = const_cast<unsigned char*>(jpeg);
    const auto taille = static_cast<unsigned long>(longueur);
    if (tjDecompressHeader3(tj.get(), donnees, taille, &largeur, &hauteur, &sousEchantillonnage, &couleurs) != 0)
        return std::nullopt;
    const tjscalingfactor echelle{1, diviseur};
    ImageRvb image;
    // TJSCALED rounds up, as the decoder does: a width of 1001 at 1/8 gives 126. The buffer must
    // be sized from these values, not from a plain division.
    image.largeur = TJSCALED(largeur, echelle);
    image.hauteur = TJSCALED(hauteur, echelle);
    if (image.largeur <= 0 || image.hauteur <= 0)
        return std::nullopt;
    image.pixels.resize(static_cast<std::size_t>(image.largeur) * image.hauteur * 3);
    // Pitch 0 means rows without padding, which the index arithmetic of Tourne relies on.
    if (tjDecompress2(tj.get(), donnees, taille, image.pixels.data(), image.largeur, 0, image.hauteur, TJPF_RGB,
                      TJFLAG_ACCURATEDCT) != 0)
        return std::nullopt;
    return image;
}

std::optional<std::vector<uint8_t>> EncodeJpeg(const ImageRvb& image, int qualite)
{
    PoigneeTj tj(tjInitCompress());
    if (!tj || image.largeur <= 0 || image.hauteur <= 0)
        return std::nullopt;
    // A null pointer with size 0 makes the library allocate the output itself, hence the tjFree
    // below on success and failure alike.
    unsigned char* jpeg = nullptr;
    unsigned long taille = 0;
    const int resultat = tjCompress2(tj.get(), image.pixels.data(), image.largeur, 0, image.hauteur, TJPF_RGB, &jpeg,
                                     &taille, TJSAMP_420, qualite, TJFLAG_ACCURATEDCT);
    std::optional<std::vector<uint8_t>> sortie;
    if (resultat == 0)
        sortie.emplace(jpeg, jpeg + taille);
    tjFree(jpeg);
    return sortie;
}

int ReduitPhoto(const std::filesystem::path& fichier, int facteur)
{
    // A factor of 1 is refused here although DecodeJpeg accepts it: it would only encode the
    // picture again.
    if (facteur != 2 && facteur != 4 && facteur != 8)
        return -1;
    const auto octets = zr8::readFileBytes(fichier);
    if (!octets)
        return -1;
    const auto image = DecodeJpeg(reinterpret_cast<const uint8_t*>(octets->data()), octets->size(), facteur);
    if (!image)
        return -1;
    const auto jpeg = EncodeJpeg(*image);
    if (!jpeg)
        return -1;
    return RemplaceFichier(fichier, std::string(jpeg->begin(), jpeg->end())) ? 0 : -1;
}

int TournePhoto(bool sensHoraire, const unsigned char* jpeg, int longueur,
                unsigned char* sortie, int* longueurSortie, int capacite)
{
    if (longueur <= 0 || !sortie || !longueurSortie)
        return -1;
    const auto image = DecodeJpeg(jpeg, static_cast<std::size_t>(longueur));
    if (!image)
        return -1;
    const auto tournee = EncodeJpeg(Tourne(*image, sensHoraire));
    // A negative capacity counts as 0, since the cast alone would turn it into a huge size. The
    // check precedes the copy, so a failure leaves both outputs untouched.
    if (!tournee || tournee->size() > static_cast<std::size_t>(capacite < 0 ? 0 : capacite))
        return -1;
    std::memcpy(sortie, tournee->data(), tournee->size());
    *longueurSortie = static_cast<int>(tournee->size());
    return 0;
}
