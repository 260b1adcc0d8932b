/*
 * Decodes, encodes and turns JPEG pictures through the TurboJPEG API. Both decoders first let
 * EnteteJpeg::Lit check the input, open a handle and work out the scaled size; they then size or
 * check the pixel buffer from it and decode with that same handle. EncodeJpeg hands over to
 * EncodeJpegPixels, and TournePhoto chains decoding, Tourne and encoding at full size. Handles
 * belong to one call, so no state is kept between calls.
 */
#include "libs/codec/photo_jpeg.h"

#include <turbojpeg.h>

#include <cstring>
#include <memory>

namespace {

// Lets unique_ptr close the handle on every return path; it is not called for a null handle.
struct LibereTj {
    void operator()(void* poignee) const { tjDestroy(poignee); }
};
using PoigneeTj = std::unique_ptr<void, LibereTj>;

// A JPEG header read by a fresh decompressor, with the size of the picture scaled by diviseur.
struct EnteteJpeg {
    PoigneeTj tj;
    int largeur = 0;
    int hauteur = 0;

    bool Lit(const uint8_t* jpeg, std::size_t longueur, int diviseur)
    {
        // The upper bound keeps the length intact in the casts to unsigned long, which has only 32
        // bits on Windows.
        if (!jpeg || longueur == 0 || longueur > 0x7fffffffu)
            return false;
        if (diviseur != 1 && diviseur != 2 && diviseur != 4 && diviseur != 8)
            return false;
        tj.reset(tjInitDecompress());
        int l = 0, h = 0, sousEchantillonnage = 0, couleurs = 0;
        if (!tj || tjDecompressHeader3(tj.get(), const_cast<uint8_t*>(jpeg), static_cast<unsigned long>(longueur),
                                       &l, &h, &sousEchantillonnage, &couleurs) != 0)
            return false;
        // TJSCALED rounds up: a width of 1001 with diviseur 8 gives (1001 + 7) / 8 = 126.
        const tjscalingfactor echelle{1, diviseur};
        largeur = TJSCALED(l, echelle);
        hauteur = TJSCALED(h, echelle);
        return largeur > 0 && hauteur > 0;
    }

    // Rows carry no padding, which agrees with the pitch of 0 given to TurboJPEG. The cast comes
    // first so that the product is not computed in int.
    std::size_t Taille() const { return static_cast<std::size_t>(largeur) * hauteur * 3; }
};

int FormatTj(const FormatJpeg& format) { return format.bmp ? TJPF_BGR : TJPF_RGB; }
int Drapeaux(const FormatJpeg& format) { return format.bmp ? TJFLAG_BOTTOMUP : 0; }

// Source pixel (x, y) goes to (hauteur - 1 - y, x) clockwise, else to (y, largeur - 1 - x).
ImageRvb Tourne(const ImageRvb& source, bool sensHoraire)
{
    ImageRvb sortie;
    sortie.largeur = source.hauteur;
    sortie.hauteur = source.largeur;
    sortie.pixels.resize(source.pixels.size());
    // In a 3 x 2 source turned clockwise, pixel (0, 0) goes to (1, 0) and pixel (2, 1) to (0, 2)
    // of the 2 x 3 result.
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
    EnteteJpeg entete;
    if (!entete.Lit(jpeg, longueur, diviseur))
        return std::nullopt;
    ImageRvb image;
    image.largeur = entete.largeur;
    image.hauteur = entete.hauteur;
    image.pixels.resize(entete.Taille());
    // Passing the already scaled size is what makes TurboJPEG choose the matching reduced DCT.
    if (tjDecompress2(entete.tj.get(), const_cast<uint8_t*>(jpeg), static_cast<unsigned long>(longueur),
                      image.pixels.data(), image.largeur, 0, image.hauteur, TJPF_RGB, TJFLAG_ACCURATEDCT) != 0)
        return std::nullopt;
    return image;
}

ResultatJpeg DecodeJpegDans(const uint8_t* jpeg, std::size_t longueur, const FormatJpeg& format, uint8_t* pixels,
                            std::size_t capacite, int& largeur, int& hauteur)
{
    EnteteJpeg entete;
    if (!entete.Lit(jpeg, longueur, format.diviseur))
        return ResultatJpeg::Illisible;
    // This must come before the decode, which is not told the capacity. The caller's largeur and
    // hauteur are set only on success.
    if (entete.Taille() > capacite)
        return ResultatJpeg::TropGrand;
    const int vitesse = format.rapide ? TJFLAG_FASTDCT | TJFLAG_FASTUPSAMPLE : TJFLAG_ACCURATEDCT;
    if (tjDecompress2(entete.tj.get(), const_cast<uint8_t*>(jpeg), static_cast<unsigned long>(longueur), pixels,
                      entete.largeur, 0, entete.hauteur, FormatTj(format), Drapeaux(format) | vitesse) != 0)
        return ResultatJpeg::Illisible;
    largeur = entete.largeur;
    hauteur = entete.hauteur;
    return ResultatJpeg::Decode;
}

std::optional<std::vector<uint8_t>> EncodeJpeg(const ImageRvb& image, int qualite)
{
    return EncodeJpegPixels(image.pixels.data(), image.largeur, image.hauteur, FormatJpeg{}, qualite);
}

std::optional<std::vector<uint8_t>> EncodeJpegPixels(const uint8_t* pixels, int largeur, int hauteur,
                                                     const FormatJpeg& format, int qualite)
{
    PoigneeTj tj(tjInitCompress());
    if (!tj || !pixels || largeur <= 0 || hauteur <= 0)
        return std::nullopt;
    // Starting from a null buffer makes tjCompress2 allocate the output, so it has to go back
    // through tjFree, after the copy and also when the encoding failed.
    unsigned char* jpeg = nullptr;
    unsigned long taille = 0;
    const int resultat = tjCompress2(tj.get(), pixels, largeur, 0, hauteur, FormatTj(format), &jpeg, &taille,
                                     TJSAMP_420, qualite, Drapeaux(format) | TJFLAG_ACCURATEDCT);
    std::optional<std::vector<uint8_t>> sortie;
    if (resultat == 0)
        sortie.emplace(jpeg, jpeg + taille);
    tjFree(jpeg);
    return sortie;
}

int TournePhoto(bool sensHoraire, const unsigned char* jpeg, int longueur,
                unsigned char* sortie, int* longueurSortie, int capacite)
{
    // A negative length has to be refused here, because the cast to size_t would turn it into a
    // huge one.
    if (longueur <= 0 || !sortie || !longueurSortie)
        return -1;
    const auto image = DecodeJpeg(jpeg, static_cast<std::size_t>(longueur));
    if (!image)
        return -1;
    const auto tournee = EncodeJpeg(Tourne(*image, sensHoraire));
    // A negative capacite counts as 0. The outputs are written only after this test, so a failure
    // leaves them untouched.
    if (!tournee || tournee->size() > static_cast<std::size_t>(capacite < 0 ? 0 : capacite))
        return -1;
    std::memcpy(sortie, tournee->data(), tournee->size());
    *longueurSortie = static_cast<int>(tournee->size());
    return 0;
}
